#include "ask/words/precision_request.h"

#include <algorithm>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/framing.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

// The words after a count of digits that say it is a precision.
constexpr std::string_view PRECISION_WORDS =
    "significant figures, significant figure, significant digits, sig figs, sig fig, decimal places, decimal place, "
    "sigfigs, sf, decimals, dp";

constexpr std::string_view LEAD_WORDS[] = {"to", "in", "with", "at"};

// Words of a sentence that only asks for the answer's form: "Give your answer to 3 s.f.",
// "Round the final result to 2 decimal places".
constexpr std::string_view ANSWER_REQUEST_WORDS[] = {"give", "express", "round", "state",  "write",  "quote",
                                                     "your", "the",     "final", "answer", "result", "please"};

// Where the sentence holding position `k` starts, when all its words before `k` ask for the answer's form.
size_t answer_request_start(std::span<const Token> tokens, size_t k) {
    size_t start = k;
    while (start > 0 && listed(ANSWER_REQUEST_WORDS, tokens[start - 1].lower)) --start;
    const bool opens = start == 0 || (tokens[start - 1].kind == TokenKind::Symbol && tokens[start - 1].text != ",");
    return opens && start < k ? start : k;
}

// "s.f.", "d.p.": single letters set off by full stops from `k`, as the word they spell, and how
// many tokens they take; none for fewer than two letters.
size_t dotted_word_at(std::span<const Token> tokens, size_t k, std::string& word) {
    size_t at = k;
    while (at < tokens.size() && tokens[at].kind == TokenKind::Word && tokens[at].lower.size() == 1) {
        word += tokens[at++].lower;
        if (at == tokens.size() || tokens[at].text != ".") break;
        ++at;
    }
    return word.size() >= 2 ? at - k : 0;
}

// How many tokens after `k` name a precision, 0 when none do.
size_t precision_words_at(std::span<const Token> tokens, size_t k) {
    std::string dotted;
    const size_t dotted_count = dotted_word_at(tokens, k, dotted);
    const Token dotted_word = word_token(dotted, dotted);
    const bool dotted_precision = dotted_count > 0 && phrase_length({&dotted_word, 1}, 0, PRECISION_WORDS) == 1;
    return dotted_precision ? dotted_count : phrase_length(tokens, k, PRECISION_WORDS);
}

bool is_digit_count(const Token& token) {
    return token.kind == TokenKind::Number && token.value >= 0.0 && token.value <= 20.0 &&
           token.value == static_cast<double>(static_cast<int>(token.value));
}

constexpr std::string_view CONVERSION_WORDS[] = {"convert", "converted", "converting", "conversion"};
constexpr std::string_view INTO_WORDS[] = {"to", "into", "in"};
constexpr std::string_view ASKING_WORDS[] = {"what", "whats", "is", "how", "much"};

// "what is 250 knots in km/h", "how much is 3 km in ft": nothing but asking words before the value.
bool asks_only_the_value(std::span<const Token> tokens, size_t number) {
    return number > 0 && std::ranges::all_of(tokens.first(number), [](const Token& token) {
               return token.kind == TokenKind::Word && listed(ASKING_WORDS, plain_word(token));
           });
}

// Whether only closing marks follow position `k`.
bool closes(std::span<const Token> tokens, size_t k) {
    return std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(k, tokens.size())), tokens.end(),
                       [](const Token& token) { return token.kind == TokenKind::Symbol; });
}

// The unit written from `k` to the question's end, read as after a number.
std::optional<UnitRun> closing_unit(std::span<const Token> tokens, size_t k) {
    if (k >= tokens.size()) return std::nullopt;
    std::vector<Token> with_number{Token{"1", "1", 1.0, true, TokenKind::Number}};
    with_number.insert(with_number.end(), tokens.begin() + static_cast<std::ptrdiff_t>(k), tokens.end());
    std::optional<UnitRun> unit = read_unit_after_number(with_number, 0);
    if (!unit || !closes(tokens, k + unit->count)) return std::nullopt;
    return unit;
}

}  // namespace

std::vector<Token> without_precision_request(std::span<const Token> tokens, std::vector<std::string>& notes) {
    std::vector<Token> kept(tokens.begin(), tokens.end());
    for (size_t k = 0; k < kept.size(); ++k) {
        const size_t words = is_digit_count(kept[k]) ? precision_words_at(kept, k + 1) : 0;
        if (words == 0) continue;
        const bool lead = k > 0 && kept[k - 1].kind == TokenKind::Word && listed(LEAD_WORDS, kept[k - 1].lower);
        const size_t request = lead ? k - 1 : k;
        const size_t first = answer_request_start(kept, request);
        // A sentence of its own goes with its full stop.
        const bool own_sentence = first < request && k + 1 + words < kept.size() && kept[k + 1 + words].text == ".";
        const size_t end = k + 1 + words + (own_sentence ? 1 : 0);
        notes.push_back(std::string("'")
                            .append(written_text(std::span<const Token>(kept).subspan(first, end - first)))
                            .append("' is a precision, not a value: the answer shows its value as computed"));
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.begin() + static_cast<std::ptrdiff_t>(end));
        k = first;
    }
    return kept;
}

std::optional<std::string> unit_conversion_word(std::span<const Token> tokens) {
    const auto word =
        std::ranges::find_if(tokens, [](const Token& token) { return listed(CONVERSION_WORDS, token.lower); });
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        // A value stated with its unit, or a unit counted in another: "how many lbs in a kg".
        const bool counted = k > 0 && tokens[k - 1].lower == "how" && tokens[k].lower == "many";
        const bool asked = tokens[k].kind == TokenKind::Number && asks_only_the_value(tokens, k);
        if (!counted && !asked && (word == tokens.end() || tokens[k].kind != TokenKind::Number)) continue;
        const std::optional<UnitRun> stated =
            counted ? closing_unit(tokens.first(k + 2), k + 1) : read_unit_after_number(tokens, k);
        if (!stated) continue;
        size_t into = k + 1 + stated->count;
        if (into < tokens.size() && listed(CONVERSION_WORDS, tokens[into].lower)) ++into;
        if (into >= tokens.size() || !listed(INTO_WORDS, tokens[into].lower)) continue;
        const Token& one = tokens[std::min(into + 1, tokens.size() - 1)];
        if (counted && (one.lower == "a" || one.lower == "an" || (one.kind == TokenKind::Number && one.value == 1)))
            ++into;
        const std::optional<UnitRun> into_unit = closing_unit(tokens, into + 1);
        if (!into_unit || into_unit->unit.dim != stated->unit.dim) continue;
        if (counted) return std::string("how many");
        return asked ? written_text(tokens.first(k)) : word->text;
    }
    return std::nullopt;
}

}  // namespace ov

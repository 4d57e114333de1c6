// The asked words without an intent word: "..., zorp rate?", "... -> zorp height", "model: zorp rate of ...".
#include "ask/words/asked_range.h"

#include <algorithm>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/closing_unit.h"
#include "ask/words/framing.h"
#include "ask/words/reader_words.h"
#include "ask/words/written_notation.h"

namespace ov {
namespace {

bool is_dash(std::string_view text) { return text == "-" || text == "\u2013" || text == "\u2014"; }

// An arrow ("... 4 m/s -> kinetic energy") points from the givens to what is asked.
bool is_arrow(std::span<const Token> tokens, size_t at, size_t start) {
    return tokens[at].text == "→" || (tokens[at].text == ">" && at > start && !tokens[at].space_before &&
                                      (tokens[at - 1].text == "-" || tokens[at - 1].text == "="));
}

// A spaced dash (one or two strokes set off by a space before them: "... e 0.8 - best ROR?") or
// an arrow closes the givens as a comma does.
bool closes_givens(std::span<const Token> tokens, size_t at, size_t start) {
    return is_arrow(tokens, at, start) ||
           (is_dash(tokens[at].text) &&
            (tokens[at].space_before || (at > start && is_dash(tokens[at - 1].text) && tokens[at - 1].space_before)));
}

// Where an aside of words in brackets that ends right before `k` opens ("zorp (blip) rate"), when
// a word after `start` comes before it; `k` itself when there is none.
size_t aside_ending_at(std::span<const Token> tokens, size_t k, size_t start) {
    if (k < start + 4 || !is_symbol(tokens[k - 1], ")")) return k;
    size_t open = k - 2;
    while (open > start && tokens[open].kind == TokenKind::Word) --open;
    const bool aside = open + 2 < k && is_symbol(tokens[open], "(") && tokens[open - 1].kind == TokenKind::Word;
    return aside ? open : k;
}

// "leaf model: shaded light coefficient of an oval leaf, AR 6": after a heading of words, a phrase
// that does not label a number asks; where headings follow one another ("for my course: leaf model:
// ..."), the last such phrase. Where the phrase opens, if one asks.
std::optional<size_t> phrase_after_heading(std::span<const Token> tokens, size_t start, size_t end,
                                           const ModelVocabulary* vocabulary) {
    // A heading ends at a colon, or at a comma or spaced dash where the phrase after it closes the question at a
    // value ("ISA, T at 9 km"); headings may follow one another ("gas homework, I'm stuck: ...").
    const auto heading_end = [&](size_t from) {
        while (from < end && (tokens[from].kind == TokenKind::Word || tokens[from].kind == TokenKind::Group)) ++from;
        return from;
    };
    std::optional<size_t> asked;
    for (size_t heading = start, colon = heading_end(start);
         colon > heading && colon + 1 < end &&
         (is_mark_of(tokens[colon], ":,") || closes_givens(tokens, colon, start)) &&
         tokens[colon + 1].kind == TokenKind::Word;
         heading = colon + 1, colon = heading_end(heading)) {
        size_t k = colon + 1;
        while (k < end && tokens[k].kind == TokenKind::Word && !is_phrase_stop_word(plain_word(tokens[k]))) ++k;
        // "oven at 3300 K" labels its value across the stop words before it.
        size_t value = k;
        while (value < end && tokens[value].kind == TokenKind::Word && is_phrase_stop_word(plain_word(tokens[value])))
            ++value;
        // A ratio written first ("Gx/Gy = 2.5") labels the value after it too.
        if (const std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), k); ratio && k == colon + 2)
            value = ratio->end;
        // "...: T at 9 km" asks too, closing the question's one clause, unless it states a setting ("...: zorb level").
        const auto opens_more = [](const Token& t) {
            return is_number(t) || t.kind == TokenKind::Group || is_mark_of(t, ",:;");
        };
        const bool labels_value =
            value < end &&
            (is_number(tokens[value]) || tokens[value].text == "=" || tokens[value].kind == TokenKind::Group) &&
            (value == k || states_setting(tokens, colon + 1, k, vocabulary) ||
             std::any_of(tokens.begin() + value + 1, tokens.begin() + end, opens_more));
        // "...: three stages with ..." counts what is given; a count word and no noun ("...: a at 9 km") counts none.
        if (k >= colon + 2 && !labels_value &&
            (tokens[colon].text == ":" || (value < end && is_number(tokens[value]))) &&
            (k == colon + 2 || !count_word_value(tokens[colon + 1].lower)))
            asked = colon + 1;
    }
    return asked;
}

// "... KTAS? (assume IAS = CAS)", "... rate? in zm", "... rate? Heft 3 kg.": brackets, a unit or words stating a
// value after the question mark leave the question.
size_t last_asking_token(std::span<const Token> tokens, size_t start) {
    const size_t last = tokens.size() - 1;
    size_t mark = last;
    while (mark > start && tokens[mark].text != "?") --mark;
    if (mark > start && std::any_of(tokens.begin() + mark, tokens.end(), is_number)) return mark;
    for (size_t open = last; is_symbol(tokens[last], ")") && open-- > start + 1;)
        if (is_symbol(tokens[open], "(")) return tokens[open - 1].text == "?" ? open - 1 : last;
    const std::optional<UnitRun> unit = unit_in_closing_clause(tokens);
    // "... -> tas, knots": with no question mark, a comma sets off a closing unit alone as one does.
    if (const size_t comma = last - (unit ? unit->count : 0); mark == start && tokens[comma].text == ",") mark = comma;
    const size_t after = mark + 1 + (unit ? unit->count : 0) + (mark < last && tokens[mark + 1].lower == "in");
    const bool alone = std::all_of(tokens.begin() + std::min(after, last + 1), tokens.end(), is_closing_mark);
    return unit && alone && mark > start ? mark : last;
}

}  // namespace

bool ends_sentence(const Token& token) { return is_mark_of(token, ".?!;"); }

bool names_setting(const ModelVocabulary& vocabulary, const std::string& word,
                   const std::function<bool(const std::string&)>& said) {
    const auto implies = [&](const ImpliedInput& i) {
        return listed(i.phrase, word) && (!said || std::ranges::all_of(i.phrase, said));
    };
    return vocabulary.scene_words.contains(word) || std::ranges::any_of(vocabulary.implied_inputs, implies);
}

bool states_setting(std::span<const Token> tokens, size_t from, size_t end, const ModelVocabulary* vocabulary) {
    if (vocabulary == nullptr || from >= end) return false;
    // A word of a phrase that implies a value says the setting only with the rest of it: "temperature" alone is none.
    const auto said = [&](const std::string& piece) {
        return is_stop_word(piece) || std::any_of(tokens.begin() + from, tokens.begin() + end,
                                                  [&](const Token& token) { return normal_word(token) == piece; });
    };
    // "..., zib flow?": a choice an input takes sets it, said alone or with words of that input.
    const auto chosen = [&](const Token& token) { return vocabulary->choices.contains(normal_word(token)); };
    const auto choice = std::find_if(tokens.begin() + from, tokens.begin() + end, chosen);
    const auto setting = [&](const Token& token) {
        return token.kind == TokenKind::Word &&
               (names_setting(*vocabulary, normal_word(token), said) || chosen(token) ||
                (choice != tokens.begin() + end &&
                 vocabulary->choices.at(normal_word(*choice)).contains(normal_word(token))));
    };
    return std::all_of(tokens.begin() + from, tokens.begin() + end, setting);
}

// Closing words a "not" opens ("..., zib, not the zab.") set aside what they name, and a clause that only states the
// setting ("..., zib flux, zorp line?") names nothing; both are words alone, after which a closing condition stating a
// value ("...: zib after the zap if it was 3 kg before?") may stand. The words before them ask.
size_t asking_end(std::span<const Token> tokens, size_t start, size_t stop, const ModelVocabulary* vocabulary) {
    bool words_alone = true;
    // The walk goes on past the mark a clause set aside ends at.
    for (size_t k = stop; k-- > start + 1 && (k == stop || !is_mark_of(tokens[k], ",:;"));) {
        words_alone = words_alone && tokens[k].kind == TokenKind::Word;
        if (words_alone && ((tokens[k].lower == "not" && opens_phrase(tokens, k)) ||
                            (tokens[k - 1].text == "," && states_setting(tokens, k, stop, vocabulary))))
            stop = k - 1;
        else if ((tokens[k].lower == "if" || tokens[k].lower == "when") && tokens[k - 1].kind == TokenKind::Word &&
                 std::any_of(tokens.begin() + k, tokens.begin() + stop, is_number))
            stop = k;
    }
    return stop;
}

std::pair<size_t, size_t> asked_quantity_range(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                               bool phrase_asked, const ModelVocabulary* vocabulary) {
    if (tokens.empty()) return {0, 0};
    const auto [start, end] = intent;
    if (asks_at(tokens, start)) return {asked_phrase_start(tokens, start), end};
    // Without an intent word, a closing clause of words asks: "M1 = 3, bend 15°: second zeta?"
    // ("...: total run-off" asks as well when nothing or a full stop follows it.)
    const size_t last = last_asking_token(tokens, start);
    const bool question_mark = is_mark_of(tokens[last], "?,");  // the comma before a closing unit asks as one does
    const size_t stop = asking_end(tokens, start, is_mark_of(tokens[last], ".?!;,") ? last : tokens.size(), vocabulary);
    // The clause's words, and a ratio written among them ("...: p0/p?").
    const auto in_clause = [&](size_t j) { return tokens[j].kind == TokenKind::Word || joins_ratio(tokens[j]); };
    size_t k = stop;
    // An aside in brackets among the words leaves the clause whole.
    while (k > start && (in_clause(k - 1) || aside_ending_at(tokens, k, start) < k))
        k = in_clause(k - 1) ? k - 1 : aside_ending_at(tokens, k, start);
    // "..., zorp rate in deg/s" asks as "..., zorp rate?" does.
    const bool asks = question_mark || clause_ends_in_asked_unit(tokens, k, stop);
    // "... -> zorp height" asks too; one word after an arrow names an output only as its symbol.
    const bool words_after_arrow = std::ranges::count(tokens.subspan(k, stop - k), TokenKind::Word, &Token::kind) >= 2;
    // "... burnout 200t/55t/12t. total dv": a full stop right after the last value and its unit sets
    // off the words that close the question as a colon does.
    constexpr size_t LONGEST_UNIT = 3;  // "m / s"
    const auto stop_after_value = [&](size_t at) {
        if (tokens[at].text != ".") return false;
        for (size_t j = at; j-- > start && at - j <= LONGEST_UNIT + 1;) {
            if (tokens[j].kind == TokenKind::Number || tokens[j].kind == TokenKind::Group) return true;
            if (tokens[j].kind == TokenKind::Word ? is_phrase_stop_word(tokens[j].lower) : tokens[j].text != "/")
                return false;
        }
        return false;
    };
    const auto separates = [&](size_t at) {
        return tokens[at].text == ":" || (words_after_arrow && is_arrow(tokens, at, start)) || stop_after_value(at) ||
               (asks && (tokens[at].text == "," || closes_givens(tokens, at, start)));
    };
    // "..., zap = ?": a name set equal to the question mark asks for what it names.
    if (question_mark && last >= start + 2 && tokens[last - 1].text == "=") {
        size_t named = last - 1;
        while (named > start && tokens[named - 1].kind == TokenKind::Word) --named;
        if (named < last - 1) return {named, last - 1};
    }
    // A clause that opens with a stop word states a condition ("..., at the rim?"), not the result; one that opens with
    // a negation ("..., no wind?") leaves a condition out. An article opens the noun it asks for (": the zib flux?").
    const size_t noun = k + 1 < stop && is_article(tokens[k]) ? k + 1 : k;
    if (k > start && noun < stop && tokens[noun].kind == TokenKind::Word && separates(k - 1) &&
        !is_phrase_stop_word(plain_word(tokens[noun])) && !leaves_out(tokens[noun].lower) &&
        !is_stop_word(tokens[noun].lower) && !states_setting(tokens, noun, stop, vocabulary))
        return {noun, stop};
    if (const auto phrase = phrase_after_heading(tokens, start, end, vocabulary)) return {*phrase, end};
    return phrase_asked ? std::pair{start, end} : std::pair<size_t, size_t>{0, 0};
}

}  // namespace ov

#include "ask/words/number_codes.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "ask/words/token_rewrite.h"
#include "ask/words/unit_run.h"
#include "base/num/float_text.h"
#include "base/num/round_twelve_digits.h"
#include "base/text/ascii_text.h"

namespace ov {
namespace {

Token code_word(const std::string& text) { return word_token(ascii_lowered(text), text); }

using CodeNumbers = std::pair<std::vector<std::string>, size_t>;

// The numbers of a separated code at `k` ("stream 270/25": 270 and 25), each whole number written
// after the word, touching the separator; and how many tokens they take.
std::optional<CodeNumbers> separated_numbers(std::span<const Token> tokens, size_t k, const NumberCode& code) {
    std::vector<std::string> numbers;
    size_t next = k + 1;
    while (next < tokens.size() && tokens[next].kind == TokenKind::Number && all_digits(tokens[next].text)) {
        numbers.push_back(tokens[next].text);
        if (next + 2 >= tokens.size() || tokens[next + 1].text != code.separator || tokens[next + 1].space_before ||
            tokens[next + 2].space_before)
            break;
        next += 2;
    }
    if (numbers.size() < 2) return std::nullopt;
    return std::pair{std::move(numbers), 2 * numbers.size()};
}

// The numbers of a separated code said in its parts' words at `k` ("stream from 270 at 25", "stream
// 270 at 25"): each whole number after its part's words, the first part's words optional, none
// with a unit; and how many tokens they take.
std::optional<CodeNumbers> spoken_numbers(std::span<const Token> tokens, size_t k, const NumberCode& code) {
    std::vector<std::string> numbers;
    size_t next = k + 1;
    for (const CodePart& part : code.parts) {
        const bool said = next + 1 < tokens.size() && tokens[next].lower == part.words;
        if (!said && !numbers.empty()) return std::nullopt;
        next += said ? 1 : 0;
        if (next >= tokens.size() || tokens[next].kind != TokenKind::Number || !all_digits(tokens[next].text) ||
            read_unit_after_number(tokens, next))
            return std::nullopt;
        numbers.push_back(tokens[next++].text);
    }
    return std::pair{std::move(numbers), next - k};
}

// The code's digits at `k`: written after its word ("ZX 2412") or joined to it ("LV350"), and
// how many tokens they take; none when no code stands there. A separated code gives its numbers.
std::optional<CodeNumbers> code_digits(std::span<const Token> tokens, size_t k, const NumberCode& code) {
    const Token& token = tokens[k];
    if (token.kind != TokenKind::Word) return std::nullopt;
    if (!code.separator.empty()) {
        if (tokens[k].lower != code.word) return std::nullopt;
        auto separated = separated_numbers(tokens, k, code);
        return separated ? separated : spoken_numbers(tokens, k, code);
    }
    const bool apart = token.lower == code.word && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Number;
    std::string digits = apart ? tokens[k + 1].text : std::string();
    if (!apart && token.lower.size() > code.word.size() && token.lower.starts_with(code.word))
        digits = token.lower.substr(code.word.size());
    if (!all_digits(digits) || (code.digits != 0 && digits.size() != code.digits)) return std::nullopt;
    return std::pair{std::vector<std::string>{digits}, size_t{apart ? 2U : 1U}};
}

// The digits a part reads: of a separated code the whole number `first`, else digits of the one number.
std::optional<std::string> part_digits(const NumberCode& code, const CodePart& part,
                                       const std::vector<std::string>& numbers) {
    if (!code.separator.empty()) return part.first < numbers.size() ? std::optional(numbers[part.first]) : std::nullopt;
    const std::string& digits = numbers.front();
    if (part.first >= digits.size()) return std::nullopt;
    return digits.substr(part.first, part.count == 0 ? std::string::npos : part.count);
}

// The tokens of the code's values: each part's words, its value and its unit.
std::vector<Token> code_values(const NumberCode& code, const std::vector<std::string>& numbers, std::string& said) {
    std::vector<Token> tokens;
    for (const CodePart& part : code.parts) {
        const std::optional<std::string> digits = part_digits(code, part, numbers);
        if (!digits) continue;
        double digits_value = 0.0;
        std::from_chars(digits->data(), digits->data() + digits->size(), digits_value);
        const double value = round_to_twelve_digits(digits_value * part.scale);
        push_words(tokens, part.words);
        const std::string text = format_significant(value, 12);
        tokens.push_back(Token{text, text, value, true, TokenKind::Number});
        if (!part.unit.empty()) tokens.push_back(code_word(part.unit));
        said += (said.empty() ? "" : ", ") + part.words + " " + text;
        if (!part.unit.empty()) said += " " + part.unit;
    }
    return tokens;
}

// Where the code's word stands when it and the part's words, one a token, are right before `position`.
std::optional<size_t> part_words_start(std::span<const Token> tokens, size_t position, const NumberCode& code,
                                       const CodePart& part) {
    std::string_view words = part.words;
    size_t k = position;
    while (!words.empty()) {
        const size_t blank = words.rfind(' ');
        const std::string_view last = blank == std::string_view::npos ? words : words.substr(blank + 1);
        if (k == 0 || tokens[k - 1].lower != last) return std::nullopt;
        --k;
        words = blank == std::string_view::npos ? std::string_view{} : words.substr(0, blank);
    }
    if (k == 0 || tokens[k - 1].lower != code.word) return std::nullopt;
    return k - 1;
}

}  // namespace

void read_number_codes(std::vector<Token>& tokens, std::vector<std::string>& notes, const ModelVocabulary& vocabulary) {
    if (vocabulary.number_codes.empty()) return;
    tokens = rewritten(tokens, [&](std::span<const Token> all, size_t k) -> std::optional<Rewrite> {
        for (const NumberCode& code : vocabulary.number_codes) {
            const auto digits = code_digits(all, k, code);
            if (!digits) continue;
            std::string said;
            Rewrite rewrite{{code_word(all[k].text.substr(0, code.word.size()))}, k + digits->second};
            rewrite.tokens.front().space_before = all[k].space_before;
            for (Token& token : code_values(code, digits->first, said)) rewrite.tokens.push_back(std::move(token));
            const std::string written = written_text(all.subspan(k, digits->second));
            notes.push_back(written + (said.empty() ? " names a model: no value" : " read as " + said));
            return rewrite;
        }
        return std::nullopt;
    });
}

size_t code_words_start(std::span<const Token> tokens, size_t position, const ModelVocabulary& vocabulary) {
    if (position == 0 || position > tokens.size() || tokens[position - 1].kind != TokenKind::Word) return position;
    for (const NumberCode& code : vocabulary.number_codes)
        for (const CodePart& part : code.parts)
            if (const std::optional<size_t> start = part_words_start(tokens, position, code, part)) return *start;
    return position;
}

}  // namespace ov

#include "ask/words/asked_after_values.h"

#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// A label written for a value is a symbol or an abbreviation: at most this many characters.
constexpr size_t LONGEST_LABEL_WORD = 3;

bool is_number(const Token& token) { return token.kind == TokenKind::Number; }

// A "/" or "*" touching the word before it, inside a written ratio ("x/y", "a/a*").
bool joins_ratio(const Token& token) {
    return token.kind == TokenKind::Symbol && (token.text == "/" || token.text == "*") && !token.space_before;
}

// A word of a label or of a closing phrase: a content word, or a mark inside a written ratio.
bool phrase_token(const Token& token) {
    if (joins_ratio(token)) return true;
    return token.kind == TokenKind::Word && !is_phrase_stop_word(plain_word(token));
}

}  // namespace

bool opens_with_label(std::span<const Token> tokens, size_t start) {
    if (start >= tokens.size()) return false;
    // "a 1100 kg zorp" opens with an article; "a/a* 2.5" with a ratio.
    if (is_reader_filler_word(plain_word(tokens[start])) &&
        !(start + 1 < tokens.size() && joins_ratio(tokens[start + 1])))
        return false;
    size_t k = start;
    while (k < tokens.size() && phrase_token(tokens[k])) ++k;
    return k > start && k < tokens.size() && is_number(tokens[k]);
}

std::optional<std::pair<size_t, size_t>> closing_words_after_values(std::span<const Token> tokens,
                                                                    const std::vector<bool>& unit_flags, size_t start) {
    size_t stop = tokens.size();
    while (stop > start && (tokens[stop - 1].text == "?" || tokens[stop - 1].text == ".")) --stop;
    const auto in_unit = [&](size_t k) { return k < unit_flags.size() && unit_flags[k]; };
    size_t from = stop;
    while (from > start && phrase_token(tokens[from - 1]) && !in_unit(from - 1)) --from;
    if (from == stop || from <= start || tokens[from].kind != TokenKind::Word) return std::nullopt;
    // The words follow a value or its unit directly: no mark or stop word between them.
    if (!is_number(tokens[from - 1]) && !in_unit(from - 1)) return std::nullopt;
    return std::pair{from, stop};
}

void drop_label_word(std::span<const Token> tokens, size_t from, std::vector<std::string>& head) {
    if (head.size() < 2 || character_count(head.back()) > LONGEST_LABEL_WORD) return;
    size_t k = from;
    while (k < tokens.size() && tokens[k].kind != TokenKind::Word) ++k;
    size_t words = 0;
    size_t last = k;
    for (; k < tokens.size() && tokens[k].kind == TokenKind::Word && words < head.size(); ++k) {
        if (is_reader_filler_word(plain_word(tokens[k]))) continue;
        ++words;
        last = k;
    }
    if (words == head.size() && k < tokens.size() && is_number(tokens[k]) && plain_word(tokens[last]) == head.back())
        head.pop_back();
}

}  // namespace ov

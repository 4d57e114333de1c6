/*
 * Recognises a question that asks for a typed value in another unit and returns its conversion
 * word as typed. Such a word must occur somewhere; then each number with a unit is tried until one
 * leads through "to", "into" or "in" to a unit of the same dimension that ends the question.
 */
#include "ask/words/unit_conversion.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/words/unit_run.h"

namespace ov {
namespace {

constexpr std::string_view CONVERSION_WORDS[] = {"convert", "converted", "converting", "conversion"};
constexpr std::string_view INTO_WORDS[] = {"to", "into", "in"};

template <typename List>
bool listed(const List& list, std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Whether only closing marks follow position `k`.
bool closes(std::span<const Token> tokens, size_t k) {
    // A `k` past the end is clamped, and the empty rest counts as closed.
    return std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(k, tokens.size())), tokens.end(),
                       [](const Token& token) { return token.kind == TokenKind::Symbol; });
}

// The unit written from `k` to the question's end, read as after a number.
std::optional<UnitRun> closing_unit(std::span<const Token> tokens, size_t k) {
    if (k >= tokens.size()) return std::nullopt;
    // The unit reader starts at a number, so a made-up 1 stands at index 0; the count excludes it,
    // so `k + unit->count` is still a position in `tokens`.
    std::vector<Token> with_number{Token{"1", "1", 1.0, true, TokenKind::Number}};
    with_number.insert(with_number.end(), tokens.begin() + static_cast<std::ptrdiff_t>(k), tokens.end());
    std::optional<UnitRun> unit = read_unit_after_number(with_number, 0);
    if (!unit || !closes(tokens, k + unit->count)) return std::nullopt;
    return unit;
}

}  // namespace

std::optional<std::string> unit_conversion_word(std::span<const Token> tokens) {
    const auto word = std::find_if(tokens.begin(), tokens.end(),
                                   [](const Token& token) { return listed(CONVERSION_WORDS, token.lower); });
    if (word == tokens.end()) return std::nullopt;
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Number) continue;
        const std::optional<UnitRun> stated = read_unit_after_number(tokens, k);
        if (!stated) continue;
        // In "convert 5 km to m" the number is at 1 and its unit takes one token, so `into` is 3,
        // the "to".
        size_t into = k + 1 + stated->count;
        // Lets "5 km converted to m" through as well.
        if (into < tokens.size() && listed(CONVERSION_WORDS, tokens[into].lower)) ++into;
        if (into >= tokens.size() || !listed(INTO_WORDS, tokens[into].lower)) continue;
        const std::optional<UnitRun> asked = closing_unit(tokens, into + 1);
        if (asked && asked->unit.dim == stated->unit.dim) return word->text;
    }
    return std::nullopt;
}

}  // namespace ov

#include "ask/words/restated_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/words/unit_run.h"

namespace ov {
namespace {

// Two values written in different units that agree to the digits people write: 4 of them.
constexpr double SAME_VALUE_TOLERANCE = 5e-4;

// The value at `number` in the engine's base units, with the position after its unit.
struct BaseValue {
    double value;
    Dimension dimension;
    size_t end;
};

std::optional<BaseValue> base_value(std::span<const Token> tokens, size_t number) {
    if (number >= tokens.size() || tokens[number].kind != TokenKind::Number) return std::nullopt;
    const std::optional<UnitRun> unit = read_unit_after_number(tokens, number);
    if (!unit || unit->unit.offset != 0.0) return std::nullopt;
    return BaseValue{tokens[number].value * unit->unit.factor, unit->unit.dim, number + 1 + unit->count};
}

bool same_value(const BaseValue& first, const BaseValue& second) {
    if (first.dimension != second.dimension) return false;
    const double scale = std::max(std::abs(first.value), std::abs(second.value));
    return scale > 0.0 && std::abs(first.value - second.value) <= SAME_VALUE_TOLERANCE * scale;
}

// Tokens a number's unit may take before the bracket that restates it ("kg/(m s)" and the bracket).
constexpr size_t MOST_TOKENS_TO_BRACKET = 8;

// Words that may come before the value restated in brackets ("take it as").
constexpr size_t MOST_WORDS_BEFORE_RESTATED = 4;

// The position of the value restated in the brackets that open at `open`, if any: the first
// number inside, after words only, the same value as `first`, with the bracket closing after it
// before any other number.
std::optional<size_t> restated_in_brackets(std::span<const Token> tokens, size_t open, const BaseValue& first) {
    if (open >= tokens.size() || !is_symbol(tokens[open], "(")) return std::nullopt;
    size_t number = open + 1;
    while (number < tokens.size() && number - open <= MOST_WORDS_BEFORE_RESTATED &&
           tokens[number].kind == TokenKind::Word)
        ++number;
    const std::optional<BaseValue> second = base_value(tokens, number);
    if (!second || !same_value(first, *second)) return std::nullopt;
    for (size_t k = second->end; k < tokens.size(); ++k) {
        if (is_symbol(tokens[k], ")")) return number;
        if (tokens[k].kind == TokenKind::Number || is_symbol(tokens[k], "(")) break;
    }
    return std::nullopt;
}

}  // namespace

void drop_values_restated_in_brackets(std::vector<Token>& tokens) {
    const auto opening = [](const Token& token) { return is_symbol(token, "("); };
    if (std::none_of(tokens.begin(), tokens.end(), opening)) return;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // The units read for a number are a few tokens long at most: no bracket soon after, no restatement.
        const size_t near = std::min(tokens.size(), i + 1 + MOST_TOKENS_TO_BRACKET);
        if (tokens[i].kind != TokenKind::Number || std::none_of(tokens.begin() + i + 1, tokens.begin() + near, opening))
            continue;
        const std::optional<BaseValue> first = base_value(tokens, i);
        if (!first) continue;
        const std::optional<size_t> restated = restated_in_brackets(tokens, first->end, *first);
        if (!restated) continue;
        const size_t end = base_value(tokens, *restated)->end;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(*restated),
                     tokens.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

std::vector<Token> without_restated_values(std::span<const Token> tokens) {
    std::vector<Token> kept;
    kept.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        kept.push_back(tokens[i]);
        const std::optional<BaseValue> first = base_value(tokens, i);
        if (!first || first->end + 1 >= tokens.size() || !is_symbol(tokens[first->end], "=")) continue;
        const std::optional<BaseValue> second = base_value(tokens, first->end + 1);
        if (!second || !same_value(*first, *second)) continue;
        kept.insert(kept.end(), tokens.begin() + i + 1, tokens.begin() + first->end);
        i = second->end - 1;
    }
    return kept;
}

}  // namespace ov

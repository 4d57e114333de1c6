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

}  // namespace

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

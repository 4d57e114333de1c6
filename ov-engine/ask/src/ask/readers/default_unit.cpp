/*
 * Lends a bare number the unit written after the default in an input's meaning, when the number is
 * close enough to that default.
 */
#include "ask/readers/reader_state.h"

#include <cmath>
#include <vector>

namespace ov {
namespace {

constexpr std::string_view DEFAULT_WORD = "default ";
constexpr double ROUNDING = 0.01;  // the share of the default a rounded value may be off by

}  // namespace

std::optional<UnitRun> default_unit(std::string_view lower_meaning, const Dimension& wanted, double value) {
    const size_t at = lower_meaning.find(DEFAULT_WORD);
    if (at == std::string_view::npos) return std::nullopt;
    const std::vector<Token> tokens = tokenize(lower_meaning.substr(at + DEFAULT_WORD.size()));
    if (tokens.empty() || tokens.front().kind != TokenKind::Number) return std::nullopt;
    std::optional<UnitRun> unit = read_unit_after_number(tokens, 0);
    const double stated = tokens.front().value;
    // For "default 9.80665 zm/s^2", 9.81 is off by 0.00335, within the 0.098 allowed.
    if (!unit || unit->unit.dim != wanted || stated == 0.0 || std::abs(value - stated) > ROUNDING * std::abs(stated))
        return std::nullopt;
    // The unit was read from the meaning, so no token after the number belongs to it.
    unit->count = 0;
    unit->read_as = "a value in its default's unit";
    return unit;
}

}  // namespace ov

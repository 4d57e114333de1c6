#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/units/dimension.h"

namespace ov {

// One symbol of the base table: integer exponents in Dimension order, the SI
// value of one unit, whether an SI prefix may stand before the symbol, and whether it is
// one of the US customary units (foot, pound, knot, ...) rather than a metric one.
struct BaseUnit {
    std::array<int8_t, DIMENSION_COUNT> exponents;
    double factor;
    bool prefixable;
    bool customary = false;
};

// The table entry of exactly this symbol (case-sensitive).
std::optional<BaseUnit> lookup_base_unit(std::string_view symbol);

// The factor of an SI prefix written as this one character (UTF-8).
std::optional<double> prefix_factor(std::string_view prefix);

// A named unit outside the table: the degree of arc, the revolution and the temperature scales.
struct SpecialUnit {
    std::array<int8_t, DIMENSION_COUNT> exponents;
    double factor;
    double offset;
    bool customary = false;
};
std::optional<SpecialUnit> lookup_special_unit(std::string_view name);

}  // namespace ov

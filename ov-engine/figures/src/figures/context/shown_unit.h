#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/units/unit.h"
#include "figures/context/figure_context.h"

namespace ov {

// A length this long (in metres) or longer reads better in kilometres.
inline constexpr double KILOMETRE_LENGTH = 1e5;

// A unit text as a unit without an offset (no degrees Celsius); the empty text is "1".
std::optional<Unit> plain_unit(std::string_view text);
// Whether `unit` names a unit of the same dimension as `of`.
bool has_dimension(std::string_view unit, std::string_view of);

// An answer value's unit as a figure shows it, and the factor its numbers are multiplied by.
struct ShownUnit {
    std::string unit;
    double scale = 1;
};

// The units the user typed after the entered numbers, in request order.
std::vector<std::string> typed_units(const FigureContext& context);

// An answer value in the SI unit of its kind is shown as an angle in degrees, else in the
// first of `typed` of its kind (ground speed in kt when the airspeed is typed in kt), else as
// a length of 100 km or more (largest magnitude `largest`) in kilometres. A unit the model
// names on purpose (kt, ft, deg) stays.
ShownUnit shown_output_unit(const std::string& unit, const std::vector<std::string>& typed, double largest);

}  // namespace ov

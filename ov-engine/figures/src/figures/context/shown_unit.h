#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/units/unit.h"
#include "engine/units/user_units.h"
#include "figures/context/figure_context.h"

namespace ov {

// A unit text as a unit without an offset (no degrees Celsius); the empty text is "1".
std::optional<Unit> plain_unit(std::string_view text);
// Whether `unit` names a unit of the same dimension as `of`.
bool has_dimension(std::string_view unit, std::string_view of);

// The units the user typed after the entered numbers, in request order.
std::vector<std::string> typed_units(const FigureContext& context);

// An answer value's unit as a figure shows it: as the answer and its explanation show it to a
// user who typed `typed` (unit_for_user).
ShownUnit shown_output_unit(const std::string& unit, const std::vector<std::string>& typed, double largest);

}  // namespace ov

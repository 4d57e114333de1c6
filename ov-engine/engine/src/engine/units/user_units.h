#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ov {

// A length this long (in metres) or longer reads better in kilometres (nautical miles for a
// user of customary units).
inline constexpr double KILOMETRE_LENGTH = 1e5;

// The units a user typed with their values, and the family of units they work in.
struct UserUnits {
    std::vector<std::string> typed;  // in the order typed, a unit text each
    // More of the typed units that measure a mass or a length (or a unit made of them) are
    // customary (ft, lbf, kt, ...) than metric other than SI's own (km, kN, hPa, ...). SI's own
    // units cast no vote: they are what every box starts with.
    bool customary = false;
};

UserUnits user_units(std::vector<std::string> typed);

// An answer value's unit as the user is shown it, and the factor its numbers are multiplied by.
struct ShownUnit {
    std::string unit;
    double scale = 1;
};

// One decision for every place that shows a computed value (answer rows, explanations,
// figures). A value in the SI unit of its kind is shown with its angles in degrees ("rad/s" as
// "deg/s"); else in the first typed unit of its kind (a ground speed in kt when the airspeed
// was typed in kt), to a user of customary units one other than SI's own; else, to a user of
// customary units, in that family's unit of its kind (kt, ft, lbf, ...); else a length of
// 100 km or more (largest magnitude `largest`) in kilometres. A unit the model names on
// purpose (V_stall_kt in kt), a plain number and a temperature on an offset scale stay.
ShownUnit unit_for_user(std::string_view unit, const UserUnits& user, double largest);

}  // namespace ov

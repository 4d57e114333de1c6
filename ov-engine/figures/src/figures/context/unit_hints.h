#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ov {

// Meanings list the units a value may be typed in: "true airspeed (m/s, kt, km/h)". A figure
// shows its axis unit once, so such lists are left out; what follows a ";" inside the same
// parentheses stays ("altitude (m, ft; standard atmosphere)" becomes "altitude (standard
// atmosphere)"), and so is the range of typed values after a list ("geometric altitude (m, km,
// ft), 0 to 1000 km" becomes "geometric altitude").
std::string without_unit_hints(std::string_view meaning);

// The units the first such list names: "m/s", "kt" and "km/h" of "true airspeed (m/s, kt,
// km/h)"; empty without a list.
std::vector<std::string> named_units(std::string_view meaning);

}  // namespace ov

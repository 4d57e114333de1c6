#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace desktop {

// A worked example's value and unit as the form shows them. An example held in its kind's
// unit whose label names another unit of the same kind, in parentheses ("orbit altitude (km)"),
// is shown in the label's unit, so the box and its label agree; an angle held in radians is
// shown in degrees unless its label names radians: 0.785398163397 rad becomes 45 deg. Every
// number is written to at most 12 significant digits, so the float noise of a computed example
// does not show: "1457.1291594215038" becomes "1457.12915942", each element of a list alike.
std::pair<std::string, std::string> example_in_label_unit(std::string value, std::string unit,
                                                          std::string_view default_unit, std::string_view label);

}  // namespace desktop

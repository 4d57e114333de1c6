#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// The range a capability's assumptions state for one input ("-1 km <= h <= 47 km",
// "1 deg <= i <= 179 deg", "0 < theta < theta_max(M1)"), its numbers in the unit of the
// input's kind. A side bounded by an expression of other inputs is open: the capability
// answers up to a limit the figures have to find.
struct StatedRange {
    std::optional<double> min;
    std::optional<double> max;
    std::string open_min;  // the expression that bounds it below ("asin(1/M1)"); empty when none
    std::string open_max;  // the expression that bounds it above ("theta_max(M1)")
};

// Whether an open side's expression names one of `inputs`: a limit set by inputs that were
// not entered ("hp <= ha" for a circular orbit) is none to look for.
bool names_any(std::string_view expression, const std::vector<std::string>& inputs);

// The range `symbol` is given by the assumptions, its bounds converted to `kind_unit` (a bare
// number is taken as already in it); nothing is stated when no assumption bounds the symbol.
StatedRange stated_range(const std::vector<std::string>& assumptions, std::string_view symbol,
                         std::string_view kind_unit);

}  // namespace ov

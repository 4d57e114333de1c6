#pragma once

#include <utility>
#include <vector>

namespace ov {

using ValueSpan = std::pair<double, double>;

// The x and y ranges that show every point (NaN ignored) in the plot frame with one unit as
// long across as up: the larger spread fills 1/1.16 of the frame's height, both centred.
std::pair<ValueSpan, ValueSpan> equal_scale_ranges(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace ov

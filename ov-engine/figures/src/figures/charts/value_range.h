#pragma once

namespace ov {

// A value range [lo, hi] widened for a chart: an empty or unbounded one is padded first
// (by 1 around zero, else by a tenth of |lo|), then 6 % of the span is added on each side.
struct ValueRange {
    double lo;
    double hi;
};
ValueRange padded_range(double lo, double hi);

}  // namespace ov

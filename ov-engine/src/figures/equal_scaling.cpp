#include "figures/equal_scaling.h"

#include <algorithm>
#include <cmath>

#include "figures/chart_axes.h"

namespace ov {
namespace {

constexpr double HALF_HEIGHT_PER_SPAN = 0.58;

ValueSpan extent(const std::vector<double>& values) {
    double lo = INFINITY;
    double hi = -INFINITY;
    for (const double v : values) {
        if (std::isnan(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

// Centred on the extent's middle; an empty or infinite range is widened by a tenth of its lower end.
ValueSpan centred(ValueSpan extent, double half) {
    const double mid = (extent.first + extent.second) / 2;
    double lo = mid - half;
    double hi = mid + half;
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double w = lo == 0 ? 1 : std::abs(lo) / 10;
        lo -= w;
        hi += w;
    }
    return {lo, hi};
}

}  // namespace

std::pair<ValueSpan, ValueSpan> equal_scale_ranges(const std::vector<double>& xs, const std::vector<double>& ys) {
    const ValueSpan x = extent(xs);
    const ValueSpan y = extent(ys);
    const double span = std::max({x.second - x.first, y.second - y.first, 1e-300});
    const double h = HALF_HEIGHT_PER_SPAN * span;
    return {centred(x, h * PLOT_WIDTH / PLOT_HEIGHT), centred(y, h)};
}

}  // namespace ov

#include "figures/charts/value_range.h"

#include <cmath>

namespace ov {

ValueRange padded_range(double lo, double hi) {
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double pad = lo == 0 ? 1 : 0.1 * std::abs(lo);
        lo -= pad;
        hi += pad;
    }
    const double span = hi - lo;
    return {lo - 0.06 * span, hi + 0.06 * span};
}

}  // namespace ov

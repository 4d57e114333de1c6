#include "figures/sweeps/zero_sweep_range.h"

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "figures/context/answer_rows.h"
#include "figures/context/budgeted_answer.h"
#include "figures/sweeps/input_variants.h"

namespace ov {
namespace {

constexpr unsigned SHOWN_DIGITS = 4;
// Tried ends 10, 100, … up to 10^8 of the unit.
constexpr int WIDEST_POWER = 8;
// An answer that moved by half its size over the range shows its behaviour.
constexpr double PLAIN_CHANGE = 0.5;

// A number with a stated range on both sides is swept over a part of that range instead.
bool swept_from_zero(const SweepCandidate& candidate) {
    return candidate.value == 0 && !candidate.whole && !candidate.step && !candidate.values && !candidate.log &&
           !candidate.symmetric && !candidate.walk && !candidate.refs.empty() &&
           (!candidate.max || *candidate.max > 1) && !(candidate.min && candidate.max);
}

// The first shown answer value at x, or none when the capability gives no answer there.
std::optional<double> first_value_at(FigureBudget& budget, const FigureContext& context,
                                     const SweepCandidate& candidate, double x) {
    return budgeted_number(budget, inputs_with_value(context.entered, candidate, x), candidate.refs.front());
}

bool same_when_shown(double a, double b) {
    return format_significant(a, SHOWN_DIGITS) == format_significant(b, SHOWN_DIGITS);
}

}  // namespace

std::optional<std::vector<double>> widened_zero_samples(FigureBudget& budget, const FigureContext& context,
                                                        const SweepCandidate& candidate, size_t count) {
    if (!swept_from_zero(candidate)) return std::nullopt;
    const std::optional<double> entered = answer_number(context.rows, candidate.refs.front());
    if (!entered) return std::nullopt;
    const std::optional<double> at_one = first_value_at(budget, context, candidate, 1);
    if (!at_one || !same_when_shown(*at_one, *entered)) return std::nullopt;

    double end = 1;
    for (int power = 1; power <= WIDEST_POWER; ++power) {
        const double x = std::pow(10.0, power);
        if (candidate.max && x > *candidate.max) break;
        const std::optional<double> y = first_value_at(budget, context, candidate, x);
        if (!y) break;
        end = x;
        const double size = std::max(std::abs(*y), std::abs(*entered));
        if (size > 0 && std::abs(*y - *entered) >= PLAIN_CHANGE * size) break;
    }
    if (end == 1) return std::nullopt;
    const double last = static_cast<double>(std::max<size_t>(count, 3) - 1);
    std::vector<double> samples;
    for (double i = 0; i <= last; ++i) samples.push_back((i * end) / last);
    return samples;
}

}  // namespace ov

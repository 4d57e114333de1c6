/*
 * Decides which values of an input a sweep tries, and words the candidate and its answer for the
 * chart. sweep_samples asks sweep_range for the two ends: a neighbourhood of the entered value
 * that depends on the kind of input, clipped to the stated bounds, then widened if it is a mere
 * sliver at one edge of them. raw_samples fills that range from a list, by steps, by a whole
 * stride, or by even or geometric spacing. Nothing here keeps state or solves anything. Where a
 * candidate has several traits, the order of the tests decides which one counts.
 */
#include "figures/sweeps/sweep_samples.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

// Finite values of a stated list beyond this number are dropped.
constexpr size_t MAX_EXPLICIT_SAMPLES = 64;
constexpr double STEPS_EACH_SIDE = 8;
constexpr double SPAN_NEAR_EDGE = 0.1;
constexpr double SPAN_FROM_EDGE = 1.0 / 3;
// A stated range this many times its lower end (orbit altitudes of 100 km … 10^6 km) is
// measured in decades.
constexpr double DECADES = 1000;

// The first matching kind wins: a logarithmic 50 gives 5 … 500, a symmetric 10 gives -10 … 30. The
// stated bounds play no part yet; sweep_range applies them.
std::pair<double, double> unbounded_range(const SweepCandidate& candidate) {
    const double v = candidate.value;
    if (candidate.step) return {v - STEPS_EACH_SIDE * *candidate.step, v + STEPS_EACH_SIDE * *candidate.step};
    if (candidate.log && v > 0) return {v / 10, v * 10};
    if (candidate.symmetric) {
        const double d = v == 0 ? 3 : 2 * std::abs(v);
        return {v - d, v + d};
    }
    if (candidate.whole && v >= 10) return {v - 20, v + 20};
    if (candidate.whole) {
        // At least four to either side: 3 gives 0 … 7, cut at zero because the entered number is
        // not negative, while -8 gives -14 … -2.
        const double d = std::max(std::ceil(0.75 * std::abs(v)), 4.0);
        return {v < 0 ? v - d : std::max(v - d, 0.0), v + d};
    }
    if (v == 0) return {-1, 1};
    // min and max put the ends in order for a negative value: -4 gives -7 … -1.
    return {std::min(0.25 * v, 1.75 * v), std::max(0.25 * v, 1.75 * v)};
}

// Needs a count of at least 2, or the even spacing would divide by zero. A stated list of values
// is taken without regard to lo and hi.
std::vector<double> raw_samples(const SweepCandidate& candidate, size_t count, double lo, double hi) {
    std::vector<double> samples;
    const double v = candidate.value;
    if (candidate.values) {
        for (const double x : *candidate.values) {
            if (std::isfinite(x) && samples.size() < MAX_EXPLICIT_SAMPLES) samples.push_back(x);
        }
    } else if (candidate.step) {
        // Half the count goes to each side, from one step to eight: a count of 9 gives k = -4 … 4.
        // The entered value is k = 0, hit exactly.
        const auto h = static_cast<long long>(std::min<size_t>(std::max<size_t>(count / 2, 1), 8));
        for (long long k = -h; k <= h; ++k) {
            const double x = static_cast<double>(k) * *candidate.step + v;
            if (lo <= x && x <= hi) samples.push_back(x);
        }
    } else if (candidate.whole) {
        const double n = hi - lo < 0 ? 1 : std::floor(hi - lo) + 1;
        // Rounding the stride up keeps it whole and the samples within the count: 0 … 40 holds 41
        // numbers, so a count of 15 gives stride 3 and 14 samples, 0 to 39.
        const double s = std::max(std::ceil(n / static_cast<double>(count)), 1.0);
        const double taken = std::ceil(n / s);
        for (double i = 0; i < taken; ++i) samples.push_back(lo + i * s);
    } else {
        const double last = static_cast<double>(count - 1);
        for (size_t i = 0; i < count; ++i) {
            // A logarithmic sweep goes by equal ratios, 1 … 100 in three samples being 1, 10, 100.
            // A lower end at or below zero has no such ratio, so equal distances are used instead.
            const double at = static_cast<double>(i);
            samples.push_back(candidate.log && lo > 0 ? lo * std::pow(hi / lo, at / last)
                                                      : lo + (at * (hi - lo)) / last);
        }
    }
    return samples;
}

// A stated range measured along its scale: in decades when it spans three or more above zero.
struct RangeScale {
    bool decades;
    double operator()(double x) const { return decades ? std::log10(x) : x; }
    double back(double t) const { return decades ? std::pow(10.0, t) : t; }
};

// A value near an edge of a stated range sweeps a third of that range from the edge, when its
// own neighbourhood would cover less than a tenth of it (altitude 0 of -1 … 47 km, inclination
// 1 deg of 1 … 179 deg); the answer's behaviour over the range is what the figure shows.
std::pair<double, double> widened_near_edge(const SweepCandidate& candidate, double lo, double hi) {
    if (!candidate.min || !candidate.max || candidate.whole || candidate.step || candidate.values) return {lo, hi};
    const double min = *candidate.min;
    const double max = *candidate.max;
    const RangeScale scale{min > 0 && max >= DECADES * min};
    const double v = std::clamp(candidate.value, min, max);
    const double span = scale(max) - scale(min);
    // For 0 in -1 … 47, a range of -1 … 1 covers 2 of 48, less than a tenth, and the value lies
    // within a tenth of the lower edge, so the sweep becomes -1 … 15. In decades, 100 in 100 …
    // 10^6 gives 100 to about 2154.
    if (!(span > 0) || scale(hi) - scale(lo) >= SPAN_NEAR_EDGE * span) return {lo, hi};
    if (scale(v) - scale(min) <= SPAN_NEAR_EDGE * span) return {min, scale.back(scale(min) + SPAN_FROM_EDGE * span)};
    if (scale(max) - scale(v) <= SPAN_NEAR_EDGE * span) return {scale.back(scale(max) - SPAN_FROM_EDGE * span), max};
    return {lo, hi};
}

}  // namespace

// The bounds come before the widening test, because a value at an edge loses part of its
// neighbourhood to them and the test measures what is left.
std::pair<double, double> sweep_range(const SweepCandidate& candidate) {
    auto [lo, hi] = unbounded_range(candidate);
    if (candidate.min) lo = std::max(lo, *candidate.min);
    if (candidate.max) hi = std::min(hi, *candidate.max);
    if (lo >= hi) hi = lo + (candidate.whole ? 4 : 1);
    return widened_near_edge(candidate, lo, hi);
}

std::vector<double> sweep_samples(const SweepCandidate& candidate, size_t count) {
    const auto [lo, hi] = sweep_range(candidate);
    std::vector<double> samples = raw_samples(candidate, std::max<size_t>(count, 2), lo, hi);
    const double v = candidate.value;
    // Relative, so that a sample off by rounding counts as the entered value and gets no near twin
    // beside it.
    const double tolerance = std::max(std::abs(v), 1e-300) * 1e-12;
    const bool present =
        std::any_of(samples.begin(), samples.end(), [&](double x) { return std::abs(x - v) <= tolerance; });
    if (!present) {
        samples.push_back(v);
        std::sort(samples.begin(), samples.end());
    }
    return samples;
}

// Halves breadth first: five samples come in the order 0, 4, 2, 1, 3. Zero leaves early because n
// - 1 would wrap around. An interval with nothing between its ends queues no more, which ends the
// loop.
std::vector<size_t> bisection_order(size_t n) {
    if (n == 0) return {};
    std::vector<size_t> order{0};
    if (n > 1) order.push_back(n - 1);
    std::deque<std::pair<size_t, size_t>> queue{{0, n - 1}};
    while (!queue.empty()) {
        const auto [a, b] = queue.front();
        queue.pop_front();
        const size_t m = (a + b) / 2;
        if (m == a || m == b) continue;
        order.push_back(m);
        queue.emplace_back(a, m);
        queue.emplace_back(m, b);
    }
    return order;
}

// Ten values cut to 4 give indexes 0, 3, 6, 9. The list comes back unchanged when count reaches
// its size, or is below 2, which the index formula cannot take.
std::vector<double> pick_evenly(const std::vector<double>& values, size_t count) {
    const size_t n = values.size();
    if (count >= n || count < 2) return values;
    std::vector<double> picked;
    for (size_t i = 0; i < count; ++i) picked.push_back(values[i * (n - 1) / (count - 1)]);
    return picked;
}

std::vector<size_t> spread_lengths(size_t n, size_t k) {
    std::vector<size_t> lengths;
    if (k >= n) {
        for (size_t length = 1; length <= n; ++length) lengths.push_back(length);
        return lengths;
    }
    if (k <= 1) return {n};
    for (size_t i = 0; i < k; ++i) {
        // The first i gives 1 and the last gives n exactly: n = 8 with k = 3 makes 1, 4, 8.
        const size_t length = i * (n - 1) / (k - 1) + 1;
        if (lengths.empty() || lengths.back() != length) lengths.push_back(length);
    }
    return lengths;
}

std::string candidate_phrase(const SweepCandidate& candidate) {
    if (candidate.text) return "the number in " + candidate.input;
    return lower_first_letter(candidate.label);
}

std::string candidate_axis_label(const SweepCandidate& candidate) {
    // Uncut: the axis fits it to the frame's width by measure, keeping the unit after it.
    std::string label = capitalize_first(candidate.label);
    if (!candidate.unit.empty() && candidate.unit != "1") label += " (" + candidate.unit + ")";
    return label;
}

std::string marked_answer_text(const SweepCandidate& candidate, const std::string& value_name, double value,
                               const std::string& value_unit) {
    return value_name + " = " + plain_digits(value) + unit_suffix(value_unit) + "\nat " + candidate_phrase(candidate) +
           " = " + entered_number(candidate.value) + unit_suffix(candidate.unit);
}

std::string output_label(const std::vector<OutputRow>& rows, const std::string& name) {
    const OutputRow* row = find_row(rows, name);
    return row_label(row, name);
}

// Empty without a name, without such a row, or when short_value_label finds none; the sweep point
// then has no label to shade by.
std::optional<std::string> output_value_label(const std::vector<OutputRow>& rows,
                                              const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const OutputRow* row = find_row(rows, *name);
    return row != nullptr ? short_value_label(row->value) : std::nullopt;
}

}  // namespace ov

/*
 * Gathers the answers of one sweep as points, paying for each solve from the shared budget. New
 * solves go through evaluate, which appends at the end, so points_ must be sorted again before
 * anything looks at neighbours. A sweep either walks outward in steps of one or runs sample
 * passes, which zoom_samples can follow with finer ones. jumps and refine then add points where
 * the curve needs a closer look, and cut_poles removes ends that run away. The entered value's
 * answer is taken from context_.rows and not solved again.
 */
#include "figures/sweeps/sweep_study.h"

#include <algorithm>
#include <cmath>

#include "figures/context/budgeted_answer.h"
#include "figures/context/figure_rows.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

// The farthest the walk goes to either side, in steps of one.
constexpr size_t WALK_STEPS = 400;
// The walk ends once more points than this have answered, the entered one included.
constexpr size_t WALK_ANSWERED = 15;
constexpr uint64_t ZOOM_NEEDS = 8;
// An open side is looked for up to 2^4 times as far from the entered value as usual.
constexpr int REACH_DOUBLINGS = 4;
// Three halvings place the edge to within an eighth of the gap between two samples.
constexpr int EDGE_BISECTIONS = 3;
// Where the first curve turns by more than this, in the chart's own proportions, it is sampled
// more finely.
constexpr double SHARP_TURN = 0.35;      // radians, 20 degrees
constexpr double LOG_AXIS_RATIO = 1000;  // where the line chart turns its y axis logarithmic
constexpr int REFINE_ROUNDS = 4;         // the ends of the answered range, then three passes over the bends
// A step between neighbours larger than half the curve's whole range is looked at closely; it
// is a jump when, with the neighbours 1/32 as far apart, it keeps 90 % of its size.
constexpr double STEP_OF_RANGE = 0.5;
constexpr int JUMP_BISECTIONS = 5;
constexpr double JUMP_KEPT = 0.9;
constexpr size_t JUMP_NEEDS_POINTS = 4;
constexpr double POLE_CUT = 10;

// Guards the methods that put points between samples, as a midpoint may be no valid value of a
// whole, stepped, listed or walked input. cut_poles obeys it too.
bool continuous(const SweepCandidate& c) { return !c.whole && !c.step && !c.values && !c.walk; }

}  // namespace

// A label alone is enough, so a candidate with only an output to shade by, and no refs, can have
// answered points.
bool SweepPoint::answered() const {
    return label || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
}

// Each ref gets an entry, empty where the rows hold no number, so that an index into refs fits
// values too.
SweepPoint SweepStudy::point_of(const std::vector<OutputRow>& rows, double x) const {
    SweepPoint point{{}, x, output_value_label(rows, candidate_.shade_output)};
    for (const OutputRef& ref : candidate_.refs) point.values.push_back(answer_number(rows, ref));
    return point;
}

// An answer appends a filled point. A solve that runs out of fuel appends none, notes x in
// too_long_ and returns null. Any other failure appends a point without values, which becomes a
// gap in the chart. Callers ask can_start first, and must not keep the returned pointer past the
// next append or sort.
const SweepPoint* SweepStudy::evaluate(double x) {
    const std::optional<SolveResult> answer =
        budgeted_solve(budget_, inputs_with_value(context_.entered, candidate_, x));
    if (answer) {
        points_.push_back(point_of(figure_rows(*budget_.engine, budget_.key, *answer), x));
    } else if (budget_.out_of_fuel) {
        too_long_.push_back(x);
        return nullptr;
    } else {
        points_.push_back({{}, x, std::nullopt});
    }
    return &points_.back();
}

// A spent budget, a solve that ran too long and a point without this ref's value all give nothing,
// and the caller cannot tell them apart.
std::optional<double> SweepStudy::value_at(double x, size_t r) {
    if (!can_start(budget_)) return std::nullopt;
    const SweepPoint* point = evaluate(x);
    return point != nullptr && point->values.size() > r ? point->values[r] : std::nullopt;
}

bool SweepStudy::has_point(double x) const {
    return std::any_of(points_.begin(), points_.end(), [x](const SweepPoint& p) { return p.x == x; });
}

size_t SweepStudy::answered_count() const {
    return static_cast<size_t>(
        std::count_if(points_.begin(), points_.end(), [](const SweepPoint& p) { return p.answered(); }));
}

void SweepStudy::sort_points() {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
}

// Goes outward on both sides at once, from 7 in the order 6, 8, 5, 9, so that a walk stopped early
// stays centred on the entered value.
void SweepStudy::walk(size_t count) {
    const double v = candidate_.value;
    points_.push_back(point_of(context_.rows, v));
    // Attempts are capped as well as answers, since many steps may have none: a count of 15 allows
    // 96, a count of 40 allows 160.
    const size_t most = 4 * std::max<size_t>(count, 24);
    size_t made = 0;
    for (size_t k = 1; k <= WALK_STEPS; ++k) {
        for (const double x : {v - static_cast<double>(k), v + static_cast<double>(k)}) {
            // A step past a bound is not counted as an attempt, and the other side carries on.
            if ((candidate_.min && x < *candidate_.min) || (candidate_.max && x > *candidate_.max)) continue;
            if (made >= most || answered_count() > WALK_ANSWERED || !can_start(budget_)) {
                sort_points();
                return;
            }
            evaluate(x);
            ++made;
        }
    }
    sort_points();
}

void SweepStudy::sample_pass(const std::vector<double>& samples) {
    const double v = candidate_.value;
    for (const size_t index : bisection_order(samples.size())) {
        const double x = samples[index];
        // Zoom and open-edge samples can repeat a value already tried; one that ran too long is
        // not paid for again.
        if (has_point(x) || std::find(too_long_.begin(), too_long_.end(), x) != too_long_.end()) continue;
        if (std::abs(x - v) <= std::max(std::abs(v), 1e-300) * 1e-12) {
            // The known answer costs no solve. The loop therefore goes on after the budget is
            // spent, as the entered value may come late in the order.
            points_.push_back(point_of(context_.rows, x));
        } else if (can_start(budget_)) {
            evaluate(x);
        }
    }
    sort_points();
}

// Proposes finer samples when fewer than half of the points answered, such as 4 of 20. The points
// must be sorted, since the first and last answer are found by position.
std::optional<std::vector<double>> SweepStudy::zoom_samples() const {
    const size_t answered = answered_count();
    if (!continuous(candidate_) || answered == 0 || 2 * answered >= points_.size() ||
        evaluations_left(budget_) < ZOOM_NEEDS) {
        return std::nullopt;
    }
    // At least one point has answered by now, so both searches come to a stop.
    size_t first = 0;
    while (!points_[first].answered()) ++first;
    size_t last = points_.size() - 1;
    while (!points_[last].answered()) --last;
    // One unanswered neighbour is taken in on each side, because the answers end somewhere between
    // it and the last answered point.
    const double lo = points_[first > 0 ? first - 1 : 0].x;
    const double hi = points_[std::min(last + 1, points_.size() - 1)].x;
    const uint64_t left = evaluations_left(budget_);
    // Half of what is left, but 8 to 25: with 20 left m is 10, which makes 9 samples. The ends lo
    // and hi are points already and are not repeated.
    const uint64_t m = std::min<uint64_t>(std::max<uint64_t>(std::min<uint64_t>(left, 8), left / 2), 25);
    std::vector<double> samples;
    for (uint64_t i = 1; i < m; ++i)
        samples.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(m));
    return samples;
}

std::optional<std::vector<double>> SweepStudy::open_edge_samples(size_t count) {
    if (!continuous(candidate_) || (!candidate_.open_min && !candidate_.open_max)) return std::nullopt;
    const double v = candidate_.value;
    auto [lo, hi] = sweep_range(candidate_);
    // Doubles the reach on one side while the capability still answers there.
    const auto reach = [&](double end) {
        // From 10 with an end at 17.5 the tries are 17.5, 25, 40, 70 and 130. Unless the budget
        // stops it, the end returned is the first that failed or the last one allowed, so the
        // sampled range includes the place where answers stop.
        for (int k = 0; k <= REACH_DOUBLINGS && can_start(budget_); ++k) {
            const SweepPoint* point = evaluate(end);
            if (point == nullptr || !point->answered() || k == REACH_DOUBLINGS) break;
            end = v + 2 * (end - v);
        }
        return end;
    };
    // An end that coincides with the entered value has no distance to double.
    if (candidate_.open_max && hi > v) hi = reach(hi);
    if (candidate_.open_min && lo < v) lo = reach(lo);
    sort_points();
    // The even grid may hit the entered value as well; sample_pass skips an equal second copy.
    std::vector<double> samples{v};
    const double last = static_cast<double>(std::max<size_t>(count, 3) - 1);
    for (double i = 0; i <= last; ++i) samples.push_back(lo + (i * (hi - lo)) / last);
    std::sort(samples.begin(), samples.end());
    return samples;
}

// Keeps one end answered and the other not while it halves the gap. The count is the caller's own
// allowance, so what is used here is missing from the later rounds.
void SweepStudy::refine_edge(size_t inside, size_t outside, size_t& evaluations) {
    double in = points_[inside].x;
    double out = points_[outside].x;
    for (int k = 0; k < EDGE_BISECTIONS && evaluations > 0 && can_start(budget_); ++k, --evaluations) {
        const double middle = (in + out) / 2;
        const SweepPoint* point = evaluate(middle);
        // The middle ran too long, so it is unknown which side it belongs to.
        if (point == nullptr) return;
        (point->answered() ? in : out) = middle;
    }
}

void SweepStudy::refine(size_t evaluations) {
    if (!continuous(candidate_) || candidate_.refs.empty()) return;
    for (int round = 0; round < REFINE_ROUNDS && evaluations > 0; ++round) {
        sort_points();
        std::vector<size_t> answered;
        for (size_t i = 0; i < points_.size(); ++i) {
            if (!points_[i].values.empty() && points_[i].values.front()) answered.push_back(i);
        }
        if (answered.size() < 3) return;
        if (round == 0) {
            // Both indexes stay right for the two calls, because evaluate only appends and sorting
            // waits for the next round.
            const size_t first = answered.front(), last = answered.back();
            if (last + 1 < points_.size()) refine_edge(last, last + 1, evaluations);
            if (first > 0) refine_edge(first, first - 1, evaluations);
            continue;
        }
        double y_lo = INFINITY, y_hi = -INFINITY;
        for (const size_t i : answered) {
            y_lo = std::min(y_lo, *points_[i].values.front());
            y_hi = std::max(y_hi, *points_[i].values.front());
        }
        const double x_span = points_[answered.back()].x - points_[answered.front()].x;
        // Both spans are divisors below, so a level curve stops here.
        if (!(y_hi > y_lo) || !(x_span > 0)) return;
        // Bends as the chart draws them: over decades, on its logarithmic axis.
        const bool decades = y_lo > 0 && y_hi / y_lo > LOG_AXIS_RATIO;
        const double y_span = decades ? std::log10(y_hi / y_lo) : y_hi - y_lo;
        const auto at = [&](size_t i) {
            const double y = *points_[i].values.front();
            return std::pair{points_[i].x / x_span, (decades ? std::log10(y) : y) / y_span};
        };
        std::vector<std::pair<double, double>> middles;  // (turn, x)
        for (size_t k = 1; k + 1 < answered.size(); ++k) {
            const auto [ax, ay] = at(answered[k - 1]);
            const auto [bx, by] = at(answered[k]);
            const auto [cx, cy] = at(answered[k + 1]);
            // The angle between the segments before and after a point, with each axis scaled to
            // its span. Points at (0, 0), (0.5, 0) and (1, 1) turn by about 1.11 radians, far over
            // the limit.
            const double turn =
                std::abs(std::remainder(std::atan2(cy - by, cx - bx) - std::atan2(by - ay, bx - ax), 2 * M_PI));
            if (turn <= SHARP_TURN) continue;
            middles.emplace_back(turn, (points_[answered[k - 1]].x + points_[answered[k]].x) / 2);
            middles.emplace_back(turn, (points_[answered[k]].x + points_[answered[k + 1]].x) / 2);
        }
        // Sharpest bends first, as the allowance may not reach them all.
        std::stable_sort(middles.begin(), middles.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [turn, x] : middles) {
            if (evaluations == 0 || !can_start(budget_)) break;
            // Two bends next to each other propose the same middle.
            if (has_point(x)) continue;
            evaluate(x);
            --evaluations;
        }
    }
    sort_points();
}

// Measures the first ref against the entered answer: with 5 entered, magnitudes above 50 are
// beyond. An entered 0 offers no such measure.
void SweepStudy::cut_poles(std::optional<double> entered) {
    if (!entered || *entered == 0 || candidate_.refs.empty() || !continuous(candidate_)) return;
    const auto beyond = [&](const SweepPoint& p) {
        return !p.values.empty() && p.values.front() && std::abs(*p.values.front()) > POLE_CUT * std::abs(*entered);
    };
    const auto first = std::find_if(points_.begin(), points_.end(), [](const SweepPoint& p) { return p.answered(); });
    if (first == points_.end()) return;
    // Large values are cut only where the answers end before the samples do, or at the stated
    // minimum; where merely the sampled range ends, they stay. Unanswered points ahead of the
    // first answer go as well, and cutting stops at the first point that is not beyond.
    if (first != points_.begin() || (candidate_.min && first->x <= *candidate_.min)) {
        points_.erase(points_.begin(), std::find_if_not(first, points_.end(), beyond));
    }
    // Looked up only now, because the erase above invalidates iterators.
    const auto last = std::find_if(points_.rbegin(), points_.rend(), [](const SweepPoint& p) { return p.answered(); });
    if (last == points_.rend()) return;
    if (last != points_.rbegin() || (candidate_.max && last->x >= *candidate_.max)) {
        // base() turns the reverse position of the last point to keep into the one just after it,
        // where the erase starts.
        points_.erase(std::find_if_not(last, points_.rend(), beyond).base(), points_.end());
    }
}

// Tells a break from a steep stretch by halving the widest step: on a straight line a step of 8
// shrinks to 0.25 after five halvings, while a break keeps its size. This costs up to five solves,
// and the points stay in the study.
bool SweepStudy::jumps(size_t r) {
    std::vector<std::pair<double, double>> curve;
    for (const SweepPoint& point : points_) {
        if (point.values.size() > r && point.values[r]) curve.emplace_back(point.x, *point.values[r]);
    }
    if (!continuous(candidate_) || curve.size() < JUMP_NEEDS_POINTS) return false;
    double lo = INFINITY, hi = -INFINITY, widest = 0;
    size_t at = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        lo = std::min(lo, curve[i].second);
        hi = std::max(hi, curve[i].second);
        if (i > 0 && std::abs(curve[i].second - curve[i - 1].second) > widest) {
            widest = std::abs(curve[i].second - curve[i - 1].second);
            at = i;
        }
    }
    // A level curve has a widest step of 0 and returns here, so the index is at least 1 below.
    if (!(widest > STEP_OF_RANGE * (hi - lo))) return false;
    auto a = curve[at - 1];
    auto b = curve[at];
    for (int k = 0; k < JUMP_BISECTIONS; ++k) {
        const double middle = (a.first + b.first) / 2;
        // The middle replaces the end whose value is closer to its own, so the larger part of the
        // step stays between a and b.
        const std::optional<double> y = value_at(middle, r);
        // Without a value in between the step cannot be followed further, and it does not count as
        // a jump.
        if (!y) return false;
        (std::abs(*y - a.second) < std::abs(*y - b.second) ? a : b) = {middle, *y};
    }
    sort_points();
    return std::abs(b.second - a.second) >= JUMP_KEPT * widest;
}

}  // namespace ov

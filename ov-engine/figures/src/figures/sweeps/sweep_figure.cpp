#include "figures/sweeps/sweep_figure.h"

#include <algorithm>
#include <cmath>

#include "figures/svg/label_text.h"
#include "figures/svg/painters.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"
#include "figures/sweeps/zero_sweep_range.h"

namespace ov {
namespace {

constexpr size_t WALK_STEPS = 400;
constexpr size_t WALK_ANSWERED = 15;
constexpr uint64_t ZOOM_NEEDS = 8;
constexpr size_t MAX_SHADES = 4;

struct SweepPoint {
    std::vector<std::optional<double>> values;
    double x = 0;
    std::optional<std::string> label;

    bool answered() const {
        return label || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
    }
};


// One sweep's points, the samples that took too long and the evaluations it made.
class SweepStudy {
public:
    SweepStudy(FigureBudget& budget, const FigureContext& context, const SweepCandidate& candidate)
        : budget_(budget), context_(context), candidate_(candidate) {}

    void walk(size_t count);
    void sample_pass(const std::vector<double>& samples);
    std::optional<std::vector<double>> zoom_samples() const;

    const std::vector<SweepPoint>& points() const { return points_; }
    const std::vector<double>& too_long() const { return too_long_; }

private:
    SweepPoint point_of(const std::vector<OutputRow>& rows, double x) const {
        SweepPoint point{{}, x, output_value_label(rows, candidate_.shade_output)};
        for (const OutputRef& ref : candidate_.refs) point.values.push_back(answer_number(rows, ref));
        return point;
    }
    void evaluate(double x);
    bool has_point(double x) const {
        return std::any_of(points_.begin(), points_.end(), [x](const SweepPoint& p) { return p.x == x; });
    }
    size_t answered_count() const {
        return static_cast<size_t>(std::count_if(points_.begin(), points_.end(), [](const SweepPoint& p) { return p.answered(); }));
    }
    void sort_points() {
        std::stable_sort(points_.begin(), points_.end(), [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
    }

    FigureBudget& budget_;
    const FigureContext& context_;
    const SweepCandidate& candidate_;
    std::vector<SweepPoint> points_;
    std::vector<double> too_long_;
};

void SweepStudy::evaluate(double x) {
    const std::optional<SolveResult> answer = budgeted_solve(budget_, inputs_with_value(context_.entered, candidate_, x));
    if (answer) {
        points_.push_back(point_of(output_rows(*budget_.engine, budget_.key, *answer), x));
    } else if (budget_.out_of_fuel) {
        too_long_.push_back(x);
    } else {
        points_.push_back({{}, x, std::nullopt});
    }
}

void SweepStudy::walk(size_t count) {
    const double v = candidate_.value;
    points_.push_back(point_of(context_.rows, v));
    const size_t most = 4 * std::max<size_t>(count, 24);
    size_t made = 0;
    for (size_t k = 1; k <= WALK_STEPS; ++k) {
        for (const double x : {v - static_cast<double>(k), v + static_cast<double>(k)}) {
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
        if (has_point(x) || std::find(too_long_.begin(), too_long_.end(), x) != too_long_.end()) continue;
        if (std::abs(x - v) <= std::max(std::abs(v), 1e-300) * 1e-12) {
            points_.push_back(point_of(context_.rows, x));
        } else if (can_start(budget_)) {
            evaluate(x);
        }
    }
    sort_points();
}

std::optional<std::vector<double>> SweepStudy::zoom_samples() const {
    const bool continuous = !candidate_.whole && !candidate_.step && !candidate_.values;
    const size_t answered = answered_count();
    if (!continuous || answered == 0 || 2 * answered >= points_.size() || evaluations_left(budget_) < ZOOM_NEEDS) {
        return std::nullopt;
    }
    size_t first = 0;
    while (!points_[first].answered()) ++first;
    size_t last = points_.size() - 1;
    while (!points_[last].answered()) --last;
    const double lo = points_[first > 0 ? first - 1 : 0].x;
    const double hi = points_[std::min(last + 1, points_.size() - 1)].x;
    const uint64_t left = evaluations_left(budget_);
    const uint64_t m = std::min<uint64_t>(std::max<uint64_t>(std::min<uint64_t>(left, 8), left / 2), 25);
    std::vector<double> samples;
    for (uint64_t i = 1; i < m; ++i) samples.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(m));
    return samples;
}

std::string row_unit(const FigureContext& context, const OutputRef& ref) {
    const OutputRow* row = find_row(context.rows, ref.name);
    return row != nullptr && !row->unit.empty() && row->unit != "1" ? row->unit : "";
}

std::string y_axis_label(const FigureContext& context, const SweepCandidate& candidate, size_t curves) {
    if (curves == 0) return {};
    const OutputRef& first = candidate.refs.front();
    const std::string unit = row_unit(context, first);
    if (candidate.refs.size() == 1 || curves == 1) return axis_label(context.rows, first);
    return !first.index && !unit.empty() ? "Value (" + unit + ")" : "Value";
}

}  // namespace

std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& context,
                                        const SweepCandidate& candidate, size_t count) {
    if (candidate.refs.empty() && !candidate.shade_output) return std::nullopt;
    count = std::max<size_t>(count, 3);
    SweepStudy study(budget, context, candidate);
    if (candidate.walk) {
        study.walk(count);
    } else {
        const std::optional<std::vector<double>> widened = widened_zero_samples(budget, context, candidate, count);
        study.sample_pass(widened ? *widened : sweep_samples(candidate, count));
        if (const auto zoom = study.zoom_samples()) study.sample_pass(*zoom);
    }
    std::vector<const SweepPoint*> answered;
    for (const SweepPoint& point : study.points()) {
        if (point.answered()) answered.push_back(&point);
    }
    const bool discrete = candidate.whole || candidate.step.has_value();
    if (answered.size() < (discrete ? 2u : 3u)) return std::nullopt;

    std::vector<std::string> shades;
    for (const SweepPoint* point : answered) {
        if (point->label && std::find(shades.begin(), shades.end(), *point->label) == shades.end()) shades.push_back(*point->label);
    }
    const bool shading = shades.size() >= 2 && shades.size() <= MAX_SHADES;
    double lo_value = INFINITY;
    double hi_value = -INFINITY;
    for (const SweepPoint* point : answered) {
        for (const auto& v : point->values) {
            if (!v) continue;
            lo_value = std::min(lo_value, *v);
            hi_value = std::max(hi_value, *v);
        }
    }
    const bool flat = lo_value > hi_value ||
                      hi_value - lo_value <= 1e-12 * std::max(std::abs(hi_value), std::abs(lo_value));
    if (flat && !shading) return std::nullopt;

    const double v = candidate.value;
    const double answered_lo = answered.front()->x;
    const double answered_hi = answered.back()->x;
    const double x_min = std::min(answered_lo, v);
    const double x_max = std::max(answered_hi, v);
    std::vector<const SweepPoint*> kept;
    for (const SweepPoint& point : study.points()) {
        if (point.x >= x_min && point.x <= x_max) kept.push_back(&point);
    }

    LineChart chart;
    if (!flat) {
        for (size_t r = 0; r < candidate.refs.size(); ++r) {
            Curve curve{entry_name(candidate.refs[r]), {}};
            size_t present = 0;
            for (const SweepPoint* point : kept) {
                const std::optional<double> value = point->values.size() > r ? point->values[r] : std::nullopt;
                curve.points.push_back(value ? ChartPoint{std::pair{point->x, *value}} : ChartPoint{});
                present += value.has_value();
            }
            if (present > 1) chart.curves.push_back(std::move(curve));
        }
    }
    if (shading) {
        for (const SweepPoint* point : kept) chart.bands.push_back({point->x, point->label});
    }
    // The answer's own point, marked unless the chart is flat.
    std::optional<double> y0;
    if (!flat && !candidate.refs.empty()) y0 = answer_number(context.rows, candidate.refs.front());
    const std::string phrase = candidate_phrase(candidate);
    if (y0) {
        chart.marked = std::pair{v, *y0};
        chart.marked_text = entry_name(candidate.refs.front()) + " = " + plain_digits(*y0) + " at " + phrase + " = " + entered_number(v);
    }
    chart.x_label = candidate_axis_label(candidate);
    chart.y_label = y_axis_label(context, candidate, chart.curves.size());
    chart.title = context.answer_text;
    chart.discrete = discrete;
    chart.x_log = candidate.log;
    chart.x_min = x_min;
    chart.x_max = x_max;

    const std::string shown = !candidate.refs.empty() && !flat ? axis_label(context.rows, candidate.refs.front())
                              : candidate.shade_output ? output_label(context.rows, *candidate.shade_output)
                                                       : std::string();
    const std::string bare = strip_parenthetical(shown);
    const std::string unit = unit_suffix(candidate.unit);
    FigureDraft draft;
    draft.title = capitalize_first(bare) + " as " + lower_first_letter(candidate.label) + " varies";
    draft.description = capitalize_first(bare) + " as " + phrase + " runs from " + shown_number(answered_lo) + " to " +
                        shown_number(answered_hi) + unit + ", every other input as you entered it (" +
                        std::to_string(answered.size()) + " solutions).";
    const size_t gaps = static_cast<size_t>(std::count_if(kept.begin(), kept.end(), [](const SweepPoint* p) { return !p->answered(); }));
    if (gaps > 0) {
        draft.description += " Values in this range where the inputs admit no answer (" + std::to_string(gaps) + " of " +
                             std::to_string(kept.size()) + ") are left out.";
    }
    const size_t slow = static_cast<size_t>(std::count_if(study.too_long().begin(), study.too_long().end(),
                                                          [&](double x) { return x >= x_min && x <= x_max; }));
    if (slow > 0) {
        draft.description += ' ' + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
                             " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
    }
    if (y0) {
        draft.description += " Marked: your " + phrase + " = " + entered_number(v) + unit + " gives " +
                             entry_name(candidate.refs.front()) + " = " + plain_digits(*y0) + ".";
    }
    if (shading) {
        std::string listed;
        for (const std::string& shade : shades) listed += (listed.empty() ? "" : ", ") + shade;
        draft.description += " Shaded by " + lower_first_letter(output_label(context.rows, *candidate.shade_output)) + ": " +
                             listed + ".";
    }
    draft.body = line_chart(chart);
    return draft;
}

}  // namespace ov

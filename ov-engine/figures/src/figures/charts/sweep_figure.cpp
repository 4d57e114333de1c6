#include "figures/charts/sweep_figure.h"

#include <algorithm>
#include <cmath>

#include "figures/charts/painters.h"
#include "figures/context/shown_unit.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"
#include "figures/sweeps/sweep_study.h"
#include "figures/sweeps/zero_sweep_range.h"

namespace ov {
namespace {

constexpr size_t MAX_SHADES = 4;
constexpr int ZOOM_PASSES = 2;
// Evaluations a sweep may spend on drawing its curve's bends and ends finely.
constexpr uint64_t REFINE_MOST = 10;
constexpr uint64_t REFINE_SHARE = 4;  // at most a quarter of what is left

// The answer rows as the chart shows them: each shown ref's row in its shown unit.
struct ShownRows {
    std::vector<OutputRow> rows;
    std::vector<double> scales;  // per ref
};

ShownRows shown_rows(const FigureContext& context, const SweepCandidate& candidate,
                     const std::vector<const SweepPoint*>& answered) {
    ShownRows shown{context.rows, {}};
    std::vector<std::string> typed{candidate.unit};
    for (std::string& unit : typed_units(context)) typed.push_back(std::move(unit));
    for (size_t r = 0; r < candidate.refs.size(); ++r) {
        OutputRow* row = nullptr;
        for (OutputRow& each : shown.rows) {
            if (each.name == candidate.refs[r].name) row = &each;
        }
        double largest = 0;
        for (const SweepPoint* point : answered) {
            if (point->values.size() > r && point->values[r]) largest = std::max(largest, std::abs(*point->values[r]));
        }
        const ShownUnit unit = row != nullptr ? shown_output_unit(row->unit, typed, largest) : ShownUnit{};
        if (row != nullptr) row->unit = unit.unit;
        shown.scales.push_back(unit.scale);
    }
    return shown;
}

std::string row_unit(const std::vector<OutputRow>& rows, const OutputRef& ref) {
    const OutputRow* row = find_row(rows, ref.name);
    return row != nullptr && !is_dimensionless(row->unit) ? row->unit : "";
}

std::string y_axis_label(const std::vector<OutputRow>& rows, const SweepCandidate& candidate, size_t curves) {
    if (curves == 0) return {};
    const OutputRef& first = candidate.refs.front();
    const std::string unit = row_unit(rows, first);
    if (candidate.refs.size() == 1 || curves == 1) return axis_label(rows, first);
    return shared_axis_label(rows, candidate.refs);
}

// Samples, extends, zooms and refines the study. Gives for each ref whether its curve is drawn
// (a value that jumps to another branch of the answer is none to show), or nothing when no
// curve and no shading is left.
std::optional<std::vector<bool>> run_study(SweepStudy& study, FigureBudget& budget, const FigureContext& context,
                                           const SweepCandidate& candidate, size_t count) {
    if (candidate.walk) {
        study.walk(count);
    } else {
        std::optional<std::vector<double>> samples = study.open_edge_samples(count);
        if (!samples) samples = widened_zero_samples(budget, context, candidate, count);
        study.sample_pass(samples ? *samples : sweep_samples(candidate, count));
        // A range widened to a stated span may find answers in a small part of it only: up to
        // two passes sample that part more finely.
        for (int pass = 0; pass < ZOOM_PASSES; ++pass) {
            const std::optional<std::vector<double>> zoom = study.zoom_samples();
            if (!zoom) break;
            study.sample_pass(*zoom);
        }
    }
    std::vector<bool> drawn;
    for (size_t r = 0; r < candidate.refs.size(); ++r) drawn.push_back(!study.jumps(r));
    if (!candidate.refs.empty() && std::none_of(drawn.begin(), drawn.end(), [](bool d) { return d; }) &&
        !candidate.shade_output) {
        return std::nullopt;
    }
    if (drawn.empty() || drawn.front()) study.refine(std::min(REFINE_MOST, evaluations_left(budget) / REFINE_SHARE));
    if (!candidate.refs.empty()) study.cut_poles(answer_number(context.rows, candidate.refs.front()));
    return drawn;
}

// What a finished study shows: its answered points, the x range they span together with the
// entered value, every point in that range, and how the values are drawn.
struct SweepView {
    std::vector<bool> drawn;  // per ref: whether its curve is drawn
    std::vector<const SweepPoint*> answered;
    std::vector<const SweepPoint*> kept;  // the points in [x_min, x_max], answered or not
    std::vector<std::string> shades;      // the distinct labels of the answered points
    bool shading = false;
    bool flat = false;  // the drawn values do not change
    bool discrete = false;
    double x_min = 0;
    double x_max = 0;
};

std::vector<std::string> shade_labels(const std::vector<const SweepPoint*>& answered) {
    std::vector<std::string> shades;
    for (const SweepPoint* point : answered) {
        if (point->label && std::find(shades.begin(), shades.end(), *point->label) == shades.end())
            shades.push_back(*point->label);
    }
    return shades;
}

bool flat_values(const std::vector<const SweepPoint*>& answered, const std::vector<bool>& drawn) {
    double lo_value = INFINITY;
    double hi_value = -INFINITY;
    for (const SweepPoint* point : answered) {
        for (size_t r = 0; r < point->values.size(); ++r) {
            if (!point->values[r] || !drawn[r]) continue;
            lo_value = std::min(lo_value, *point->values[r]);
            hi_value = std::max(hi_value, *point->values[r]);
        }
    }
    return lo_value > hi_value || hi_value - lo_value <= 1e-12 * std::max(std::abs(hi_value), std::abs(lo_value));
}

// None when too few points are answered, or when nothing changes and nothing is shaded.
std::optional<SweepView> sweep_view(const SweepStudy& study, const SweepCandidate& candidate, std::vector<bool> drawn) {
    SweepView view;
    view.drawn = std::move(drawn);
    for (const SweepPoint& point : study.points()) {
        if (point.answered()) view.answered.push_back(&point);
    }
    view.discrete = candidate.whole || candidate.step.has_value();
    if (view.answered.size() < (view.discrete ? 2u : 3u)) return std::nullopt;
    view.shades = shade_labels(view.answered);
    view.shading = view.shades.size() >= 2 && view.shades.size() <= MAX_SHADES;
    view.flat = flat_values(view.answered, view.drawn);
    if (view.flat && !view.shading) return std::nullopt;
    view.x_min = std::min(view.answered.front()->x, candidate.value);
    view.x_max = std::max(view.answered.back()->x, candidate.value);
    for (const SweepPoint& point : study.points()) {
        if (point.x >= view.x_min && point.x <= view.x_max) view.kept.push_back(&point);
    }
    return view;
}

// The answer's own value on the first curve, in its shown unit; none when it is not marked.
std::optional<double> marked_value(const SweepView& view, const FigureContext& context, const SweepCandidate& candidate,
                                   const ShownRows& shown) {
    if (view.flat || candidate.refs.empty() || !view.drawn.front()) return std::nullopt;
    std::optional<double> y0 = answer_number(context.rows, candidate.refs.front());
    if (y0) *y0 *= shown.scales.front();
    return y0;
}

// A curve per drawn ref with more than one value, in the refs' shown units.
std::vector<Curve> sweep_curves(const SweepView& view, const SweepCandidate& candidate, const ShownRows& shown) {
    std::vector<Curve> curves;
    for (size_t r = 0; r < candidate.refs.size(); ++r) {
        if (!view.drawn[r]) continue;
        Curve curve{ref_label(shown.rows, candidate.refs[r]), {}};
        size_t present = 0;
        for (const SweepPoint* point : view.kept) {
            const std::optional<double> value = point->values.size() > r ? point->values[r] : std::nullopt;
            const double scale = shown.scales[r];
            curve.points.push_back(value ? ChartPoint{std::pair{point->x, *value * scale}} : ChartPoint{});
            present += value.has_value();
        }
        if (present > 1) curves.push_back(std::move(curve));
    }
    return curves;
}

LineChart sweep_chart(const SweepView& view, const FigureContext& context, const SweepCandidate& candidate,
                      const ShownRows& shown, std::optional<double> y0) {
    LineChart chart;
    if (!view.flat) chart.curves = sweep_curves(view, candidate, shown);
    if (view.shading) {
        for (const SweepPoint* point : view.kept) chart.bands.push_back({point->x, point->label});
    }
    if (y0) {
        chart.marked = std::pair{candidate.value, *y0};
        const OutputRef& ref = candidate.refs.front();
        chart.marked_text = marked_answer_text(candidate, ref_label(shown.rows, ref), *y0, row_unit(shown.rows, ref));
    }
    chart.x_label = candidate_axis_label(candidate);
    chart.y_label = y_axis_label(shown.rows, candidate, chart.curves.size());
    chart.title = context.answer_text;
    chart.discrete = view.discrete;
    chart.x_log = candidate.log;
    // Angles are read on a linear axis, whatever their span.
    chart.y_linear = !candidate.refs.empty() && has_dimension(row_unit(shown.rows, candidate.refs.front()), "rad");
    chart.x_min = view.x_min;
    chart.x_max = view.x_max;
    return chart;
}

// The sentences on the values in the range that have no answer or took too long; empty when none.
std::string left_out_sentences(const SweepView& view, const SweepStudy& study) {
    std::string text;
    const size_t gaps = static_cast<size_t>(
        std::count_if(view.kept.begin(), view.kept.end(), [](const SweepPoint* p) { return !p->answered(); }));
    if (gaps > 0) {
        text += " Values in this range where the inputs admit no answer (" + std::to_string(gaps) + " of " +
                std::to_string(view.kept.size()) + ") are left out.";
    }
    const size_t slow =
        static_cast<size_t>(std::count_if(study.too_long().begin(), study.too_long().end(),
                                          [&](double x) { return x >= view.x_min && x <= view.x_max; }));
    if (slow > 0) {
        text += ' ' + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
                " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
    }
    return text;
}

// The figure's title and description, its body still empty.
FigureDraft described_sweep(const SweepView& view, const SweepStudy& study, const FigureContext& context,
                            const SweepCandidate& candidate, const ShownRows& shown, std::optional<double> y0) {
    const std::string value_name = !candidate.refs.empty() && !view.flat
                                       ? axis_label(shown.rows, candidate.refs.front())
                                   : candidate.shade_output ? output_label(context.rows, *candidate.shade_output)
                                                            : std::string();
    const std::string bare = strip_parenthetical(value_name);
    const std::string phrase = candidate_phrase(candidate);
    const std::string unit = unit_suffix(candidate.unit);
    FigureDraft draft;
    draft.title = capitalize_first(bare) + " as " + lower_first_letter(candidate.label) + " varies";
    draft.description = capitalize_first(bare) + " as " + phrase + " runs from " +
                        shown_number(view.answered.front()->x) + " to " + shown_number(view.answered.back()->x) + unit +
                        ", every other input as you entered it (" + std::to_string(view.answered.size()) +
                        " solutions).";
    draft.description += left_out_sentences(view, study);
    if (y0) {
        draft.description += " Marked: your " + phrase + " = " + entered_number(candidate.value) + unit + " gives " +
                             lower_first_letter(ref_label(shown.rows, candidate.refs.front())) + " = " +
                             plain_digits(*y0) + unit_suffix(row_unit(shown.rows, candidate.refs.front())) + ".";
    }
    if (view.shading) {
        std::string listed;
        for (const std::string& shade : view.shades) listed += (listed.empty() ? "" : ", ") + shade;
        draft.description += " Shaded by " + lower_first_letter(output_label(context.rows, *candidate.shade_output)) +
                             ": " + listed + ".";
    }
    return draft;
}

}  // namespace

std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& context,
                                        const SweepCandidate& candidate, size_t count) {
    if (candidate.refs.empty() && !candidate.shade_output) return std::nullopt;
    count = std::max<size_t>(count, 3);
    SweepStudy study(budget, context, candidate);
    std::optional<std::vector<bool>> drawn = run_study(study, budget, context, candidate, count);
    if (!drawn) return std::nullopt;
    const std::optional<SweepView> view = sweep_view(study, candidate, std::move(*drawn));
    if (!view) return std::nullopt;
    const ShownRows shown = shown_rows(context, candidate, view->answered);
    const std::optional<double> y0 = marked_value(*view, context, candidate, shown);
    FigureDraft draft = described_sweep(*view, study, context, candidate, shown, y0);
    draft.body = line_chart(sweep_chart(*view, context, candidate, shown, y0));
    return draft;
}

}  // namespace ov

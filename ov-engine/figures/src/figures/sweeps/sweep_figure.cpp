/*
 * Turns one varied input into a chart with title and description, or into nothing when the sweep
 * shows no change worth drawing. sweep_figure sets up a SweepStudy, and run_study takes it through
 * sampling, zooming, the jump test, refining and pole cutting, in that order, all paid from one
 * shared budget. The drawn flags, the values of an answered point and the scales of shown_rows are
 * parallel lists, indexed like candidate.refs. What follows only reads the points: it settles the
 * x range, builds curves and bands, and words the text from the same numbers.
 */
#include "figures/sweeps/sweep_figure.h"

#include <algorithm>
#include <cmath>

#include "figures/svg/label_text.h"
#include "figures/svg/painters.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/candidate_unit.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"
#include "figures/sweeps/sweep_study.h"
#include "figures/sweeps/zero_sweep_range.h"

namespace ov {
namespace {

// With more distinct labels than this the bands are dropped, and a chart whose values are flat is
// then not drawn at all.
constexpr size_t MAX_SHADES = 4;
constexpr int ZOOM_PASSES = 2;
// Evaluations a sweep may spend on drawing its curve's bends and ends finely.
constexpr uint64_t REFINE_MOST = 10;
// With 20 evaluations left refining gets 5; from 40 on REFINE_MOST holds it at 10.
constexpr uint64_t REFINE_SHARE = 4;  // at most a quarter of what is left

// The answer rows as the chart shows them: each shown ref's row in its shown unit.
struct ShownRows {
    std::vector<OutputRow> rows;
    // The factor from a row's own unit to its shown unit; the curve and the marked answer must use
    // the same one.
    std::vector<double> scales;  // per ref
};

// Offers shown_output_unit the swept input's unit first, then the other typed ones, with the
// largest magnitude over all answered points, so that one scale serves the whole curve. It works
// on a copy of the rows, which leaves context.rows in the original units for later lookups.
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
        // Pushed even when no row matches, so that the list stays aligned with the refs.
        shown.scales.push_back(unit.scale);
    }
    return shown;
}

std::string row_unit(const std::vector<OutputRow>& rows, const OutputRef& ref) {
    const OutputRow* row = find_row(rows, ref.name);
    return row != nullptr && !is_dimensionless(row->unit) ? row->unit : "";
}

// With several curves the title can name only what they share: a first ref in m without an index
// gives "Value (m)", an indexed or unitless one gives plain "Value".
std::string y_axis_label(const std::vector<OutputRow>& rows, const SweepCandidate& candidate, size_t curves) {
    if (curves == 0) return {};
    const OutputRef& first = candidate.refs.front();
    const std::string unit = row_unit(rows, first);
    if (candidate.refs.size() == 1 || curves == 1) return axis_label(rows, first);
    return !first.index && !unit.empty() ? "Value (" + unit + ")" : "Value";
}

// Samples, extends, zooms and refines the study. Gives for each ref whether its curve is drawn
// (a value that jumps to another branch of the answer is none to show), or nothing when no
// curve and no shading is left.
std::optional<std::vector<bool>> run_study(SweepStudy& study, FigureBudget& budget, const FigureContext& context,
                                           const SweepCandidate& candidate, size_t count) {
    if (candidate.walk) {
        study.walk(count);
    } else {
        // Each source of samples is asked only when the one before has no proposal.
        // open_edge_samples already evaluates the ends it tries, and those points stay in the
        // study.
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
    // With every curve dropped, the figure can still stand on its shading if there is an output to
    // shade by.
    if (!candidate.refs.empty() && std::none_of(drawn.begin(), drawn.end(), [](bool d) { return d; }) &&
        !candidate.shade_output) {
        return std::nullopt;
    }
    // refine looks at the first ref alone, so it is skipped when that curve is not drawn. Testing
    // for jumps beforehand keeps evaluations from going into the bends of a curve that is dropped.
    if (drawn.empty() || drawn.front()) study.refine(std::min(REFINE_MOST, evaluations_left(budget) / REFINE_SHARE));
    // Poles are cut last, so that points added by refining near a pole are judged as well.
    if (!candidate.refs.empty()) study.cut_poles(answer_number(context.rows, candidate.refs.front()));
    return drawn;
}

}  // namespace

std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& context,
                                        const SweepCandidate& candidate, size_t count) {
    if (candidate.refs.empty() && !candidate.shade_output) return std::nullopt;
    count = std::max<size_t>(count, 3);
    SweepStudy study(budget, context, candidate);
    const std::optional<std::vector<bool>> studied = run_study(study, budget, context, candidate, count);
    if (!studied) return std::nullopt;
    const std::vector<bool>& drawn = *studied;
    std::vector<const SweepPoint*> answered;
    for (const SweepPoint& point : study.points()) {
        if (point.answered()) answered.push_back(&point);
    }
    const bool discrete = candidate.whole || candidate.step.has_value();
    // Two answers are enough for whole or stepped inputs, whose values stand apart; a continuous
    // curve needs three.
    if (answered.size() < (discrete ? 2u : 3u)) return std::nullopt;

    std::vector<std::string> shades;
    for (const SweepPoint* point : answered) {
        if (point->label && std::find(shades.begin(), shades.end(), *point->label) == shades.end()) shades.push_back(*point->label);
    }
    // A single label would shade the whole chart alike, so it takes at least two.
    const bool shading = shades.size() >= 2 && shades.size() <= MAX_SHADES;
    double lo_value = INFINITY;
    double hi_value = -INFINITY;
    for (const SweepPoint* point : answered) {
        for (size_t r = 0; r < point->values.size(); ++r) {
            if (!point->values[r] || !drawn[r]) continue;
            lo_value = std::min(lo_value, *point->values[r]);
            hi_value = std::max(hi_value, *point->values[r]);
        }
    }
    // With no drawn value the infinities remain and lo_value exceeds hi_value, which counts as
    // flat. Otherwise the spread must rise above rounding noise: values near 5 have to differ by
    // more than 5e-12.
    const bool flat = lo_value > hi_value ||
                      hi_value - lo_value <= 1e-12 * std::max(std::abs(hi_value), std::abs(lo_value));
    if (flat && !shading) return std::nullopt;

    const double v = candidate.value;
    const double answered_lo = answered.front()->x;
    const double answered_hi = answered.back()->x;
    // The entered value stays in view even where the answers stop short of it: answers over 2 … 8
    // with 10 entered give an axis of 2 … 10.
    const double x_min = std::min(answered_lo, v);
    const double x_max = std::max(answered_hi, v);
    // Unanswered points inside the range are kept: they hold the empty places in a curve and are
    // counted as gaps in the description.
    std::vector<const SweepPoint*> kept;
    for (const SweepPoint& point : study.points()) {
        if (point.x >= x_min && point.x <= x_max) kept.push_back(&point);
    }

    const ShownRows shown_answer = shown_rows(context, candidate, answered);
    LineChart chart;
    if (!flat) {
        for (size_t r = 0; r < candidate.refs.size(); ++r) {
            if (!drawn[r]) continue;
            Curve curve{entry_name(candidate.refs[r]), {}};
            size_t present = 0;
            for (const SweepPoint* point : kept) {
                // A point whose solve failed has an empty values list, hence the size test before
                // the index.
                const std::optional<double> value = point->values.size() > r ? point->values[r] : std::nullopt;
                const double scale = shown_answer.scales[r];
                curve.points.push_back(value ? ChartPoint{std::pair{point->x, *value * scale}} : ChartPoint{});
                present += value.has_value();
            }
            // A lone value makes no line; leaving it out also lowers the curve count that
            // y_axis_label works from.
            if (present > 1) chart.curves.push_back(std::move(curve));
        }
    }
    if (shading) {
        for (const SweepPoint* point : kept) chart.bands.push_back({point->x, point->label});
    }
    // The answer's own point, marked unless the chart is flat.
    std::optional<double> y0;
    // Only the first ref is marked. Its number comes from context.rows in the original unit, so it
    // needs the curve's scale to lie on the curve.
    if (!flat && !candidate.refs.empty() && drawn.front()) {
        y0 = answer_number(context.rows, candidate.refs.front());
        if (y0) *y0 *= shown_answer.scales.front();
    }
    const std::string phrase = candidate_phrase(candidate);
    if (y0) {
        chart.marked = std::pair{v, *y0};
        chart.marked_text = entry_name(candidate.refs.front()) + " = " + plain_digits(*y0) + " at " + phrase + " = " + entered_number(v);
    }
    chart.x_label = candidate_axis_label(candidate);
    chart.y_label = y_axis_label(shown_answer.rows, candidate, chart.curves.size());
    chart.title = context.answer_text;
    chart.discrete = discrete;
    chart.x_log = candidate.log;
    chart.x_min = x_min;
    chart.x_max = x_max;

    // The text names the first ref while there is a curve to show, and the shading output when the
    // values are flat.
    const std::string shown = !candidate.refs.empty() && !flat ? axis_label(shown_answer.rows, candidate.refs.front())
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
    // Values that ran too long are kept in a list of their own and not among the points, so the
    // gap count misses them and they get their own sentence.
    const size_t slow = static_cast<size_t>(std::count_if(study.too_long().begin(), study.too_long().end(),
                                                          [&](double x) { return x >= x_min && x <= x_max; }));
    if (slow > 0) {
        draft.description += ' ' + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
                             " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
    }
    // The unit is read from the converted rows, because y0 is already scaled to them.
    if (y0) {
        draft.description += " Marked: your " + phrase + " = " + entered_number(v) + unit + " gives " +
                             entry_name(candidate.refs.front()) + " = " + plain_digits(*y0) +
                             unit_suffix(row_unit(shown_answer.rows, candidate.refs.front())) + ".";
    }
    if (shading) {
        std::string listed;
        for (const std::string& shade : shades) listed += (listed.empty() ? "" : ", ") + shade;
        // Points carry labels only when shade_output is set, so shading implies that it holds a
        // name.
        draft.description += " Shaded by " + lower_first_letter(output_label(context.rows, *candidate.shade_output)) + ": " +
                             listed + ".";
    }
    draft.body = line_chart(chart);
    return draft;
}

}  // namespace ov

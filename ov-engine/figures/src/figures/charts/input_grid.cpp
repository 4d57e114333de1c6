/*
 * Colours a plane of two inputs by the short answer each pair of values gives. The remaining
 * budget sets the side of the grid, then each pair is solved with the other inputs as entered, and
 * its answer becomes an index into a list of distinct labels. That index later picks the colour of
 * both the cell and its legend entry, so the two agree. The figure is given up when the budget is
 * too small, when there are too many or too few distinct labels, or when too few pairs have an
 * answer.
 */
#include "figures/charts/input_grid.h"

#include <algorithm>
#include <cmath>

#include "figures/charts/chart_axes.h"
#include "figures/charts/painters.h"
#include "figures/context/budgeted_answer.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

// These two are the squares of MIN_SIDE and MAX_SIDE, one evaluation for each cell, so the pairs
// must change together.
constexpr uint64_t MIN_GRID_EVALUATIONS = 25;
constexpr uint64_t MAX_GRID_EVALUATIONS = 121;
constexpr size_t MIN_SIDE = 5;
constexpr size_t MAX_SIDE = 11;
constexpr size_t MAX_LABELS = 4;
constexpr size_t MIN_CELLS = 8;

// i indexes the values of the first candidate (x) and j those of the second (y).
struct GridCell {
    size_t i = 0;
    size_t j = 0;
    size_t label = 0;  // position among the distinct labels
};

// The axis over the values with a 6% margin; a single value or an empty span is widened first.
Axis value_axis(const std::vector<double>& values, double pixel_from, double pixel_to) {
    // The values must be ascending and not empty, since only the ends are read. A single 5 is
    // widened to 4.5 to 5.5, and the margin then makes it 4.44 to 5.56.
    double f = values.front();
    double l = values.back();
    if (f >= l || !std::isfinite(l - f)) {
        const double w = f == 0 ? 1 : 0.1 * std::abs(f);
        f -= w;
        l += w;
    }
    const double margin = 0.06 * (l - f);
    return {f - margin, l + margin, pixel_from, pixel_to, false};
}

// The lower and upper cell edges of value i: halfway to its neighbours, mirrored at the ends.
std::pair<double, double> cell_edges(const std::vector<double>& values, size_t i) {
    // Neighbours compute the same shared edge, so cells meet without gaps even at uneven spacing:
    // for 10, 20, 40 the cells are 5 to 15, 15 to 30 and 30 to 50.
    const size_t n = values.size();
    const double v = values[i];
    if (n == 1) return {v, v};
    const double lower = i == 0 ? v - (values[1] - v) / 2 : (values[i - 1] + v) / 2;
    const double upper = i + 1 == n ? v + (v - values[i - 1]) / 2 : (v + values[i + 1]) / 2;
    return {lower, upper};
}

std::string cell_rect(const GridCell& cell, const std::vector<double>& pa, const std::vector<double>& pb, const Axis& x,
                      const Axis& y) {
    const auto [left_value, right_value] = cell_edges(pa, cell.i);
    const auto [bottom_value, top_value] = cell_edges(pb, cell.j);
    // The outer cells can reach past the axis margin: for 0, 1, 2, 3, 4 the last edge is 4.5 but
    // the axis ends at 4.24, so the cell is cut at the frame.
    const double left = std::max(axis_pixel(x, left_value), PLOT_LEFT);
    const double right = std::min(axis_pixel(x, right_value), PLOT_RIGHT);
    // The y axis runs from the bottom pixel up, so the larger value gives the smaller pixel.
    const double top = std::max(axis_pixel(y, top_value), PLOT_TOP);
    const double bottom = std::min(axis_pixel(y, bottom_value), PLOT_BOTTOM);
    // The negated comparisons also drop a cell whose edges are NaN.
    if (!(right - left > 0) || !(bottom - top > 0)) return {};
    return R"(<rect class=")" + std::string(bar_class(cell.label)) + R"(" x=")" + fixed1(left) + R"(" y=")" +
           fixed1(top) + R"(" width=")" + fixed1(right - left) + R"(" height=")" + fixed1(bottom - top) + R"("/>)";
}

}  // namespace

std::optional<size_t> input_grid_side(uint64_t left) {
    // Plans on 60% of what is left, but takes up to 25 evaluations outright so that a small budget
    // still reaches the smallest grid. With 100 left, 60 are planned and the side is 7; with 30
    // left, 25 give 5; with 24 left, the root falls to 4 and there is no grid.
    const uint64_t u = std::max(std::min(left, MIN_GRID_EVALUATIONS), left * 6 / 10);
    const auto j = static_cast<size_t>(std::sqrt(static_cast<double>(std::min(u, MAX_GRID_EVALUATIONS))));
    if (j < MIN_SIDE) return std::nullopt;
    return std::min(j, MAX_SIDE);
}

std::optional<FigureDraft> input_grid_figure(FigureBudget& budget, const FigureContext& context,
                                             const SweepCandidate& a, const SweepCandidate& b) {
    if (!a.shade_output) return std::nullopt;
    const std::optional<size_t> n = input_grid_side(evaluations_left(budget));
    if (!n) return std::nullopt;
    const std::vector<double> pa = pick_evenly(sweep_samples(a, *n - 1), *n);
    const std::vector<double> pb = pick_evenly(sweep_samples(b, *n - 1), *n);
    std::vector<std::string> labels;
    std::vector<GridCell> cells;
    for (size_t j = 0; j < pb.size(); ++j) {
        for (size_t i = 0; i < pa.size(); ++i) {
            const std::optional<std::vector<OutputRow>> rows =
                budgeted_rows(budget, inputs_with_value(inputs_with_value(context.entered, a, pa[i]), b, pb[j]));
            // A pair without rows or without a label leaves its place blank and does not end the
            // figure.
            if (!rows) continue;
            const std::optional<std::string> label = output_value_label(*rows, a.shade_output);
            if (!label) continue;
            auto found = std::find(labels.begin(), labels.end(), *label);
            if (found == labels.end()) {
                // A fifth distinct label ends the whole figure, even after many cells have been
                // solved.
                if (labels.size() == MAX_LABELS) return std::nullopt;
                labels.push_back(*label);
                // The push may reallocate the vector, so the iterator is taken anew before the
                // index is computed from it.
                found = labels.end() - 1;
            }
            cells.push_back({i, j, static_cast<size_t>(found - labels.begin())});
        }
    }
    // A single label would paint one flat colour. Having cells also proves that both value lists
    // are not empty, which value_axis relies on.
    if (labels.size() < 2 || cells.size() < MIN_CELLS) return std::nullopt;
    const Axis x = value_axis(pa, PLOT_LEFT, PLOT_RIGHT);
    const Axis y = value_axis(pb, PLOT_BOTTOM, PLOT_TOP);
    FigureDraft draft;
    for (const GridCell& cell : cells) draft.body += cell_rect(cell, pa, pb, x, y);
    // SVG paints later elements over earlier ones, so the axes and the ring must follow the cells
    // to stay visible.
    draw_axes(draft.body, x, y, candidate_axis_label(a), candidate_axis_label(b), context.answer_text);
    // The ring sits at the entered values themselves, not at the centre of the nearest cell.
    const std::string ring_x = fixed1(axis_pixel(x, a.value));
    const std::string ring_y = fixed1(axis_pixel(y, b.value));
    draft.body += R"(<circle class="ovp-k" cx=")" + ring_x + R"(" cy=")" + ring_y +
                  R"(" r="8"/><circle class="ovp-m" cx=")" + ring_x + R"(" cy=")" + ring_y + R"(" r="4"/>)";
    std::vector<LegendEntry> legend;
    for (size_t k = 0; k < labels.size(); ++k) legend.push_back({labels[k], bar_class(k)});
    draw_legend(draft.body, legend);
    // The name and the answer quoted in the description come from the rows for the inputs as
    // entered, not from a grid cell.
    const std::string label = row_label(find_row(context.rows, *a.shade_output), *a.shade_output);
    draft.title = label + " over " + candidate_phrase(a) + " and " + candidate_phrase(b);
    draft.description =
        label + " for " + std::to_string(cells.size()) + " " + std::to_string(pa.size()) + " x " +
        std::to_string(pb.size()) + " combinations of " + candidate_phrase(a) + " and " + candidate_phrase(b) +
        " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
        output_value_label(context.rows, a.shade_output).value_or("") + ". Blank cells admit no answer.";
    return draft;
}

}  // namespace ov

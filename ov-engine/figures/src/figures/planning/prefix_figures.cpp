#include "figures/planning/prefix_figures.h"

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "base/text/unicode_text.h"
#include "figures/charts/painters.h"
#include "figures/context/budgeted_answer.h"
#include "figures/svg/label_text.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

constexpr size_t MIN_PREFIX_CHARS = 3;
constexpr size_t MAX_PREFIX_CHARS = 400;
constexpr size_t MAX_SOURCES = 2;
constexpr size_t MAX_PLOT_POINTS = 40;
constexpr size_t MIN_PLOT_VALUES = 3;
constexpr size_t MIN_GRID_SIDE = 3;
constexpr size_t MAX_GRID_SIDE = 10;
constexpr size_t MIN_GRID_VALUES = 4;
constexpr size_t LABEL_CHARS = 6;

using TextSource = std::pair<std::string, std::string>;

bool is_prefix_character(char32_t c) { return c == U' ' || (c < 0x80 ? is_letter(c) : is_alphabetic(c)); }

std::string prefix(std::string_view text, size_t characters) { return truncate_chars(text, characters); }

std::optional<FigureDraft> prefix_plot(FigureBudget& budget, const FigureContext& context, const OutputRef& ref,
                                       const std::string& y_label, const TextSource& source) {
    const auto& [name, text] = source;
    const size_t n = character_count(text);
    const std::vector<size_t> lengths =
        spread_lengths(n, std::min<uint64_t>(evaluations_left(budget), MAX_PLOT_POINTS));
    std::vector<ChartPoint> points;
    std::vector<double> values;
    for (const size_t m : lengths) {
        const std::optional<double> v =
            m < n ? budgeted_number(budget, inputs_with_text(context.entered, name, prefix(text, m)), ref)
                  : answer_number(context.rows, ref);
        if (!v) {
            points.emplace_back();
            continue;
        }
        points.emplace_back(std::pair{static_cast<double>(m), *v});
        values.push_back(*v);
    }
    if (values.size() < MIN_PLOT_VALUES) return std::nullopt;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (std::max(std::abs(*hi), std::abs(*lo)) * 1e-12 >= *hi - *lo) return std::nullopt;
    const std::optional<double> own = answer_number(context.rows, ref);
    if (!own) return std::nullopt;
    LineChart chart;
    chart.curves = {{"", points}};
    chart.x_label = "Length of the prefix of " + name;
    chart.y_label = y_label;
    chart.marked = std::pair{static_cast<double>(n), *own};
    chart.marked_text = "your full input";
    chart.title = context.answer_text;
    chart.discrete = true;
    chart.x_min = 1;
    chart.x_max = static_cast<double>(n);
    const std::string bare = strip_parenthetical(y_label);
    FigureDraft draft;
    draft.body = line_chart(chart);
    draft.title = cut_text(bare, 50) + " for growing prefixes of " + name;
    draft.description = capitalize_first(bare) + " for the first 1, 2, ... letters of " + name +
                        "; the last point is your full input (" + entry_name(ref) + " = " + readable_number(*own, 4) +
                        ").";
    return draft;
}

std::optional<FigureDraft> prefix_grid(FigureBudget& budget, const FigureContext& context, const OutputRef& ref,
                                       const std::string& y_label, const TextSource& first, const TextSource& second) {
    const size_t side = static_cast<size_t>(std::sqrt(static_cast<double>(evaluations_left(budget))));
    if (side < MIN_GRID_SIDE) return std::nullopt;
    const size_t k = std::min(side, MAX_GRID_SIDE);
    const size_t p = character_count(first.second);
    const size_t q = character_count(second.second);
    const std::vector<size_t> a = spread_lengths(p, k);
    const std::vector<size_t> b = spread_lengths(q, k);
    std::vector<std::vector<double>> grid(a.size(), std::vector<double>(b.size(), NAN));
    size_t finite = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            const NamedInputs inputs =
                inputs_with_text(inputs_with_text(context.entered, first.first, prefix(first.second, a[i])),
                                 second.first, prefix(second.second, b[j]));
            const std::optional<double> v =
                a[i] == p && b[j] == q ? answer_number(context.rows, ref) : budgeted_number(budget, inputs, ref);
            if (!v) continue;
            grid[i][j] = *v;
            ++finite;
        }
    }
    if (finite < MIN_GRID_VALUES) return std::nullopt;
    const std::string bare = strip_parenthetical(y_label);
    FigureDraft draft;
    draft.body = heat_cells(grid, prefix_labels(a, first.second), prefix_labels(b, second.second), context.answer_text);
    draft.title = cut_text(bare, 50) + " for the prefixes of " + first.first + " and " + second.first;
    draft.description = "Each cell: " + lower_first_letter(bare) + " for the first letters of " + first.first +
                        " (row, its last letters shown) and of " + second.first +
                        " (column); the bottom-right cell is your full input.";
    return draft;
}

}  // namespace

std::vector<TextSource> prefix_text_inputs(const FigureContext& context) {
    std::vector<TextSource> sources;
    for (const auto& [name, value] : context.entered) {
        if (sources.size() == MAX_SOURCES) break;
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr || info->type != "text") continue;
        const std::optional<std::string> text = input_value_text(value);
        if (!text) continue;
        const std::u32string chars = decode_utf8(*text, MAX_PREFIX_CHARS + 1);
        if (chars.size() < MIN_PREFIX_CHARS || chars.size() > MAX_PREFIX_CHARS) continue;
        if (std::all_of(chars.begin(), chars.end(), is_prefix_character)) sources.emplace_back(name, *text);
    }
    return sources;
}

std::vector<std::string> prefix_labels(const std::vector<size_t>& lengths, std::string_view text) {
    std::vector<std::string> labels;
    for (const size_t m : lengths) labels.push_back(shorten_front(prefix(text, m), LABEL_CHARS));
    return labels;
}

std::optional<FigureDraft> prefix_figure(FigureBudget& budget, const FigureContext& context) {
    if (context.primary_refs.empty()) return std::nullopt;
    const OutputRef& ref = context.primary_refs.front();
    const std::vector<TextSource> sources = prefix_text_inputs(context);
    const std::string y_label = axis_label(context.rows, ref);
    if (sources.size() == 1) return prefix_plot(budget, context, ref, y_label, sources[0]);
    if (sources.size() == 2) return prefix_grid(budget, context, ref, y_label, sources[0], sources[1]);
    return std::nullopt;
}

}  // namespace ov

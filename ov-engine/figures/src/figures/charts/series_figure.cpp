/*
 * Turns the numeric lists among an answer's rows into one chart. The rows are first filtered into
 * cleaned lists of finite numbers. The first strictly increasing list that has suitable partners
 * of equal length becomes the x axis, and the partners are drawn against it as curves. Failing
 * that, the first list and its siblings are drawn entry by entry, as bars when short and as a line
 * chart when long. The lists point back into the context's rows, so those rows must stay in place
 * until the figure is built.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/lib/english_words.h"
#include "figures/charts/answer_bars.h"
#include "figures/charts/painters.h"
#include "figures/context/figure_rows.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

// Longer lists are skipped whole rather than cut.
constexpr size_t MAX_LIST = 400;
// Three curves at most also keeps the colours apart, since the painter classes repeat after four.
constexpr size_t MAX_PARTNERS = 3;
constexpr size_t MAX_BARS = 40;
constexpr size_t MAX_STEMMED_POINTS = 40;
constexpr size_t MAX_DOTTED_POINTS = 200;
constexpr size_t DESCRIBED_VALUES = 8;
constexpr std::array<const char*, 3> AXES{"x", "y", "z"};

// The row is borrowed from the vector given to number_lists, so changing that vector would leave
// the pointer dangling.
struct NumberList {
    const OutputRow* row;
    std::vector<double> values;
};

// A value is whole when cutting off its fraction changes nothing, so -2.0 passes and 2.5 does not.
bool is_whole_list(const NumberList& list) {
    return std::all_of(list.values.begin(), list.values.end(), [](double v) { return v - std::trunc(v) == 0; });
}

// Looks for a neighbouring pair that fails to rise, so 1, 2, 2 is rejected for its repeat. A list
// of fewer than two values passes, which is why the caller checks the length itself.
bool strictly_increasing(const std::vector<double>& values) {
    return std::adjacent_find(values.begin(), values.end(), [](double a, double b) { return a >= b; }) == values.end();
}

// An entry a billion times smaller than the list's largest is the float noise of a component that
// is zero ("-7.4e-12, 7.546, 0" of a velocity along y): it is drawn and described as 0.
std::vector<double> without_float_noise(std::vector<double> values) {
    // With a largest magnitude of 7.546 the threshold is 7.546e-9. In a list of zeros the
    // threshold is 0 and the strict comparison leaves it unchanged.
    double largest = 0;
    for (double v : values) largest = std::max(largest, std::abs(v));
    for (double& v : values)
        if (std::abs(v) < largest * 1e-9) v = 0;
    return values;
}

std::vector<NumberList> number_lists(const std::vector<OutputRow>& rows) {
    std::vector<NumberList> lists;
    for (const OutputRow& row : rows) {
        if (!row.value.is_array() || row.value.items().size() < 2 || row.value.items().size() > MAX_LIST) continue;
        // Cleaning happens here, before any test or drawing, so the order check, the chart and the
        // description all see the same values.
        if (std::optional<std::vector<double>> values = finite_numbers(row.value.items()))
            lists.push_back({&row, without_float_noise(std::move(*values))});
    }
    return lists;
}

// Counts the equal characters from the start of both names, or from their end when leading is
// false: "speed_a" and "speed_b" share 6 at the start and 0 at the end.
size_t shared_edge(std::string_view a, std::string_view b, bool leading) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && (leading ? a[n] == b[n] : a[a.size() - 1 - n] == b[b.size() - 1 - n])) ++n;
    return n;
}

// Three shared characters at either end are enough. Names of one or two characters could never
// reach that, so any two of them count as alike, such as "vx" and "vy".
bool names_alike(const std::string& a, const std::string& b) {
    return a == b || shared_edge(a, b, true) > 2 || shared_edge(a, b, false) > 2 || (a.size() < 3 && b.size() < 3);
}

// Expects first to be an element of lists, because it is recognised by address, and to stand at
// the front, so that the cap cannot be reached before it is added.
std::vector<const NumberList*> sibling_lists(const std::vector<NumberList>& lists, const NumberList& first) {
    std::vector<const NumberList*> siblings;
    for (const NumberList& list : lists) {
        if (siblings.size() >= MAX_PARTNERS) break;
        if (&list == &first ||
            (list.values.size() == first.values.size() && list.row->unit == first.row->unit &&
             is_whole_list(list) == is_whole_list(first) && names_alike(list.row->name, first.row->name))) {
            siblings.push_back(&list);
        }
    }
    return siblings;
}

// Equal ends are first spread apart so the axis has a width: 5 and 5 become 4.5 and 5.5, then the
// 6% margin gives 4.44 and 5.56. At 0 there is no magnitude to scale from, so 1 is used.
std::pair<double, double> chart_range(double lo, double hi) {
    if (lo >= hi || !std::isfinite(hi - lo)) {
        const double w = lo == 0 ? 1 : 0.1 * std::abs(lo);
        lo -= w;
        hi += w;
    }
    const double margin = 0.06 * (hi - lo);
    return {lo - margin, hi + margin};
}

FigureDraft pairing_chart(const FigureContext& context, const NumberList& x,
                          const std::vector<const NumberList*>& partners) {
    const auto [x_lo, x_hi] = chart_range(*std::min_element(x.values.begin(), x.values.end()),
                                          *std::max_element(x.values.begin(), x.values.end()));
    // Starting both bounds at 0 keeps zero inside the y range, where the stems begin. Values from
    // 2 to 10 give 0 to 10, then -0.6 to 10.6 with the margin.
    double y_min = 0;
    double y_max = 0;
    for (const NumberList* partner : partners) {
        y_min = std::min(y_min, *std::min_element(partner->values.begin(), partner->values.end()));
        y_max = std::max(y_max, *std::max_element(partner->values.begin(), partner->values.end()));
    }
    const auto [y_lo, y_hi] = chart_range(y_min, y_max);
    const Axis x_axis{x_lo, x_hi, PLOT_LEFT, PLOT_RIGHT, false};
    // The low end is paired with the bottom of the plot, as SVG's y coordinates grow downwards.
    const Axis y_axis{y_lo, y_hi, PLOT_BOTTOM, PLOT_TOP, false};
    const std::string x_label = axis_label(context.rows, {x.row->name, std::nullopt});
    std::vector<OutputRef> partner_refs;
    for (const NumberList* partner : partners) partner_refs.push_back({partner->row->name, std::nullopt});
    const std::string y_label = partners.size() == 1 ? axis_label(context.rows, partner_refs.front())
                                                     : shared_axis_label(context.rows, partner_refs);
    const size_t n = x.values.size();
    FigureDraft draft;
    draw_axes(draft.body, x_axis, y_axis, x_label, y_label, context.answer_text);
    std::vector<LegendEntry> legend;
    std::string names;
    for (size_t k = 0; k < partners.size(); ++k) {
        std::vector<ChartPoint> points;
        for (size_t i = 0; i < n; ++i) points.push_back(std::pair{x.values[i], partners[k]->values[i]});
        // The curve is appended before its stems and dots because SVG paints later elements on
        // top.
        draft.body += R"(<path class=")" + std::string(curve_class(k)) + R"(" d=")" +
                      polyline_path(points, x_axis, y_axis) + R"("/>)";
        const double zero = axis_pixel(y_axis, 0);
        for (size_t i = 0; i < std::min(n, MAX_DOTTED_POINTS); ++i) {
            const std::string px = fixed1(axis_pixel(x_axis, x.values[i]));
            const std::string py = fixed1(axis_pixel(y_axis, partners[k]->values[i]));
            // Stems run from the zero line to the point and are dropped for lists of more than 40
            // points.
            if (n <= MAX_STEMMED_POINTS) {
                draft.body += R"(<line class="ovp-g" x1=")" + px + R"(" y1=")" + fixed1(zero) + R"(" x2=")" + px +
                              R"(" y2=")" + py + R"("/>)";
            }
            draft.body += R"(<circle class=")" + std::string(dot_class(k)) + R"(" cx=")" + px + R"(" cy=")" + py +
                          R"(" r="3.5"/>)";
        }
        const std::string name = row_label(partners[k]->row, partners[k]->row->name);
        legend.push_back({name, dot_class(k)});
        names += (k > 0 ? " and " : "") + lower_first_letter(name);
    }
    if (partners.size() > 1) draw_legend(draft.body, legend);
    draft.title = strip_parenthetical(y_label) + " against " + lower_first_letter(strip_parenthetical(x_label));
    draft.description = "The computed " + names + " plotted against " +
                        lower_first_letter(row_label(x.row, x.row->name)) + " (" + std::to_string(n) +
                        " points, from your inputs).";
    return draft;
}

// Takes its texts from the first row that holds exactly n strings, matched by length alone, and
// otherwise numbers the entries from 1.
std::vector<std::string> entry_categories(const std::vector<OutputRow>& rows, size_t n) {
    for (const OutputRow& row : rows) {
        if (!row.value.is_array() || row.value.items().size() != n) continue;
        const auto& items = row.value.items();
        if (!std::all_of(items.begin(), items.end(), [](const JsonValue& v) { return v.is_string(); })) continue;
        std::vector<std::string> texts;
        for (const JsonValue& item : items) texts.push_back(cut_text(item.as_string(), 10));
        return texts;
    }
    std::vector<std::string> numbers;
    for (size_t i = 1; i <= n; ++i) numbers.push_back(std::to_string(i));
    return numbers;
}

// Needs at least one list, since the front one sets the length, the x label and the values quoted
// in the description.
FigureDraft entries_chart(const FigureContext& context, const std::vector<NumberList>& lists) {
    const std::vector<const NumberList*> series = sibling_lists(lists, lists.front());
    const NumberList& first = lists.front();
    const size_t n = first.values.size();
    std::vector<OutputRef> refs;
    for (const NumberList* list : series) refs.push_back({list->row->name, std::nullopt});
    const std::string y_label =
        series.size() == 1 ? axis_label(context.rows, refs.front()) : shared_axis_label(context.rows, refs);
    std::string names;
    for (const NumberList* list : series)
        names += (names.empty() ? "" : ", ") + lower_first_letter(row_label(list->row, list->row->name));
    // The x axis says what the entries are: the model's word for them, components, or items.
    const std::string x_label = is_space_vector(*first.row)  ? "Component"
                                : first.row->entries.empty() ? "Item"
                                                             : capitalize_first(first.row->entries);
    FigureDraft draft;
    if (n <= MAX_BARS) {
        std::vector<BarSeries> bars;
        for (const NumberList* list : series)
            bars.push_back({row_label(list->row, list->row->name), {list->values.begin(), list->values.end()}});
        // The entries of a vector in space are its components x, y and z.
        const bool components = is_space_vector(*first.row);
        // The iterator arithmetic on AXES relies on a space vector having no more than three
        // entries.
        draft.body = bar_chart(components ? std::vector<std::string>(AXES.begin(), AXES.begin() + static_cast<long>(n))
                                          : entry_categories(context.rows, n),
                               bars, {}, x_label, y_label, context.answer_text);
    } else {
        LineChart chart;
        for (const NumberList* list : series) {
            Curve curve{row_label(list->row, list->row->name), {}};
            // Positions count from 1, in step with the x_min and x_max set below.
            for (size_t i = 0; i < n; ++i)
                curve.points.push_back(std::pair{static_cast<double>(i + 1), list->values[i]});
            chart.curves.push_back(std::move(curve));
        }
        chart.x_label = x_label;
        chart.y_label = y_label;
        chart.title = context.answer_text;
        chart.discrete = true;
        chart.x_min = 1;
        chart.x_max = static_cast<double>(n);
        draft.body = line_chart(chart);
    }
    draft.title = series.size() == 1 ? computed_title(strip_parenthetical(y_label)) : "The computed " + names;
    std::string shown;
    // Quotes the first list only: with 12 entries, eight are written out, followed by "and 4
    // more".
    for (size_t i = 0; i < std::min(n, DESCRIBED_VALUES); ++i)
        shown += (i > 0 ? ", " : "") + shown_number(first.values[i]);
    draft.description =
        "Every value of " + lower_first_letter(names) + " as computed for your inputs (" +
        counted(n, "value", "values") +
        (series.size() > 1 ? ", " + lower_first_letter(row_label(first.row, first.row->name)) + " first" : "") + ": " +
        shown + (n > DESCRIBED_VALUES ? " and " + std::to_string(n - DESCRIBED_VALUES) + " more" : "") + ").";
    return draft;
}

}  // namespace

std::optional<FigureDraft> series_figure(const FigureContext& context) {
    const std::vector<NumberList> lists = number_lists(context.rows);
    if (lists.empty()) return std::nullopt;
    for (const NumberList& x : lists) {
        // An x axis needs at least four rising values; shorter lists are left to entries_chart.
        if (x.values.size() <= 3 || !strictly_increasing(x.values)) continue;
        std::vector<const NumberList*> partners;
        for (const NumberList& y : lists) {
            // The name test keeps x from being its own partner. Lists of whole numbers are refused
            // as y, though one such as 1, 2, 3, 4 may still serve as x.
            if (partners.size() < MAX_PARTNERS && y.row->name != x.row->name && y.values.size() == x.values.size() &&
                !is_whole_list(y)) {
                partners.push_back(&y);
            }
        }
        // Without a partner the search moves on to the next rising list, so row order decides
        // between several candidates.
        if (!partners.empty()) return pairing_chart(context, x, partners);
    }
    return entries_chart(context, lists);
}

}  // namespace ov

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "figures/charts/painters.h"
#include "figures/charts/value_range.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

constexpr size_t LABELLED_CATEGORIES = 14;
constexpr size_t MAX_VALUE_TEXTS = 16;
// The least room between two category labels.
constexpr double CATEGORY_GAP = 8;
constexpr size_t FEW_CATEGORIES = 8;
constexpr size_t MANY_CATEGORIES_LENGTH = 6;

std::string value_text(double v) { return readable_number(v, 4); }

// Value texts are written over the bars only when each fits the width its bar has.
bool value_texts_fit(const std::vector<BarSeries>& series, double room) {
    for (const BarSeries& one : series) {
        for (const std::optional<double>& v : one.values) {
            if (v && std::isfinite(*v) && text_width(value_text(*v), BAR_TEXT_STYLE) > room) return false;
        }
    }
    return true;
}

// The y axis of the bars: logarithmic over a wide positive range, else linear through zero.
Axis bar_axis(double min, double max) {
    if (min > 0 && max / min > 10000) return {min / 1.3, max * 1.3, PLOT_BOTTOM, PLOT_TOP, true};
    const ValueRange range = padded_range(std::min(min, 0.0), std::max(max, 0.0));
    return {range.lo, range.hi, PLOT_BOTTOM, PLOT_TOP, false};
}

// The least and greatest finite value of all series; none without a finite value.
std::optional<ValueRange> finite_extent(const std::vector<BarSeries>& series) {
    double min = INFINITY;
    double max = -INFINITY;
    for (const BarSeries& one : series) {
        for (const std::optional<double>& v : one.values) {
            if (!v || !std::isfinite(*v)) continue;
            min = std::min(min, *v);
            max = std::max(max, *v);
        }
    }
    if (min > max) return std::nullopt;
    return ValueRange{min, max};
}

// Where the bars and the category labels go.
struct BarLayout {
    size_t per_slot = 1;  // bars side by side in one category
    double slot = 0;      // the width of one category
    double bar_width = 0;
    double baseline = 0;              // the pixel the bars grow from
    std::vector<std::string> labels;  // each category's label as written
    size_t stride = 1;                // every stride-th category is labelled
    double label_room = 0;
    bool value_texts = false;
};

BarLayout bar_layout(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                     const Axis& axis) {
    BarLayout layout;
    const size_t n = categories.size();
    layout.per_slot = std::max<size_t>(series.size(), 1);
    const double k = static_cast<double>(layout.per_slot);
    layout.slot = PLOT_WIDTH / static_cast<double>(n);
    layout.bar_width = std::min(0.78 * layout.slot / k, 60.0);
    layout.baseline = axis.log ? PLOT_BOTTOM : axis_pixel(axis, 0);
    // A few categories keep their whole names where their slots hold them ("prandtl-glauert");
    // many are cut short, since every other one would otherwise go unlabelled.
    double widest = 0;
    const bool few = n <= FEW_CATEGORIES;
    for (const std::string& category : categories) {
        layout.labels.push_back(few ? category : cut_text(category, MANY_CATEGORIES_LENGTH));
        const double width = text_width(layout.labels.back(), TICK_STYLE);
        widest = std::max(widest, few ? std::min(width, layout.slot - CATEGORY_GAP) : width);
    }
    // Every stride-th category is labelled, so that the labels keep a gap between them.
    layout.stride = std::max({size_t{1}, (n + LABELLED_CATEGORIES - 1) / LABELLED_CATEGORIES,
                              static_cast<size_t>(std::ceil((widest + CATEGORY_GAP) / layout.slot))});
    layout.label_room = layout.slot * static_cast<double>(layout.stride) - CATEGORY_GAP;
    layout.value_texts = n * layout.per_slot <= MAX_VALUE_TEXTS && value_texts_fit(series, layout.slot / k);
    return layout;
}

// One bar from its left edge `x`, with its value text over it when the layout writes them.
void draw_bar(std::string& out, const BarLayout& layout, const Axis& axis, double x, double v, std::string_view css) {
    const double y = axis_pixel(axis, v);
    const double top = std::min(y, layout.baseline);
    const double height = std::abs(y - layout.baseline);
    out += R"(<rect class=")" + std::string(css) + R"(" x=")" + fixed1(x) + R"(" y=")" + fixed1(top) + R"(" width=")" +
           fixed1(std::max(layout.bar_width - 1, 1.0)) + R"(" height=")" + fixed1(std::max(height, 0.5)) + R"("/>)";
    if (layout.value_texts) {
        const double text_y = std::max(!axis.log && v < 0 ? top + height + 13 : top - 4, 55.0);
        out += R"(<text class="ovp-bt" x=")" + fixed1(x + layout.bar_width / 2) + R"(" y=")" + fixed1(text_y) +
               R"(" text-anchor="middle">)" + xml_escape(value_text(v)) + "</text>";
    }
}

}  // namespace

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_label, std::string_view y_label,
                      std::string_view title) {
    const std::optional<ValueRange> extent = finite_extent(series);
    if (categories.empty() || !extent) return {};
    const Axis axis = bar_axis(extent->lo, extent->hi);
    std::string out;
    draw_axes(out, std::nullopt, axis, x_label, y_label, title);
    const BarLayout layout = bar_layout(categories, series, axis);
    const bool highlighting = series.size() == 1 && !highlighted.empty();
    for (size_t i = 0; i < categories.size(); ++i) {
        const double centre = PLOT_LEFT + (static_cast<double>(i) + 0.5) * layout.slot;
        for (size_t j = 0; j < series.size(); ++j) {
            const std::vector<std::optional<double>>& values = series[j].values;
            if (i >= values.size() || !values[i] || !std::isfinite(*values[i]) || (axis.log && *values[i] <= 0))
                continue;
            const double x = centre - static_cast<double>(layout.per_slot) * layout.bar_width / 2 +
                             static_cast<double>(j) * layout.bar_width;
            const std::string_view css =
                highlighting
                    ? (std::find(highlighted.begin(), highlighted.end(), i) != highlighted.end() ? "ovp-b" : "ovp-b4")
                    : bar_class(j);
            draw_bar(out, layout, axis, x, *values[i], css);
        }
        if (i % layout.stride == 0) {
            out += R"(<text class="ovp-t" x=")" + fixed1(centre) + R"(" y="298" text-anchor="middle">)" +
                   xml_escape(fit_text(layout.labels[i], TICK_STYLE, layout.label_room)) + "</text>";
        }
    }
    if (series.size() > 1) {
        std::vector<LegendEntry> legend;
        for (size_t j = 0; j < series.size(); ++j) legend.push_back({series[j].name, bar_class(j)});
        draw_legend(out, legend);
    }
    return out;
}

std::string bar_chart_one_series(const std::vector<std::string>& categories, const BarSeries& series,
                                 std::optional<size_t> highlight, std::string_view x_label, std::string_view y_label,
                                 std::string_view title) {
    std::vector<size_t> highlighted;
    if (highlight) highlighted.push_back(*highlight);
    return bar_chart(categories, {series}, highlighted, x_label, y_label, title);
}

}  // namespace ov

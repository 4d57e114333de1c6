#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "figures/charts/painters.h"
#include "figures/charts/value_range.h"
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

std::string value_text(double v) { return format_significant(v, 4); }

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

}  // namespace

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_label, std::string_view y_label,
                      std::string_view title) {
    double min = INFINITY;
    double max = -INFINITY;
    bool any_value = false;
    for (const BarSeries& one : series) {
        for (const std::optional<double>& v : one.values) {
            if (!v) continue;
            any_value = true;
            if (!std::isfinite(*v)) continue;
            min = std::min(min, *v);
            max = std::max(max, *v);
        }
    }
    if (categories.empty() || !any_value || min > max) return {};
    const Axis axis = bar_axis(min, max);
    std::string out;
    draw_axes(out, std::nullopt, axis, x_label, y_label, title);

    const size_t n = categories.size();
    const size_t k = std::max<size_t>(series.size(), 1);
    const double slot = PLOT_WIDTH / static_cast<double>(n);
    const double bar_width = std::min(0.78 * slot / static_cast<double>(k), 60.0);
    const double baseline = axis.log ? PLOT_BOTTOM : axis_pixel(axis, 0);
    // A few categories keep their whole names where their slots hold them ("prandtl-glauert");
    // many are cut short, since every other one would otherwise go unlabelled.
    std::vector<std::string> labels;
    double widest = 0;
    const bool few = n <= FEW_CATEGORIES;
    for (const std::string& category : categories) {
        labels.push_back(few ? category : cut_text(category, MANY_CATEGORIES_LENGTH));
        const double width = text_width(labels.back(), TICK_STYLE);
        widest = std::max(widest, few ? std::min(width, slot - CATEGORY_GAP) : width);
    }
    // Every stride-th category is labelled, so that the labels keep a gap between them.
    const size_t stride = std::max({size_t{1}, (n + LABELLED_CATEGORIES - 1) / LABELLED_CATEGORIES,
                                    static_cast<size_t>(std::ceil((widest + CATEGORY_GAP) / slot))});
    const double label_room = slot * static_cast<double>(stride) - CATEGORY_GAP;
    const bool value_texts = n * k <= MAX_VALUE_TEXTS && value_texts_fit(series, slot / static_cast<double>(k));
    const bool highlighting = series.size() == 1 && !highlighted.empty();
    for (size_t i = 0; i < n; ++i) {
        const double centre = PLOT_LEFT + (static_cast<double>(i) + 0.5) * slot;
        for (size_t j = 0; j < series.size(); ++j) {
            const std::vector<std::optional<double>>& values = series[j].values;
            if (i >= values.size() || !values[i] || !std::isfinite(*values[i]) || (axis.log && *values[i] <= 0)) continue;
            const double v = *values[i];
            const double x = centre - static_cast<double>(k) * bar_width / 2 + static_cast<double>(j) * bar_width;
            const double y = axis_pixel(axis, v);
            const double top = std::min(y, baseline);
            const double height = std::abs(y - baseline);
            const std::string_view css =
                highlighting ? (std::find(highlighted.begin(), highlighted.end(), i) != highlighted.end() ? "ovp-b" : "ovp-b4")
                             : bar_class(j);
            out += R"(<rect class=")" + std::string(css) + R"(" x=")" + fixed1(x) + R"(" y=")" + fixed1(top) +
                   R"(" width=")" + fixed1(std::max(bar_width - 1, 1.0)) + R"(" height=")" + fixed1(std::max(height, 0.5)) +
                   R"("/>)";
            if (value_texts) {
                const double text_y = std::max(!axis.log && v < 0 ? top + height + 13 : top - 4, 55.0);
                out += R"(<text class="ovp-bt" x=")" + fixed1(x + bar_width / 2) + R"(" y=")" + fixed1(text_y) +
                       R"(" text-anchor="middle">)" + xml_escape(value_text(v)) + "</text>";
            }
        }
        if (i % stride == 0) {
            out += R"(<text class="ovp-t" x=")" + fixed1(centre) + R"(" y="298" text-anchor="middle">)" +
                   xml_escape(fit_text(labels[i], TICK_STYLE, label_room)) + "</text>";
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

#include "figures/chart_axes.h"

#include <climits>
#include <cmath>

#include "lib/unicode_text.h"
#include "figures/svg_text.h"
#include "num/float_text.h"

namespace ov {
namespace {

constexpr size_t MAX_LINEAR_TICKS = 12;
constexpr size_t MAX_LEGEND_ENTRIES = 4;
// A sign change whose pixel jump exceeds 0.6 of the frame height is taken for a pole.
constexpr double POLE_JUMP_PIXELS = 0.6 * PLOT_HEIGHT;

int saturating_int(double x) {
    if (std::isnan(x)) return 0;
    if (x >= INT_MAX) return INT_MAX;
    if (x <= INT_MIN) return INT_MIN;
    return static_cast<int>(x);
}

double power_of_ten(int exponent) {
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent < 0 ? 1 / power : power;
}

std::vector<double> linear_ticks(const Axis& axis) {
    const double span = axis.max - axis.min;
    if (!(span > 0) || !std::isfinite(span)) return {axis.min};
    const double raw = span / 5;
    const double e = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / e;
    const double step = e * (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10);
    const double eps = 1e-9 * step;
    const double limit = axis.max + eps;
    std::vector<double> ticks;
    for (double t = std::ceil(axis.min / step) * step; t <= limit && ticks.size() < MAX_LINEAR_TICKS; t += step) {
        ticks.push_back(std::abs(t) < eps ? 0.0 : t);
    }
    return ticks;
}

std::vector<double> log_ticks(const Axis& axis) {
    const int lo = saturating_int(std::ceil(std::log10(axis.min)));
    const int hi = saturating_int(std::floor(std::log10(axis.max)));
    if (hi < lo) return {std::sqrt(axis.max / axis.min) * axis.min};
    const long long count = static_cast<long long>(hi) - lo + 1;
    const long long n = count >= 2 ? count : 1;
    const long long stride = std::max(1LL, (n + 5) / 6);
    std::vector<double> ticks;
    for (long long exponent = lo; exponent <= hi; exponent += stride) {
        ticks.push_back(power_of_ten(static_cast<int>(exponent)));
    }
    return ticks;
}

std::string tick_label(double t) { return xml_escape(format_significant(t, 4)); }

}  // namespace

double axis_pixel(const Axis& axis, double v) {
    const double t = axis.log ? (std::log10(v) - std::log10(axis.min)) / (std::log10(axis.max) - std::log10(axis.min))
                              : (v - axis.min) / (axis.max - axis.min);
    return t * (axis.pixel_to - axis.pixel_from) + axis.pixel_from;
}

std::vector<double> nice_ticks(const Axis& axis) { return axis.log ? log_ticks(axis) : linear_ticks(axis); }

std::string polyline_path(const std::vector<ChartPoint>& points, const Axis& x_axis, const Axis& y_axis) {
    std::string path;
    bool pen = false;
    bool have_previous = false;
    double previous_y = 0;
    double previous_pixel_y = 0;
    for (const ChartPoint& point : points) {
        const bool drawable = point && !(x_axis.log && point->first <= 0) && !(y_axis.log && point->second <= 0);
        const double x_pixel = drawable ? axis_pixel(x_axis, point->first) : NAN;
        const double y_pixel = drawable ? axis_pixel(y_axis, point->second) : NAN;
        if (!std::isfinite(x_pixel) || !std::isfinite(y_pixel)) {
            pen = false;
            continue;
        }
        const double y = point->second;
        const bool jump = have_previous && previous_y * y < 0 && std::abs(y_pixel - previous_pixel_y) > POLE_JUMP_PIXELS;
        path += (pen && !jump) ? "L" : "M";
        path += fixed1(x_pixel) + "," + fixed1(y_pixel) + " ";
        pen = true;
        have_previous = true;
        previous_y = y;
        previous_pixel_y = y_pixel;
    }
    if (!path.empty()) path.pop_back();
    return path;
}

void draw_axes(std::string& out, const std::optional<Axis>& x_axis, const std::optional<Axis>& y_axis,
               std::string_view x_label, std::string_view y_label, std::string_view title) {
    if (x_axis) {
        for (const double t : nice_ticks(*x_axis)) {
            // A tick without a finite pixel (a power of ten that underflowed to 0) is left out.
            const double x_pixel = axis_pixel(*x_axis, t);
            if (!std::isfinite(x_pixel)) continue;
            const std::string x = fixed1(x_pixel);
            out += R"(<line class="ovp-g" x1=")" + x + R"(" y1="44" x2=")" + x + R"(" y2="278"/><text class="ovp-t" x=")" +
                   x + R"(" y="298" text-anchor="middle">)" + tick_label(t) + "</text>";
        }
    }
    if (y_axis) {
        for (const double t : nice_ticks(*y_axis)) {
            const double y = axis_pixel(*y_axis, t);
            if (!std::isfinite(y)) continue;
            out += R"(<line class="ovp-g" x1="96" y1=")" + fixed1(y) + R"(" x2="504" y2=")" + fixed1(y) +
                   R"("/><text class="ovp-t" x="90" y=")" + fixed1(y + 5) + R"(" text-anchor="end">)" + tick_label(t) +
                   "</text>";
        }
    }
    out += R"(<rect class="ovp-f" x="96" y="44" width="408" height="234"/>)";
    if (!x_label.empty()) {
        out += R"(<text class="ovp-l" x="300.0" y="326" text-anchor="middle">)" + xml_escape(cut_text(x_label, 62)) +
               "</text>";
    }
    if (!y_label.empty()) {
        out += R"svg(<text class="ovp-l" transform="translate(16,161.0) rotate(-90)" text-anchor="middle">)svg" +
               xml_escape(cut_text(y_label, 34)) + "</text>";
    }
    draw_title(out, title);
}

void draw_title(std::string& out, std::string_view title) {
    if (title.empty()) return;
    out += R"(<text class="ovp-mt" x="96" y="20">)" + xml_escape(title) + "</text>";
}

void draw_legend(std::string& out, const std::vector<LegendEntry>& entries) {
    size_t drawn = 0;
    double x = PLOT_RIGHT;
    for (auto entry = entries.rbegin(); entry != entries.rend() && drawn < MAX_LEGEND_ENTRIES; ++entry) {
        if (entry->name.empty()) continue;
        const std::string name = cut_text(entry->name, 22);
        x -= 7.0 * static_cast<double>(character_count(name)) + 22;
        out += R"(<rect class=")" + std::string(entry->css_class) + R"(" x=")" + fixed1(x) +
               R"(" y="28" width="12" height="10"/><text class="ovp-lt" x=")" + fixed1(x + 16) + R"(" y="37">)" +
               xml_escape(name) + "</text>";
        ++drawn;
    }
}

}  // namespace ov

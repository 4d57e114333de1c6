#include <algorithm>
#include <cmath>

#include "figures/charts/marked_text.h"
#include "figures/charts/painters.h"
#include "figures/charts/value_range.h"
#include "figures/svg/svg_text.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

constexpr size_t DOTS_BELOW_POINTS = 13;
constexpr size_t MAX_DOTS = 64;
constexpr size_t MAX_BANDS_IN_LEGEND = 4;
// Curves closer than this everywhere cannot be told apart: one is drawn for both.
constexpr double COINCIDENT_PIXELS = 0.5;
// A marked text too wide for the frame is drawn down to this size before it is cut.
constexpr double SMALLEST_MARKED_SIZE = 11;
// A marked answer this close to the bottom of a linear axis (a share of its span) lies flat on it.
constexpr double MARKED_FLAT = 0.03;

Axis x_axis_of(const LineChart& chart) {
    double lo = chart.x_min;
    double hi = chart.x_max;
    const bool degenerate = lo == hi || chart.discrete;
    if (chart.x_log && 0 < lo && lo < hi) {
        if (degenerate) {
            lo /= 1.3;
            hi *= 1.3;
        }
        return {lo, hi, PLOT_LEFT, PLOT_RIGHT, true};
    }
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double pad = lo == 0 ? 1 : 0.1 * std::abs(lo);
        lo -= pad;
        hi += pad;
    }
    if (degenerate) {
        const double margin = 0.06 * (hi - lo);
        lo -= margin;
        hi += margin;
    }
    return {lo, hi, PLOT_LEFT, PLOT_RIGHT, false};
}

// The y values of every present point, then the marked point's.
std::vector<double> y_values(const LineChart& chart) {
    std::vector<double> values;
    for (const Curve& curve : chart.curves) {
        for (const ChartPoint& point : curve.points) {
            if (point) values.push_back(point->second);
        }
    }
    if (chart.marked) values.push_back(chart.marked->second);
    return values;
}

// Whether a curve's own values span a decade or more: one that stays within it is read linearly.
bool spans_decades(const Curve& curve) {
    double lo = INFINITY;
    double hi = 0;
    for (const ChartPoint& point : curve.points) {
        if (!point || !std::isfinite(point->second)) continue;
        lo = std::min(lo, point->second);
        hi = std::max(hi, point->second);
    }
    return lo > 0 && hi / lo >= 10;
}

// A logarithmic y axis for positive values that span three decades, or two where the marked answer
// would lie flat on the bottom of a linear axis; never for a quantity read linearly (an angle), and
// never when one of several curves keeps within a decade: a value that reaches zero (a climb rate
// at the power where it vanishes) is shown at zero, beside its neighbours, on a linear axis.
bool wants_log_y(const LineChart& chart, double lo, double hi) {
    if (chart.y_linear || !(lo > 0)) return false;
    if (chart.curves.size() > 1 && !std::all_of(chart.curves.begin(), chart.curves.end(), spans_decades)) return false;
    if (hi / lo > 1000) return true;
    const bool marked_low = chart.marked && (chart.marked->second - lo) < MARKED_FLAT * (hi - lo);
    return marked_low && hi / lo > 100;
}

// A y range that keeps the bulk of the data when a few values lie far outside it.
std::optional<Axis> y_axis_of(const LineChart& chart) {
    const std::vector<double> values = y_values(chart);
    if (values.empty()) return std::nullopt;
    double lo = INFINITY;
    double hi = -INFINITY;
    // Infinite values, like NaN, have no place on an axis.
    for (const double v : values) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo > hi) return std::nullopt;
    if (wants_log_y(chart, lo, hi)) return Axis{lo / 1.3, hi * 1.3, PLOT_BOTTOM, PLOT_TOP, true};
    if (values.size() >= 10) {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end(),
                  [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
        const double q1 = sorted[values.size() / 10];
        const double q9 = sorted[9 * values.size() / 10];
        if (q9 > q1 && hi - lo > 8 * (q9 - q1)) {
            const double d = q9 - q1;
            const double min = lo;
            const double max = hi;
            lo = std::max(min, q1 - d);
            hi = std::min(max, q9 + d);
            if (chart.marked && !std::isnan(chart.marked->second)) {
                lo = std::min(lo, chart.marked->second);
                hi = std::max(hi, chart.marked->second);
            }
        }
    }
    const ValueRange range = padded_range(lo, hi);
    return Axis{range.lo, range.hi, PLOT_BOTTOM, PLOT_TOP, false};
}

void draw_bands(std::string& out, const std::vector<BandSample>& bands, const Axis& x_axis) {
    std::vector<std::string> labels;
    for (size_t i = 0; i < bands.size(); ++i) {
        if (!bands[i].label) continue;
        size_t end = i;
        while (end + 1 < bands.size() && bands[end + 1].label == bands[i].label) ++end;
        const auto known = std::find(labels.begin(), labels.end(), *bands[i].label);
        const size_t index = static_cast<size_t>(known - labels.begin());
        if (known == labels.end()) labels.push_back(*bands[i].label);
        const double left_x = i == 0 ? bands[i].x : (bands[i - 1].x + bands[i].x) / 2;
        const double right_x = end + 1 == bands.size() ? bands[end].x : (bands[end].x + bands[end + 1].x) / 2;
        const double left = std::max(axis_pixel(x_axis, left_x), PLOT_LEFT);
        const double right = std::min(axis_pixel(x_axis, right_x), PLOT_RIGHT);
        if (left < right) {
            out += R"(<rect class=")" + std::string(band_class(index)) + R"(" x=")" + fixed1(left) +
                   R"(" y="44" width=")" + fixed1(right - left) + R"(" height="234"/>)";
        }
        i = end;
    }
    const size_t shown = std::min(MAX_BANDS_IN_LEGEND, labels.size());
    for (size_t k = 0; k < shown; ++k) {
        const double y = 270.0 - 16.0 * static_cast<double>(shown - 1) + 16.0 * static_cast<double>(k);
        out += R"(<rect class=")" + std::string(band_class(k)) + R"(" x="104" y=")" + fixed1(y - 9) +
               R"(" width="12" height="10"/><text class="ovp-lt" x="120" y=")" + fixed1(y) + R"(">)" +
               xml_escape(cut_text(labels[k], 40)) + "</text>";
    }
}

// Whether two curves draw the same stroke: equal gaps and pixels no further apart than half a pixel.
bool coincide(const Curve& a, const Curve& b, const Axis& x_axis, const Axis& y_axis) {
    if (a.points.size() != b.points.size()) return false;
    for (size_t i = 0; i < a.points.size(); ++i) {
        const ChartPoint& p = a.points[i];
        const ChartPoint& q = b.points[i];
        if (p.has_value() != q.has_value()) return false;
        if (!p) continue;
        if (std::abs(axis_pixel(x_axis, p->first) - axis_pixel(x_axis, q->first)) > COINCIDENT_PIXELS) return false;
        if (!(std::abs(axis_pixel(y_axis, p->second) - axis_pixel(y_axis, q->second)) <= COINCIDENT_PIXELS))
            return false;
    }
    return true;
}

// One curve to draw: the first of the curves it stands for, named after all of them
// ("V_stall = EAS_stall"), so that a curve hidden under another is not listed as if seen.
struct DrawnCurve {
    size_t index;
    std::string name;
};

std::vector<DrawnCurve> drawn_curves(const std::vector<Curve>& curves, const Axis& x_axis, const Axis& y_axis) {
    std::vector<DrawnCurve> drawn;
    for (size_t c = 0; c < curves.size(); ++c) {
        const auto same = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnCurve& d) {
            return coincide(curves[d.index], curves[c], x_axis, y_axis);
        });
        if (same == drawn.end()) {
            drawn.push_back({c, curves[c].name});
        } else if (!curves[c].name.empty()) {
            same->name += (same->name.empty() ? "" : " = ") + curves[c].name;
        }
    }
    return drawn;
}

void draw_curves(std::string& out, const LineChart& chart, const std::vector<DrawnCurve>& drawn, const Axis& x_axis,
                 const Axis& y_axis) {
    for (const DrawnCurve& one : drawn) {
        const size_t c = one.index;
        const Curve& curve = chart.curves[c];
        const std::string path = polyline_path(curve.points, x_axis, y_axis);
        if (!path.empty()) out += R"(<path class=")" + std::string(curve_class(c)) + R"(" d=")" + path + R"("/>)";
        const size_t present = static_cast<size_t>(
            std::count_if(curve.points.begin(), curve.points.end(), [](const ChartPoint& p) { return p.has_value(); }));
        if (!chart.discrete && present >= DOTS_BELOW_POINTS) continue;
        size_t dots = 0;
        for (const ChartPoint& point : curve.points) {
            if (!point) continue;
            if (dots++ == MAX_DOTS) break;
            if ((y_axis.log && point->second <= 0) || (x_axis.log && point->first <= 0)) continue;
            out += R"(<circle class=")" + std::string(dot_class(c)) + R"(" cx=")" +
                   fixed1(axis_pixel(x_axis, point->first)) + R"(" cy=")" + fixed1(axis_pixel(y_axis, point->second)) +
                   R"(" r="3"/>)";
        }
    }
}

// The marked text's lines and their size: one line where the whole fits the frame, else a line
// for each of its parts (the value, and where it lies), in a smaller face where a part is still
// too wide, and cut only below the smallest.
struct MarkedLines {
    std::vector<std::string> lines;
    TextStyle style = TITLE_STYLE;
};

MarkedLines marked_text_lines(const std::string& text) {
    const double room = PLOT_WIDTH - 4;
    const size_t turn = text.find('\n');
    const std::string whole = turn == std::string::npos ? text : text.substr(0, turn) + " " + text.substr(turn + 1);
    if (text_width(whole, TITLE_STYLE) <= room) return {{whole}};
    MarkedLines marked{turn == std::string::npos
                           ? std::vector<std::string>{text}
                           : std::vector<std::string>{text.substr(0, turn), text.substr(turn + 1)}};
    double widest = 0;
    for (const std::string& line : marked.lines) widest = std::max(widest, text_width(line, TITLE_STYLE));
    if (widest > room) marked.style.size = std::max(SMALLEST_MARKED_SIZE, TITLE_STYLE.size * room / widest);
    for (std::string& line : marked.lines) line = fit_text(line, marked.style, room);
    return marked;
}

double widest_line(const MarkedLines& marked) {
    double width = 0;
    for (const std::string& line : marked.lines) width = std::max(width, text_width(line, marked.style));
    return width;
}

void draw_marked_point(std::string& out, const LineChart& chart, const std::vector<DrawnCurve>& drawn,
                       const Axis& x_axis, const Axis& y_axis) {
    const double x = axis_pixel(x_axis, chart.marked->first);
    const double y = axis_pixel(y_axis, chart.marked->second);
    std::vector<PixelRun> runs;
    for (const DrawnCurve& one : drawn) {
        for (PixelRun& run : polyline_pixels(chart.curves[one.index].points, x_axis, y_axis))
            runs.push_back(std::move(run));
    }
    MarkedLines marked = marked_text_lines(chart.marked_text);
    MarkedTextPlace place = place_marked_text(x, y, widest_line(marked), marked.lines.size(), runs);
    // Where no place keeps the curves out of both lines, the value alone is written: the marker
    // and the x axis tell where it lies.
    if (place.halo && marked.lines.size() > 1) {
        marked.lines.resize(1);
        place = place_marked_text(x, y, widest_line(marked), 1, runs);
    }
    out += R"(<circle class="ovp-m" cx=")" + fixed1(x) + R"(" cy=")" + fixed1(y) + R"(" r="6"/>)";
    const std::string size =
        marked.style.size < TITLE_STYLE.size ? R"(" style="font-size:)" + fixed1(marked.style.size) + "px" : "";
    for (size_t i = 0; i < marked.lines.size(); ++i) {
        const double baseline = place.baseline + MARKED_LINE_STEP * static_cast<double>(i);
        out += R"(<text class=")" + std::string(place.halo ? "ovp-ah" : "ovp-at") + size + R"(" x=")" +
               fixed1(place.x) + R"(" y=")" + fixed1(baseline) + R"(" text-anchor="start">)" +
               xml_escape(marked.lines[i]) + "</text>";
    }
}

}  // namespace

std::string line_chart(const LineChart& chart) {
    const Axis x_axis = x_axis_of(chart);
    const std::optional<Axis> y_axis = y_axis_of(chart);
    std::string out;
    if (!chart.bands.empty()) draw_bands(out, chart.bands, x_axis);
    draw_axes(out, x_axis, y_axis, chart.x_label, chart.y_label, chart.title);
    if (!y_axis) return out;
    const std::vector<DrawnCurve> drawn = drawn_curves(chart.curves, x_axis, *y_axis);
    out +=
        R"svg(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath><g clip-path="url(#CLIPID)">)svg";
    draw_curves(out, chart, drawn, x_axis, *y_axis);
    out += "</g>";
    if (chart.curves.size() > 1) {
        // Swatches in the curves' own full colour, as bright as the strokes they name.
        std::vector<LegendEntry> legend;
        for (const DrawnCurve& one : drawn) legend.push_back({one.name, dot_class(one.index)});
        draw_legend(out, legend);
    }
    if (chart.marked && !(y_axis->log && chart.marked->second <= 0))
        draw_marked_point(out, chart, drawn, x_axis, *y_axis);
    return out;
}

}  // namespace ov

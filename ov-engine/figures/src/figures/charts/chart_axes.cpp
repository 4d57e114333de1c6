/*
 * Maps values to pixels and writes the SVG around a chart: grid lines, tick labels, frame, axis
 * labels, title and legend, and also the path of a curve. Ticks and curves both go through
 * axis_pixel, so they line up when given the same Axis. draw_axes chooses the ticks, drops those
 * without a pixel, has tick_texts word them and passes the resulting exponent on to the axis
 * label. Tick labels, axis labels and titles are measured before they are written, then thinned,
 * moved, shrunk or cut to fit. The draw functions append to the caller's string, so call order is
 * paint order: later elements lie on top.
 */
#include "figures/charts/chart_axes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "figures/charts/tick_texts.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_document.h"
#include "figures/svg/svg_text.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

constexpr size_t MAX_LINEAR_TICKS = 12;
constexpr size_t MAX_LEGEND_ENTRIES = 4;
// A sign change whose pixel jump exceeds 0.6 of the frame height is taken for a pole.
constexpr double POLE_JUMP_PIXELS = 0.6 * PLOT_HEIGHT;
// The least room between two x tick labels, and between any text and the document's edge.
constexpr double TICK_LABEL_GAP = 8;
constexpr double EDGE_MARGIN = 2;
// The middle of the frame: 96 + 408 / 2 = 300 across and 44 + 234 / 2 = 161 down. draw_axes writes
// both numbers again inside its SVG text, so change them together.
constexpr double X_LABEL_CENTRE = 300;
constexpr double Y_LABEL_CENTRE = 161;
constexpr double TICK_LABEL_RIGHT = 90;
// An axis label too long for the full size is drawn down to this size before it is cut.
constexpr double SMALLEST_AXIS_LABEL = 11;

// Casting a double outside the range of int is undefined, and log10 of 0 is minus infinity, so the
// ends are pinned and NaN becomes 0.
int saturating_int(double x) {
    if (std::isnan(x)) return 0;
    if (x >= INT_MAX) return INT_MAX;
    if (x <= INT_MIN) return INT_MIN;
    return static_cast<int>(x);
}

// A negative exponent is built as a positive power and inverted once: -3 gives 1 / 1000. Far below
// -308 the power overflows to infinity and the result is 0, which drawable_ticks then removes.
double power_of_ten(int exponent) {
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent < 0 ? 1 / power : power;
}

std::vector<double> linear_ticks(const Axis& axis) {
    const double span = axis.max - axis.min;
    // Written as a negation so that a NaN span is caught along with zero and negative ones; log10
    // below needs a positive, finite number.
    if (!(span > 0) || !std::isfinite(span)) return {axis.min};
    const double raw = span / 5;
    const double e = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / e;
    // The step is 1, 2, 5 or 10 times a power of ten, near a fifth of the span. For 0 to 23, raw
    // is 4.6, e is 1 and f is 4.6, so the step is 5 and the ticks are 0, 5, 10, 15 and 20.
    const double step = e * (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10);
    const double eps = 1e-9 * step;
    const double limit = axis.max + eps;
    std::vector<double> ticks;
    // The span holds at most 7.5 steps, so the cap matters only when the axis values are so large
    // beside the step that adding it no longer changes t; without the cap the loop would not end.
    for (double t = std::ceil(axis.min / step) * step; t <= limit && ticks.size() < MAX_LINEAR_TICKS; t += step) {
        // Repeated addition drifts, so a tick within eps of zero is set to exactly 0 and is not
        // worded as a tiny number. The same eps keeps a last tick that lands just past axis.max.
        ticks.push_back(std::abs(t) < eps ? 0.0 : t);
    }
    return ticks;
}

std::vector<double> log_ticks(const Axis& axis) {
    const int lo = saturating_int(std::ceil(std::log10(axis.min)));
    const int hi = saturating_int(std::floor(std::log10(axis.max)));
    // No power of ten lies inside the range, so the geometric middle is the one tick: 2 to 5 gives
    // lo 1, hi 0 and a tick near 3.16. Multiplying the two ends first could overflow.
    if (hi < lo) return {std::sqrt(axis.max / axis.min) * axis.min};
    // Counted in long long because the difference of two saturated ints can exceed the range of
    // int.
    const long long count = static_cast<long long>(hi) - lo + 1;
    const long long n = count >= 2 ? count : 1;
    // The count divided by 6 and rounded up, which keeps the ticks to six at most: 13 powers give
    // stride 3 and ticks at the 1st, 4th, 7th, 10th and 13th.
    const long long stride = std::max(1LL, (n + 5) / 6);
    std::vector<double> ticks;
    for (long long exponent = lo; exponent <= hi; exponent += stride) {
        ticks.push_back(power_of_ten(static_cast<int>(exponent)));
    }
    return ticks;
}

// A label too long for its room is cut before its closing " (…)", which names the unit.
std::string fitted_label(std::string_view label, double room, TextStyle style) {
    if (text_width(label, style) <= room) return std::string(label);
    const std::string head = strip_parenthetical(label);
    if (head.size() < label.size()) {
        // Taking the unit by length relies on `head` being the unchanged beginning of `label`.
        const std::string_view unit = label.substr(head.size());
        const double rest = room - text_width(unit, style);
        // The unit is kept only if the name still has half the room. With room 200 and a unit 120
        // wide, 80 is left, so the whole label is cut from its end instead.
        if (rest >= room / 2) return fit_text(head, style, rest) + std::string(unit);
    }
    return fit_text(label, style, room);
}

// An axis label as written: the label with the power of ten of its ticks after it, in a smaller
// face where the full size would not fit its room, and cut only where even the smallest does not.
struct AxisLabelText {
    // Already fitted at `size` but not XML-escaped; whoever writes it out must escape it.
    std::string text;
    double size;
};

AxisLabelText axis_label_text(std::string_view label, int exponent, double room) {
    const std::string power = power_of_ten_text(exponent);
    // Width is taken to grow in proportion to font size, so a label 1.25 times as wide as its room
    // is drawn at 0.8 of the full size, unless that falls below SMALLEST_AXIS_LABEL.
    const double full = text_width(std::string(label) + power, AXIS_LABEL_STYLE);
    const double size =
        full <= room ? AXIS_LABEL_STYLE.size : std::max(SMALLEST_AXIS_LABEL, AXIS_LABEL_STYLE.size * room / full);
    const TextStyle style{AXIS_LABEL_STYLE.face, size};
    // The power's width is set aside first, so cutting shortens the label and not the power.
    // Without the power, the tick numbers would be read at the wrong scale.
    return {fitted_label(label, room - text_width(power, style), style) + power, size};
}

// The label's element up to its text: its class, and its size where that is not the class's own.
std::string axis_label_start(const AxisLabelText& label, std::string_view placement) {
    // An inline style is used because it overrides the font size set by the class; a plain
    // font-size attribute would lose to the stylesheet.
    const std::string size =
        label.size < AXIS_LABEL_STYLE.size ? R"( style="font-size:)" + fixed1(label.size) + R"(px")" : "";
    return R"(<text class="ovp-l")" + size + std::string(placement) + ">";
}

// Where each x tick label is centred: at its tick, moved in where it would leave the document.
std::vector<double> x_label_centres(const std::vector<double>& pixels, const std::vector<double>& widths) {
    std::vector<double> centres;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const double half = widths[i] / 2;
        // A label 40 wide is centred no closer than 22 to either edge. std::clamp requires its
        // lower bound not to exceed its upper one, so a label must be no wider than the document
        // less both margins.
        centres.push_back(std::clamp(pixels[i], EDGE_MARGIN + half, FIGURE_WIDTH - EDGE_MARGIN - half));
    }
    return centres;
}

// Every stride-th x tick is labelled, the smallest stride that keeps a gap between labels.
size_t x_label_stride(const std::vector<double>& centres, const std::vector<double>& widths) {
    for (size_t stride = 1; stride < centres.size(); ++stride) {
        bool clear = true;
        // Checks just the labels this stride would write, starting from the first tick, and
        // measures the moved centres, which need not be evenly spaced.
        for (size_t i = 0; i + stride < centres.size() && clear; i += stride) {
            const size_t j = i + stride;
            clear = centres[j] - centres[i] >= (widths[i] + widths[j]) / 2 + TICK_LABEL_GAP;
        }
        if (clear) return stride;
    }
    // No stride kept the labels apart, so the stride passes the last index and only the first tick
    // is labelled. The floor of 1 keeps it usable as a divisor for an empty list.
    return std::max<size_t>(centres.size(), 1);
}

// The ticks that have a finite pixel: a power of ten that underflowed to 0 has none on a
// logarithmic axis, and is left out.
std::vector<double> drawable_ticks(const Axis& axis) {
    std::vector<double> ticks = nice_ticks(axis);
    // This also removes the lone tick linear_ticks gives for an axis of zero span, whose position
    // is 0 / 0.
    std::erase_if(ticks, [&](double tick) { return !std::isfinite(axis_pixel(axis, tick)); });
    return ticks;
}

void draw_x_ticks(std::string& out, const Axis& axis, const std::vector<double>& ticks, const TickTexts& texts) {
    std::vector<double> pixels;
    std::vector<double> widths;
    for (size_t i = 0; i < ticks.size(); ++i) {
        pixels.push_back(axis_pixel(axis, ticks[i]));
        widths.push_back(text_width(texts.labels[i], TICK_STYLE));
    }
    const std::vector<double> centres = x_label_centres(pixels, widths);
    const size_t stride = x_label_stride(centres, widths);
    for (size_t i = 0; i < ticks.size(); ++i) {
        const std::string x = fixed1(pixels[i]);
        out += R"(<line class="ovp-g" x1=")" + x + R"(" y1="44" x2=")" + x + R"(" y2="278"/>)";
        // A tick without a label keeps its grid line.
        if (i % stride != 0) continue;
        out += R"(<text class="ovp-t" x=")" + fixed1(centres[i]) + R"(" y="298" text-anchor="middle">)" +
               xml_escape(texts.labels[i]) + "</text>";
    }
}

// The title as drawn: whole where it fits, an answer text of two values by its first, else in a
// smaller face down to the least an axis label takes, and cut only below that.
AxisLabelText fitted_title(std::string_view title) {
    const double room = FIGURE_WIDTH - PLOT_LEFT - EDGE_MARGIN;
    if (text_width(title, TITLE_STYLE) <= room) return {std::string(title), TITLE_STYLE.size};
    const size_t second = title.find(";  ");
    if (second != std::string_view::npos && text_width(title.substr(0, second), TITLE_STYLE) <= room) {
        return {std::string(title.substr(0, second)), TITLE_STYLE.size};
    }
    // Without a separator `second` is npos and substr returns the whole title. With one, the later
    // values are dropped here too, so the first is shrunk as little as possible.
    const std::string_view first = title.substr(0, second);
    const double size = std::max(SMALLEST_AXIS_LABEL, TITLE_STYLE.size * room / text_width(first, TITLE_STYLE));
    return {fit_text(first, {TITLE_STYLE.face, size}, room), size};
}

}  // namespace

double axis_pixel(const Axis& axis, double v) {
    // An axis may run backwards in pixels, as vertical ones do to put large values on top: for 0
    // to 10 drawn from 278 to 44, the value 5 gives 0.5 * (44 - 278) + 278 = 161. On a logarithmic
    // axis from 1 to 100, the value 10 lies halfway.
    const double t = axis.log ? (std::log10(v) - std::log10(axis.min)) / (std::log10(axis.max) - std::log10(axis.min))
                              : (v - axis.min) / (axis.max - axis.min);
    return t * (axis.pixel_to - axis.pixel_from) + axis.pixel_from;
}

std::vector<double> nice_ticks(const Axis& axis) { return axis.log ? log_ticks(axis) : linear_ticks(axis); }

std::vector<PixelRun> polyline_pixels(const std::vector<ChartPoint>& points, const Axis& x_axis, const Axis& y_axis) {
    std::vector<PixelRun> runs;
    bool pen = false;
    bool have_previous = false;
    double previous_y = 0;
    double previous_pixel_y = 0;
    for (const ChartPoint& point : points) {
        const bool drawable = point && !(x_axis.log && point->first <= 0) && !(y_axis.log && point->second <= 0);
        const double x_pixel = drawable ? axis_pixel(x_axis, point->first) : NAN;
        const double y_pixel = drawable ? axis_pixel(y_axis, point->second) : NAN;
        if (!std::isfinite(x_pixel) || !std::isfinite(y_pixel)) {
            // Lifting the pen makes the next drawable point start a new run, so no line bridges
            // the gap.
            pen = false;
            continue;
        }
        const double y = point->second;
        // Both conditions are needed: a steep curve of one sign stays joined, and so does a gentle
        // crossing of zero. On an axis from -25 to 25, going from 20 to -20 moves 187.2 pixels,
        // above the limit of 140.4, so the stroke breaks.
        const bool jump =
            have_previous && previous_y * y < 0 && std::abs(y_pixel - previous_pixel_y) > POLE_JUMP_PIXELS;
        // The pen starts lifted, so the first drawable point opens a run before runs.back() is
        // used.
        if (!pen || jump) runs.emplace_back();
        runs.back().push_back({x_pixel, y_pixel});
        pen = true;
        have_previous = true;
        previous_y = y;
        previous_pixel_y = y_pixel;
    }
    return runs;
}

std::string polyline_path(const std::vector<ChartPoint>& points, const Axis& x_axis, const Axis& y_axis) {
    std::string path;
    for (const PixelRun& run : polyline_pixels(points, x_axis, y_axis)) {
        for (size_t i = 0; i < run.size(); ++i) {
            path += i == 0 ? 'M' : 'L';
            path += fixed1(run[i].first) + "," + fixed1(run[i].second) + " ";
        }
    }
    // Each point leaves a space behind it; the last is removed, and a curve without points stays
    // an empty string.
    if (!path.empty()) path.pop_back();
    return path;
}

void draw_axes(std::string& out, const std::optional<Axis>& x_axis, const std::optional<Axis>& y_axis,
               std::string_view x_label, std::string_view y_label, std::string_view title) {
    // Stays 0 when no x axis is given, as for the categories of bar_chart.
    int x_exponent = 0;
    if (x_axis) {
        const std::vector<double> ticks = drawable_ticks(*x_axis);
        const TickTexts texts = tick_texts(*x_axis, ticks);
        draw_x_ticks(out, *x_axis, ticks, texts);
        x_exponent = texts.exponent;
    }
    int y_exponent = 0;
    if (y_axis) {
        const std::vector<double> ticks = drawable_ticks(*y_axis);
        const TickTexts texts = tick_texts(*y_axis, ticks);
        for (size_t i = 0; i < ticks.size(); ++i) {
            const double y = axis_pixel(*y_axis, ticks[i]);
            // These labels end at x = 90 and grow leftwards, so their room is 90 - 2 = 88.
            const std::string label = fit_text(texts.labels[i], TICK_STYLE, TICK_LABEL_RIGHT - EDGE_MARGIN);
            out += R"(<line class="ovp-g" x1="96" y1=")" + fixed1(y) + R"(" x2="504" y2=")" + fixed1(y) +
                   R"("/><text class="ovp-t" x="90" y=")" + fixed1(y + 5) + R"(" text-anchor="end">)" +
                   xml_escape(label) + "</text>";
        }
        y_exponent = texts.exponent;
    }
    // The frame repeats PLOT_LEFT, PLOT_TOP, PLOT_WIDTH and PLOT_HEIGHT as literals, as the grid
    // lines do with its edges; a change to those constants must be made here as well.
    out += R"(<rect class="ovp-f" x="96" y="44" width="408" height="234"/>)";
    if (!x_label.empty()) {
        const double room = 2 * (std::min(X_LABEL_CENTRE, FIGURE_WIDTH - X_LABEL_CENTRE) - EDGE_MARGIN);
        const AxisLabelText label = axis_label_text(x_label, x_exponent, room);
        out +=
            axis_label_start(label, R"( x="300.0" y="326" text-anchor="middle")") + xml_escape(label.text) + "</text>";
    }
    if (!y_label.empty()) {
        // The label is turned on its side and centred, so its length runs along the document's
        // height and its room is twice the shorter way to an edge: 2 * (161 - 2) = 318 when the
        // upper side is the shorter.
        const double room = 2 * (std::min(Y_LABEL_CENTRE, FIGURE_HEIGHT - Y_LABEL_CENTRE) - EDGE_MARGIN);
        const AxisLabelText label = axis_label_text(y_label, y_exponent, room);
        // The raw string needs its own delimiter because the text contains a parenthesis followed
        // by a quote, which would end a plain one early.
        out += axis_label_start(label, R"svg( transform="translate(16,161.0) rotate(-90)" text-anchor="middle")svg") +
               xml_escape(label.text) + "</text>";
    }
    draw_title(out, title);
}

void draw_title(std::string& out, std::string_view title) {
    if (title.empty()) return;
    const AxisLabelText fitted = fitted_title(title);
    const std::string size =
        fitted.size < TITLE_STYLE.size ? R"( style="font-size:)" + fixed1(fitted.size) + R"(px")" : "";
    // Escaping comes after fitting, since cutting escaped text could split an entity such as
    // &amp;.
    out += R"(<text class="ovp-mt")" + size + R"( x="96" y="20">)" + xml_escape(fitted.text) + "</text>";
}

void draw_legend(std::string& out, const std::vector<LegendEntry>& entries) {
    size_t drawn = 0;
    double x = PLOT_RIGHT;
    // Walks from the last entry leftwards, so the kept entries still read in their given order.
    // Unnamed ones take no room and do not count towards the limit.
    for (auto entry = entries.rbegin(); entry != entries.rend() && drawn < MAX_LEGEND_ENTRIES; ++entry) {
        if (entry->name.empty()) continue;
        const std::string& name = entry->name;
        // The 22 is 16 from the swatch's left edge to the name plus 6 after the name. A first name
        // 50 wide puts the swatch at 504 - 72 = 432 and the text from 448 to 498.
        x -= text_width(name, LEGEND_STYLE) + 22;
        out += R"(<rect class=")" + std::string(entry->css_class) + R"(" x=")" + fixed1(x) +
               R"(" y="28" width="12" height="10"/><text class="ovp-lt" x=")" + fixed1(x + 16) + R"(" y="37">)" +
               xml_escape(name) + "</text>";
        ++drawn;
    }
}

}  // namespace ov

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

// The plot frame every chart shares, in SVG user units (y grows downwards).
inline constexpr double PLOT_LEFT = 96;
inline constexpr double PLOT_TOP = 44;
inline constexpr double PLOT_WIDTH = 408;
inline constexpr double PLOT_HEIGHT = 234;
inline constexpr double PLOT_RIGHT = PLOT_LEFT + PLOT_WIDTH;
inline constexpr double PLOT_BOTTOM = PLOT_TOP + PLOT_HEIGHT;

// One plot axis: the value range shown and the pixels its ends map to.
struct Axis {
    double min = 0;
    double max = 1;
    double pixel_from = PLOT_LEFT;
    double pixel_to = PLOT_RIGHT;
    bool log = false;  // values map through log10; min > 0
};

// An optional (x, y) point; an absent one is a gap in a curve.
using ChartPoint = std::optional<std::pair<double, double>>;

struct LegendEntry {
    std::string name;
    std::string_view css_class;
};

// The pixel of a value on an axis, unclamped.
double axis_pixel(const Axis& axis, double v);

// Round tick values inside the axis range (at most 12 on a linear axis, powers of ten on a log one).
std::vector<double> nice_ticks(const Axis& axis);

// A run of pixel positions drawn as one stroke.
using PixelRun = std::vector<std::pair<double, double>>;

// The pixel runs a curve is drawn as: the pen lifts at gaps, at points without a pixel and
// across poles (a sign change whose jump exceeds 0.6 of the frame height).
std::vector<PixelRun> polyline_pixels(const std::vector<ChartPoint>& points, const Axis& x_axis, const Axis& y_axis);
// SVG path data through the points, lifting the pen at gaps and across poles.
std::string polyline_path(const std::vector<ChartPoint>& points, const Axis& x_axis, const Axis& y_axis);

// Grid lines with tick labels for each axis given, the frame, the axis labels and the title.
void draw_axes(std::string& out, const std::optional<Axis>& x_axis, const std::optional<Axis>& y_axis,
               std::string_view x_label, std::string_view y_label, std::string_view title);
// The title, shortened to the document's width: an answer text of two values keeps its first.
void draw_title(std::string& out, std::string_view title);
// The last four named entries, right-aligned in the band above the frame.
void draw_legend(std::string& out, const std::vector<LegendEntry>& entries);

}  // namespace ov

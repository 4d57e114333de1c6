#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/charts/chart_axes.h"

namespace ov {

// A text's box in pixels.
struct TextBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Where the marked answer's text starts, and whether it needs a halo to stay readable.
struct MarkedTextPlace {
    double x = 0;
    double baseline = 0;
    bool halo = false;
};

// The box a text of the answer style takes with its anchor at (x, baseline).
TextBox marked_text_box(double x, double baseline, std::string_view anchor, double width);
// How many pixels of the curves' strokes lie inside the box.
double curve_length_inside(const std::vector<PixelRun>& runs, const TextBox& box);

// The distance between the baselines of a marked text's lines.
inline constexpr double MARKED_LINE_STEP = 18;

// The place inside the frame nearest to the marked point where no curve runs through the text (of
// `lines` lines, the widest `width` wide) and the text leaves the marker free; where every place
// is crossed, the least crossed one, drawn with a halo. The place is its first line's.
MarkedTextPlace place_marked_text(double x, double y, double width, size_t lines, const std::vector<PixelRun>& runs);

}  // namespace ov

#include "figures/charts/marked_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/svg/svg_document.h"

namespace ov {
namespace {

// The answer style's ink above and below its baseline (15 px monospace).
constexpr double ASCENT = 12;
constexpr double DESCENT = 4;
// Room kept between the text and the frame, and around the marker's disc.
constexpr double FRAME_GAP = 2;
constexpr double MARKER_CLEARANCE = 12;
// A stroke this short inside the box is a touch, not a crossing.
constexpr double CLEAR_PIXELS = 0.5;
// The spacing of the places tried for the text.
constexpr double GRID_STEP_X = 6;
constexpr double GRID_STEP_Y = 4;

// The part of the segment from a to b inside the box (Liang-Barsky clipping), in pixels.
double clipped_length(std::pair<double, double> a, std::pair<double, double> b, const TextBox& box) {
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    double t0 = 0;
    double t1 = 1;
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, a.first - box.left}, {dx, box.right - a.first}, {-dy, a.second - box.top}, {dy, box.bottom - a.second}}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return 0;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return 0;
    }
    return (t1 - t0) * std::hypot(dx, dy);
}

double distance_to(const TextBox& box, double x, double y) {
    return std::hypot(std::clamp(x, box.left, box.right) - x, std::clamp(y, box.top, box.bottom) - y);
}

bool covers_marker(const TextBox& box, double x, double y) { return distance_to(box, x, y) < MARKER_CLEARANCE; }

}  // namespace

TextBox marked_text_box(double x, double baseline, std::string_view anchor, double width) {
    const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
    return {left, baseline - ASCENT, left + width, baseline + DESCENT};
}

double curve_length_inside(const std::vector<PixelRun>& runs, const TextBox& box) {
    double length = 0;
    for (const PixelRun& run : runs) {
        for (size_t i = 1; i < run.size(); ++i) length += clipped_length(run[i - 1], run[i], box);
    }
    return length;
}

MarkedTextPlace place_marked_text(double x, double y, double width, size_t lines, const std::vector<PixelRun>& runs) {
    const double height = ASCENT + DESCENT + MARKED_LINE_STEP * static_cast<double>(std::max<size_t>(lines, 1) - 1);
    // A point without a pixel has no places nearer than others: the frame's top left corner.
    if (!std::isfinite(x) || !std::isfinite(y)) return {PLOT_LEFT + FRAME_GAP, PLOT_TOP + FRAME_GAP + ASCENT, true};
    // Every place inside the frame on a grid, nearest to the point first.
    std::vector<std::pair<double, TextBox>> places;
    for (double left = PLOT_LEFT + FRAME_GAP; left + width <= PLOT_RIGHT - FRAME_GAP; left += GRID_STEP_X) {
        for (double top = PLOT_TOP + FRAME_GAP; top + height <= PLOT_BOTTOM - FRAME_GAP; top += GRID_STEP_Y) {
            const TextBox box{left, top, left + width, top + height};
            if (!covers_marker(box, x, y)) places.emplace_back(distance_to(box, x, y), box);
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const TextBox* least_crossed = nullptr;
    double least = INFINITY;
    for (const auto& [distance, box] : places) {
        const double crossed = curve_length_inside(runs, box);
        if (crossed <= CLEAR_PIXELS) return {box.left, box.top + ASCENT, false};
        if (crossed < least) {
            least = crossed;
            least_crossed = &box;
        }
    }
    if (least_crossed == nullptr) {
        // A text as wide as the frame: centred under the point's row, on its halo.
        return {std::clamp(x - width / 2, 0.0, FIGURE_WIDTH - width), y < PLOT_TOP + 30 ? y + 22 : y - 10, true};
    }
    return {least_crossed->left, least_crossed->top + ASCENT, true};
}

}  // namespace ov

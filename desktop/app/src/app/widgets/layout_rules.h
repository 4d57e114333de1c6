#pragma once

#include <cstdint>
#include <string>

// Pure layout and text rules of the window, kept apart from drawing so they can be tested.
namespace desktop {

// The page column inside the central scroll area: at most 1180 points wide, centred.
struct ColumnGeometry {
    float width;
    float left_margin;
};
ColumnGeometry centred_column_geometry(float available_width);

// Grid column counts, each clamped to 1..3.
int form_columns(float available_width);    // one per 330 points
int topic_columns(float available_width);   // one per 360 points
int figure_columns(float available_width);  // two from 900 points

// The width a figure is shown at in a column whose card holds `inner_width` points: the width
// one of two columns holds where two begin, so a figure keeps its size as the columns change,
// and no wider, so its smallest labels stay readable at the same scale everywhere.
float figure_shown_width(float inner_width);

// The widest the side panel may be in a window this wide: the page keeps room for a figure
// at its shown width, and the panel keeps at least 250 and at most 560 points.
float side_panel_most_width(float window_width);

// The top bar's ask box: max(A - 190, 160) - 70 points, A being the width left in the row.
float ask_box_width(float available_width);

// The page's scroll that shows the span from `first` to `last` (page positions, `first` above)
// in a view `view_height` tall: unchanged when the span is already in view; else the least
// scroll that brings `last` in with a margin, never scrolling `first` out of view. A span taller
// than the view shows from `first`, with the margin above it.
float scroll_showing(float scroll, float first, float last, float view_height);

// The top of a tooltip `height` tall shown beside a button spanning `top` to `bottom`: 4 points
// below it, clear of the buttons on its row and the input above; 4 points above it when below
// would pass `view_bottom`, where it would not be seen.
float tooltip_top(float top, float bottom, float height, float view_bottom);

// The keys that move the page by a view or to one of its ends.
enum class PageKey { Up, Down, Home, End };

// The page's scroll after `key`, between 0 and `most`: Page Up and Page Down move a view less
// 40 points (at least half a view), so lines at the fold stay in sight; Home and End go to the ends.
float paged_scroll(PageKey key, float scroll, float most, float view_height);

// Decimal digits grouped in threes with commas: 1234567 gives "1,234,567".
std::string format_count(std::uint64_t n);

}  // namespace desktop

#include "app/widgets/layout_rules.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float COLUMN_MAX_WIDTH = 1180.0f;
constexpr float COLUMN_SIDE_ROOM = 14.0f;
constexpr float TWO_FIGURE_COLUMNS_FROM = 900.0f;
constexpr float FIGURE_COLUMN_GAP = 8.0f;  // the item spacing between columns
constexpr float CARD_MARGIN = 16.0f;
constexpr float SIDE_PANEL_LEAST = 250.0f;
constexpr float SIDE_PANEL_MOST = 560.0f;
// The page's padding on both sides, and the room its scroll bar takes.
constexpr float PAGE_SIDE_ROOM = 2.0f * 20.0f + 14.0f;

int columns_of(float available_width, float column_width) {
    const float count = std::floor(available_width / column_width);
    return static_cast<int>(std::clamp(count, 1.0f, 3.0f));
}

}  // namespace

ColumnGeometry centred_column_geometry(float available_width) {
    const float width = std::min(available_width - COLUMN_SIDE_ROOM, COLUMN_MAX_WIDTH);
    return {width, std::max((available_width - width) / 2.0f, 0.0f)};
}

int form_columns(float available_width) { return columns_of(available_width, 330.0f); }

int topic_columns(float available_width) { return columns_of(available_width, 360.0f); }

int figure_columns(float available_width) { return available_width >= TWO_FIGURE_COLUMNS_FROM ? 2 : 1; }

float figure_shown_width(float inner_width) {
    const float at_two_columns = (TWO_FIGURE_COLUMNS_FROM - FIGURE_COLUMN_GAP) / 2.0f - 2.0f * CARD_MARGIN;
    return std::min(inner_width, at_two_columns);
}

float side_panel_most_width(float window_width) {
    const float page_least =
        figure_shown_width(TWO_FIGURE_COLUMNS_FROM) + 2.0f * CARD_MARGIN + COLUMN_SIDE_ROOM + PAGE_SIDE_ROOM;
    return std::clamp(window_width - page_least, SIDE_PANEL_LEAST, SIDE_PANEL_MOST);
}

float ask_box_width(float available_width) { return std::max(available_width - 190.0f, 160.0f) - 70.0f; }

float scroll_showing(float scroll, float first, float last, float view_height) {
    constexpr float MARGIN = 12.0f;
    const float shows_first = first - MARGIN;
    const float shows_last = last + MARGIN - view_height;
    if (scroll <= shows_first && scroll >= shows_last) return scroll;
    return std::max(std::min(std::max(scroll, shows_last), shows_first), 0.0f);
}

float tooltip_top(float top, float bottom, float height, float view_bottom) {
    constexpr float GAP = 4.0f;
    return bottom + GAP + height <= view_bottom ? bottom + GAP : top - GAP - height;
}

float paged_scroll(PageKey key, float scroll, float most, float view_height) {
    constexpr float KEPT_IN_SIGHT = 40.0f;
    const float step = std::max(view_height - KEPT_IN_SIGHT, view_height / 2.0f);
    switch (key) {
        case PageKey::Up: return std::clamp(scroll - step, 0.0f, most);
        case PageKey::Down: return std::clamp(scroll + step, 0.0f, most);
        case PageKey::Home: return 0.0f;
        case PageKey::End: return most;
    }
    return scroll;
}

std::string format_count(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace desktop

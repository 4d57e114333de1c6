#include "math/math_box.h"

#include <algorithm>

namespace desktop {
namespace {

struct Translate {
    ImVec2 offset;

    ImVec2 moved(ImVec2 point) const { return {point.x + offset.x, point.y + offset.y}; }
    void operator()(TextItem& item) const { item.position = moved(item.position); }
    void operator()(RuleItem& item) const {
        item.min = moved(item.min);
        item.max = moved(item.max);
    }
    void operator()(PolylineItem& item) const {
        for (ImVec2& point : item.points) point = moved(point);
    }
    void operator()(DotItem& item) const { item.centre = moved(item.centre); }
    void operator()(RingItem& item) const { item.centre = moved(item.centre); }
};

}  // namespace

void push_box(MathBox& parent, MathBox child, float dx, float dy) {
    const Translate translate{{dx, dy}};
    for (DrawItem& item : child.items) {
        std::visit(translate, item);
        parent.items.push_back(std::move(item));
    }
    parent.ascent = std::max(parent.ascent, child.ascent - dy);
    parent.descent = std::max(parent.descent, child.descent + dy);
}

void append_in_row(MathBox& parent, MathBox child) {
    const float width = child.width;
    push_box(parent, std::move(child), parent.width, 0.0f);
    parent.width += width;
}

void append_space(MathBox& parent, float width) {
    MathBox space;
    space.width = width;
    append_in_row(parent, std::move(space));
}

float script_size(const MathStyle& style) {
    return std::max({0.71f * style.size, 0.5f * style.base_size, std::min(SMALLEST_SCRIPT_SIZE, style.base_size)});
}

MathStyle script_style(const MathStyle& style) { return {script_size(style), style.base_size, false}; }

}  // namespace desktop

#pragma once

#include <imgui.h>

#include <string>
#include <variant>
#include <vector>

#include "style/fonts.h"

// A laid-out formula: drawing items relative to the box's origin, the left end of its baseline,
// with y growing downwards (a point above the baseline has a negative y). Lengths are points.
namespace desktop {

// A text set in one font at one size; `position` is its top-left corner.
struct TextItem {
    const ImFont* font = nullptr;
    float size = 0.0f;
    ImU32 colour = 0;
    std::string text;
    ImVec2 position;
};

// A filled rectangle between two corners (fraction bars, the "bar" accent).
struct RuleItem {
    ImVec2 min;
    ImVec2 max;
};

// An open stroked path (radical signs, drawn delimiters, most accents).
struct PolylineItem {
    std::vector<ImVec2> points;
    float width = 0.0f;
};

// A filled circle (the "dot" and "ddot" accents).
struct DotItem {
    ImVec2 centre;
    float radius = 0.0f;
};

// A circle outline (the "ring" accent).
struct RingItem {
    ImVec2 centre;
    float radius = 0.0f;
    float width = 0.0f;
};

using DrawItem = std::variant<TextItem, RuleItem, PolylineItem, DotItem, RingItem>;

struct MathBox {
    std::vector<DrawItem> items;  // in drawing order
    float width = 0.0f;
    float ascent = 0.0f;        // above the baseline
    float descent = 0.0f;       // below the baseline
    bool single_glyph = false;  // an identifier of exactly one character: scripts lean right of it
};

struct MathStyle {
    float size = 0.0f;
    float base_size = 0.0f;  // the size the whole formula started at
    bool display_style = false;
};

// The fixed environment of one layout.
struct MathContext {
    const FontSet& fonts;
    ImU32 color;        // math leaves, operators, delimiters
    ImU32 prose_color;  // prose words inside a formula
};

// Moves the child's items into the parent, translated by (dx, dy), and widens the parent's
// ascent and descent to cover them. The parent's width is the caller's to advance.
void push_box(MathBox& parent, MathBox child, float dx, float dy);

// Appends `child` at the parent's current width on its baseline and advances the width.
void append_in_row(MathBox& parent, MathBox child);

// Appends `width` points of empty space to a row.
void append_space(MathBox& parent, float width);

// The smallest size a script is set at (unless the whole formula is smaller): its digits are
// then 8 pixels tall on the screen, below which they stop being readable.
inline constexpr float SMALLEST_SCRIPT_SIZE = 13.0f;

// One script level smaller: 71 % of the size, never below half the formula's base size nor
// below the smallest script size.
float script_size(const MathStyle& style);
MathStyle script_style(const MathStyle& style);

}  // namespace desktop

#pragma once

#include <string_view>
#include <vector>

#include "base/lib/json_value.h"
#include "math/math_box.h"

// Laying out math layout trees into boxes. Only trees that `check_node` accepted are laid out;
// anything else still gives a box (an empty one for a value that is not a known node), never a
// failure. UI thread only: text is measured with the GUI context's fonts.
namespace desktop {

MathBox layout_node(const MathContext& context, const ov::JsonValue& node, MathStyle style);

// One text leaf in a font family ("prose" is the proportional family). Its ascent and descent
// come from the kinds of characters it holds, never from the font, so that leaves of the same
// size and glyph class always line up.
MathBox layout_text(const FontSet& fonts, std::string_view text, std::string_view family, float size, ImU32 colour);

// A number's digits in runs set a little apart: the math font's 4 reaches the edge of its box,
// so a 4 and the digit after it would touch ("44" reads as one glyph). A run ends after each 4
// that a digit follows.
std::vector<std::string_view> number_runs(std::string_view number);

// A row of nodes side by side, with the spacing around operators, words and punctuation.
MathBox layout_row(const MathContext& context, const ov::JsonValue& nodes, MathStyle style);

}  // namespace desktop

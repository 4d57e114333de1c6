#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace desktop {

// The width of a piece of text as it would be drawn.
using TextWidth = std::function<float(std::string_view)>;

// `text` with a line feed wherever a line would grow wider than `width`. Lines break only at
// spaces, so a number such as 13.4482, a unit such as kg/(N*s) or a symbol such as h_abs never
// splits; a single word wider than a line is cut between characters. Line feeds in the text
// stay, and the spaces at a break are dropped.
std::string broken_at_spaces(std::string_view text, float width, const TextWidth& measure);

}  // namespace desktop

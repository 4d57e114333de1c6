#pragma once

#include <span>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens with the shorthand of plain English written out: "w/" set before a spaced word or
// number reads as "with", "w/o" as "without" ("critical zorp w/ the blip rule"). A slash with
// no space after it ("w/s") is a ratio or a unit and stays.
std::vector<Token> spell_out_shorthand(std::span<const Token> tokens);

}  // namespace ov

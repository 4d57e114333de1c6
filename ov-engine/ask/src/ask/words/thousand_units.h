#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens with a number before a unit that a "k" for thousands is typed against, where the
// unit takes no prefix ("70 klb", "20 klbf", "35 kft") or the "k" touches the number ("30k ft"),
// read as a thousand times the number in that unit. A word that is itself a unit ("kt", "kg")
// stays as written. A note says each value so read.
std::vector<Token> read_thousand_units(std::span<const Token> tokens, std::vector<std::string>& notes);

}  // namespace ov

#pragma once

#include <span>
#include <vector>

#include "ask/token.h"

namespace ov {

// The question's tokens with numbers written the way people type them read as one number
// each: grouped digits ("11,000", "36 089"), ratios ("9:1", "9 to 1") and compound durations
// ("23 h 56 min", kept in the last unit); an airspeed in "KTAS" reads as "kt true airspeed".
// Everything else is copied as it is.
std::vector<Token> join_typed_numbers(std::span<const Token> tokens);

}  // namespace ov

#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// "20 psi? no wait, 12 psi", "sorry, I meant 12 psi": a value said after words that take back
// what was said replaces the last value of its dimension before them, and the words and the
// later value are taken out. The note says each value so replaced.
std::vector<Token> with_values_taken_back(std::span<const Token> tokens, std::vector<std::string>& notes);

}  // namespace ov

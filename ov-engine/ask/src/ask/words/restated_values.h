#pragma once

#include <span>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens without a value written again after "=" in another unit of the same quantity
// ("2 h = 7200 s", "1 blorp = 12 zibs"): the same value twice is one value, read once. A value
// after "=" that is not the same (more than a rounding apart) is kept, to be read as written.
std::vector<Token> without_restated_values(std::span<const Token> tokens);

// The tokens without a value written again inside the brackets right after it, in any unit of the
// same quantity and after a few words at most ("12 zibs (1 blorp)", "12 zibs (say 1 blorp flat)"):
// the words in the brackets are kept, the value is read once.
void drop_values_restated_in_brackets(std::vector<Token>& tokens);

}  // namespace ov

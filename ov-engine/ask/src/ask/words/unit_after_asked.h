#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "ask/search/token.h"

namespace ov {

// [first, end) of a unit of a quotient written with a "/" in lower case right after the asked
// words, with no number before it ("zorp rate deg/s at ...", "zorp speed m/s for ..."): it names the unit the
// result is asked in, and no word of the quantity. Empty when the asked range holds none before
// its first phrase stop word; "Zb/Zc", written in capitals, is a ratio of symbols.
std::pair<size_t, size_t> unit_after_asked_words(std::span<const Token> tokens, std::pair<size_t, size_t> range);

}  // namespace ov

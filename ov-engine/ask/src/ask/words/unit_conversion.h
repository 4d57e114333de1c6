#pragma once

#include <optional>
#include <span>
#include <string>

#include "ask/search/token.h"

namespace ov {

// Whether the question asks for a value it states in another unit: "convert 100 knots to mph",
// "100 kt converted into km/h". A conversion word, a number with its unit, then "to", "into" or
// "in" and a unit of the same dimension that closes the question. The conversion word as written.
std::optional<std::string> unit_conversion_word(std::span<const Token> tokens);

}  // namespace ov

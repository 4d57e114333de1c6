#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens without a request for the answer's precision ("to 3 significant figures", "to 2
// decimal places", "3 sig figs", "2 dp"), whose number is no value of the question. The answer
// carries its value as computed, so a note says each request so read.
std::vector<Token> without_precision_request(std::span<const Token> tokens, std::vector<std::string>& notes);

// Whether the question asks for a value it states in another unit: "convert 100 knots to mph", "100 kt converted into
// km/h". A conversion word, a number with its unit, then "to", "into" or "in" and a unit of the same dimension that
// closes the question, or "how many lbs in a kg". The conversion word as written.
std::optional<std::string> unit_conversion_word(std::span<const Token> tokens);

}  // namespace ov

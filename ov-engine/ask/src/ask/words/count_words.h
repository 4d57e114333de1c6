#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ask/search/token.h"

namespace ov {

// The whole number an English count word says: "one" to "twelve", and "single" for one.
std::optional<int> count_word_value(std::string_view word);

// Words that say a value is the sum of its parts ("total", "combined"): the sum is still the
// quantity itself.
bool is_sum_word(std::string_view word);

// A count written before a noun: "3 tiers", "two identical bins", "a two-tier rack",
// "single bin".
struct WrittenCount {
    int value;
    bool number;  // written in digits: the token is a number the count consumes
};

// The count written at token `p` of a noun of the wanted one (normalised), with at most one
// word between them; a number with a unit after it counts nothing.
std::optional<WrittenCount> count_at(std::span<const Token> tokens, size_t p, std::string_view noun);

}  // namespace ov

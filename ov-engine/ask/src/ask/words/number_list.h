#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/lib/json_value.h"

namespace ov {

// Both finite and within a relative `tolerance` of each other.
bool numbers_close(double a, double b, double tolerance = 1e-9);

// A bracket list or number tuple text read as a JSON array of numbers and arrays of
// them: at most 2000 elements per array and three levels of arrays.
std::optional<JsonValue> parse_number_list(std::string_view text);

// Same shape, and numbers pairwise close.
bool number_lists_equal(const JsonValue& a, const JsonValue& b);

std::string in_brackets(std::string_view inside);

// Levels of arrays counted by following first elements: [1] is 1, [[1]] is 2, [] is 1.
size_t list_depth(const JsonValue& list);

}  // namespace ov

#pragma once

#include <optional>
#include <string_view>

namespace ov {

// The unit symbol for a unit's name as people write it out in words ("feet" is "ft", "tonnes"
// is "t"), compared in lower case; none for a word that is no unit's name. Only names that mean
// nothing else after a number are listed: "nm" or "in" stay out.
std::optional<std::string_view> unit_symbol_for_name(std::string_view lower_word);

}  // namespace ov

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ov {

// The unit symbol for a unit's name as people write it out in words ("feet" is "ft", "tonnes"
// is "t"), compared in lower case; none for a word that is no unit's name. Only names that mean
// nothing else after a number are listed: "nm" or "in" stay out.
std::optional<std::string_view> unit_symbol_for_name(std::string_view lower_word);

// The temperature unit a scale's name or letter after a degree names ("C", "fahrenheit"), or none.
std::optional<std::string_view> temperature_scale(std::string_view lower_word);

// A unit named in two or three words ("nautical miles", "inches of mercury", "° C"):
// its symbol and how many of the lower-case words it takes, or none.
struct UnitPhraseMatch {
    std::string_view symbol;
    size_t words;
};
std::optional<UnitPhraseMatch> unit_symbol_for_phrase(std::span<const std::string_view> lower_words);

}  // namespace ov

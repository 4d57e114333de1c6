#pragma once

#include <string_view>

// The character classes formula layout reads from a UTF-8 text.
namespace desktop {

// Reaches above the x-height: capitals, digits, brackets, ascender letters and tall symbols.
bool has_tall_character(std::string_view text);

// Reaches below the baseline: descender letters, brackets, comma, semicolon, the integral.
bool has_deep_character(std::string_view text);

// At least two characters, all letters: a function name or a unit ("sin", "ln", "km").
bool is_word(std::string_view text);

// One character or more, all letters: a word, or a one-letter unit ("m", "K").
bool is_letter_text(std::string_view text);

}  // namespace desktop

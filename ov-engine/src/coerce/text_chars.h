#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// One character of a UTF-8 text with the bytes it occupies; a malformed byte reads as U+FFFD.
struct TextChar {
    char32_t code;
    std::string_view bytes;
};

std::vector<TextChar> text_characters(std::string_view text);

// The Unicode White_Space set.
bool is_white_space(char32_t c);
// The Unicode Alphabetic property.
bool is_alphabetic(char32_t c);
bool is_ascii_digit(char32_t c);

// The number of characters (Unicode scalar values), not bytes; counted without allocating.
size_t character_count(std::string_view text);

// The bytes of the character at `index`; empty when the text has no such character.
std::string_view character_at(std::string_view text, size_t index);

// The text with every "−" (U+2212 MINUS SIGN) written as "-".
std::string with_ascii_minus(std::string_view text);

// The full Unicode lower-case mapping, as Python's str.lower() gives it.
std::string lower_case(std::string_view text);

}  // namespace ov

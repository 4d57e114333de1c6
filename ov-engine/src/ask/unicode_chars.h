#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "coerce/text_chars.h"

namespace ov {

// Character questions and conversions of the tokeniser and the search, on top of
// coerce/text_chars.h, with shortcuts for ASCII where they run for every character.
// Characters are Unicode scalar values; invalid UTF-8 bytes read as U+FFFD.

// White_Space, answered without a table lookup for ASCII.
bool is_space_char(char32_t c);
bool is_ascii(std::string_view text);
// An ASCII letter, or an Alphabetic character from U+00AA on.
bool is_letter(char32_t c);
// An upper-case letter: A to Z, or a Unicode upper-case letter from U+00C0 on.
bool is_upper_case_letter(char32_t c);
// A character of the number categories Nd, Nl or No.
bool is_number_character(char32_t c);

// The first `limit` characters of a UTF-8 text, decoded.
std::u32string decode_utf8(std::string_view text, size_t limit = std::u32string::npos);
std::string encode_utf8(std::u32string_view chars);

// The number of characters.
size_t count_chars(std::string_view text);
// The text made of its first n characters.
std::string truncate_chars(std::string_view text, size_t n);

// The Unicode default full lower-case mapping.
std::string to_lower(std::string_view text);

}  // namespace ov

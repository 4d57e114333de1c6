#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// Character questions and conversions shared by the tokeniser and the search.
// Characters are Unicode scalar values; invalid UTF-8 bytes read as U+FFFD.

bool is_white_space(char32_t c);
bool is_ascii_digit(char32_t c);
// An ASCII letter, or an Alphabetic character from U+00AA on.
bool is_letter(char32_t c);
// An upper-case letter: A to Z, or an Unicode upper-case letter from U+00C0 on.
bool is_upper_case_letter(char32_t c);
// A character of the number categories Nd, Nl or No.
bool is_number_character(char32_t c);

// The first `limit` characters of a UTF-8 text, decoded.
std::u32string decode_utf8(std::string_view text, size_t limit = std::u32string::npos);
std::string encode_utf8(std::u32string_view chars);
void append_utf8(std::string& out, char32_t c);

size_t count_chars(std::string_view text);
// The text made of its first n characters.
std::string truncate_chars(std::string_view text, size_t n);

// The Unicode default full lower-case mapping.
std::string to_lower(std::string_view text);

}  // namespace ov

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/ascii_text.h"

namespace ov {

// One character of a UTF-8 text with the bytes it occupies; a malformed byte reads as U+FFFD.
struct TextChar {
    char32_t code;
    std::string_view bytes;
};

std::vector<TextChar> text_characters(std::string_view text);

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
// The character at byte `at`, moving `at` past it; a malformed sequence reads as U+FFFD.
char32_t next_char(std::string_view text, size_t& at);
// The byte length of the text's first character; 0 when the text is empty or begins malformed.
size_t leading_character_length(std::string_view text);
// Appends the UTF-8 bytes of `c`; a code that is no Unicode scalar value appends U+FFFD.
void append_utf8(std::string& out, char32_t c);

// The Unicode White_Space set, answered without a table lookup for ASCII.
bool is_white_space(char32_t c);
// The Unicode Alphabetic property.
bool is_alphabetic(char32_t c);
bool is_ascii(std::string_view text);
// An ASCII letter, or an Alphabetic character from U+00AA on.
bool is_letter(char32_t c);
// An upper-case letter: A to Z, or a Unicode upper-case letter from U+00C0 on.
bool is_upper_case_letter(char32_t c);
// A lower-case letter: a character of the Unicode category Ll.
bool is_lower_case_letter(char32_t c);
// A character of the number categories Nd, Nl or No.
bool is_number_character(char32_t c);

// The first `limit` characters of a UTF-8 text, decoded; a malformed byte reads as U+FFFD.
std::u32string decode_utf8(std::string_view text, size_t limit = std::u32string::npos);
std::string encode_utf8(std::u32string_view chars);

// The number of characters (Unicode scalar values), not bytes; counted without allocating.
size_t character_count(std::string_view text);

// The bytes of the character at `index`; empty when the text has no such character.
std::string_view character_at(std::string_view text, size_t index);
// The text made of its first n characters.
std::string truncate_chars(std::string_view text, size_t n);

// The text as a message repeats it: cut after a few hundred characters, marked with " …", so a
// huge request text never becomes a huge message.
std::string message_excerpt(std::string_view text);

// The text with every "−" (U+2212 MINUS SIGN) written as "-".
std::string with_ascii_minus(std::string_view text);

// The full Unicode lower-case mapping, as Python's str.lower() gives it.
std::string lower_case(std::string_view text);
// Whether the text's lower_case is `lowered`, or starts with `prefix`: compared in place when the text is ASCII.
bool lowers_to(std::string_view text, std::string_view lowered);
bool lowered_starts_with(std::string_view text, std::string_view prefix);
// The full Unicode upper-case mapping (one character may become several: ß becomes SS), as
// Python's str.upper() gives it: the root locale's, so no default locale tailors it ("i" stays
// "I" under a Turkish locale).
std::string upper_case(std::string_view text);

// The text with each character composed with a dot above written as its canonical decomposition, the dot apart
// ("ṁ": "m" and U+0307); every other character as it is.
std::u32string with_dots_above_apart(std::u32string_view text);

// The text without the characters of the Unicode White_Space set at either end.
std::string_view trim_white_space(std::string_view text);

// Character positions of UTF-8 text: str values count code points, the engines count bytes.

inline bool is_utf8_lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The number of characters that begin before `byte_offset`.
inline std::size_t characters_before(std::string_view text, std::size_t byte_offset) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < byte_offset && i < text.size(); ++i)
        if (is_utf8_lead(text[i])) ++count;
    return count;
}

// The byte offset of character `index`; the text's size when the index is at or past the end.
inline std::size_t byte_offset_of(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_utf8_lead(text[i])) continue;
        if (seen == index) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace ov

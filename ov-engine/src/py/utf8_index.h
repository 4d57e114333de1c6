#pragma once

#include <cstddef>
#include <string_view>

namespace ov {

// Character positions of UTF-8 text: str values count code points, the engines count bytes.

inline bool is_utf8_lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The number of characters that begin before `byte_offset`.
inline std::size_t characters_before(std::string_view text, std::size_t byte_offset) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < byte_offset && i < text.size(); ++i)
        if (is_utf8_lead(text[i])) ++count;
    return count;
}

// The number of characters, counted without decoding or allocating.
inline std::size_t utf8_length(std::string_view text) { return characters_before(text, text.size()); }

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

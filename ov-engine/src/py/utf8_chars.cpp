#include "py/utf8_chars.h"

#include <algorithm>

namespace ov {
namespace {

bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::size_t utf8_char_count(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), starts_character));
}

std::optional<std::string_view> utf8_char_at(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (!starts_character(text[start])) continue;
        if (seen++ != index) continue;
        std::size_t end = start + 1;
        while (end < text.size() && !starts_character(text[end])) ++end;
        return text.substr(start, end - start);
    }
    return std::nullopt;
}

}  // namespace ov

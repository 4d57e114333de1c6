#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ov {

// The code points of UTF-8 text, each with its byte span, for methods that work character
// by character.
struct CharSpan {
    char32_t code_point;
    std::size_t start;
    std::size_t end;
};

std::vector<CharSpan> char_spans(std::string_view text);

// Whether the character is in the Unicode White_Space set.
bool is_str_white_space(char32_t c);

}  // namespace ov

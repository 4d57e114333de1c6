#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ov {

// Positions and lengths of str values count characters (Unicode scalar values), not bytes.
// The texts are valid UTF-8, so a character starts at every byte that is not a
// continuation byte.

std::size_t utf8_char_count(std::string_view text);

// The bytes of the character at `index`; none past the end.
std::optional<std::string_view> utf8_char_at(std::string_view text, std::size_t index);

}  // namespace ov

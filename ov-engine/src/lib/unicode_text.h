#pragma once

#include <string_view>

namespace ov {

// The text without the characters of the Unicode White_Space set at either end.
std::string_view trim_white_space(std::string_view text);

}  // namespace ov

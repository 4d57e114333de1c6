#pragma once

#include <optional>

namespace ov {

// The value of a decimal digit of any script ("５" is 5, "٣" is 3); none for any other character.
std::optional<int> decimal_digit_value(char32_t c);

}  // namespace ov

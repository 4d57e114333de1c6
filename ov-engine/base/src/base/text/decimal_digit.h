#pragma once

#include <optional>

namespace ov {

// The value of a decimal digit of any script ("５" is 5, "٣" is 3); none for any other character.
std::optional<int> decimal_digit_value(char32_t c);

// The value of a superscript digit ("⁵" is 5, "²" is 2); none for any other character.
std::optional<int> superscript_digit_value(char32_t c);

// The value of a fraction written as one character ("½" is 0.5, "⅜" is 0.375); none for any other.
std::optional<double> vulgar_fraction_value(char32_t c);

}  // namespace ov

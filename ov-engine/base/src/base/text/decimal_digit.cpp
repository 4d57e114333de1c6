#include "base/text/decimal_digit.h"

#include <unicode/uchar.h>

#include "base/text/ascii_text.h"

namespace ov {

std::optional<int> decimal_digit_value(char32_t c) {
    if (is_ascii_digit(c)) return static_cast<int>(c - U'0');
    if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return std::nullopt;
    return u_charDigitValue(static_cast<UChar32>(c));
}

std::optional<int> superscript_digit_value(char32_t c) {
    if (c == 0x00B9) return 1;
    if (c == 0x00B2 || c == 0x00B3) return static_cast<int>(c - 0x00B0);
    if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079)) return static_cast<int>(c - 0x2070);
    return std::nullopt;
}

}  // namespace ov

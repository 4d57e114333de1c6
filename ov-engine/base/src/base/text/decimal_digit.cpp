#include "base/text/decimal_digit.h"

#include <unicode/uchar.h>

#include "base/text/ascii_text.h"

namespace ov {

std::optional<int> decimal_digit_value(char32_t c) {
    if (is_ascii_digit(c)) return static_cast<int>(c - U'0');
    if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return std::nullopt;
    return u_charDigitValue(static_cast<UChar32>(c));
}

// A raised digit is one whose compatibility form is a superscript of a decimal digit.
std::optional<int> superscript_digit_value(char32_t c) {
    const auto code = static_cast<UChar32>(c);
    if (u_getIntPropertyValue(code, UCHAR_DECOMPOSITION_TYPE) != U_DT_SUPER) return std::nullopt;
    const double value = u_getNumericValue(code);
    return value >= 0 && value <= 9 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

std::optional<double> vulgar_fraction_value(char32_t c) {
    const auto code = static_cast<UChar32>(c);
    if (u_getIntPropertyValue(code, UCHAR_DECOMPOSITION_TYPE) != U_DT_FRACTION) return std::nullopt;
    return u_getNumericValue(code);
}

}  // namespace ov

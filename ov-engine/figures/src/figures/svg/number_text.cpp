#include "figures/svg/number_text.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"

namespace ov {
namespace {

// Numbers in this range are written in plain digits.
constexpr double PLAIN_FROM = 1e-4;
constexpr double PLAIN_BELOW = 1e9;

}  // namespace

std::string superscript(int number) {
    static constexpr std::string_view DIGITS[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = number < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(number))) out += DIGITS[c - '0'];
    return out;
}

std::string power_of_ten(int exponent) { return "10" + superscript(exponent); }

std::string readable_number(double x, unsigned digits) {
    const std::string text = format_significant(x, digits);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    const double size = std::abs(x);
    if (size >= PLAIN_FROM && size < PLAIN_BELOW) {
        // 1.349e+04 reads 13490: the rounded value in as many digits as its whole part needs.
        if (const std::optional<double> rounded = parse_float_text(text)) {
            const unsigned whole_digits = static_cast<unsigned>(std::floor(std::log10(std::abs(*rounded)))) + 1;
            if (whole_digits > digits) return format_significant(*rounded, whole_digits);
        }
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    const std::string mantissa = text.substr(0, e);
    return (mantissa == "1" ? "" : mantissa == "-1" ? "-" : mantissa + "×") + power_of_ten(exponent);
}

}  // namespace ov

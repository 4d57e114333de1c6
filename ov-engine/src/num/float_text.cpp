#include "num/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace ov {
namespace {

// The decimal digits of |x| (first digit non-zero) and the exponent of the first digit.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Splits the text of std::to_chars in scientific form ("d.ddde+XX") into digits and exponent.
DecimalDigits split_scientific(std::string_view text) {
    DecimalDigits result;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits.push_back(c);
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

DecimalDigits shortest_digits(double magnitude) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    return split_scientific(std::string_view(buffer, end - buffer));
}

// The first `count` significant digits of the exact binary value, rounded half to even.
DecimalDigits exact_digits(double magnitude, int count) {
    std::string buffer(static_cast<size_t>(count) + 32, '\0');
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, count - 1).ptr;
    return split_scientific(std::string_view(buffer.data(), end - buffer.data()));
}

std::string exponent_text(int exponent) {
    const int magnitude = std::abs(exponent);
    std::string text = exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text.push_back('0');
    return text + std::to_string(magnitude);
}

std::string strip_trailing_zeros(std::string text) {
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// "nan", "inf" or "-inf" for a non-finite x, else empty.
std::string non_finite_text(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    return {};
}

}  // namespace

std::string float_repr(double x) {
    if (!std::isfinite(x)) return non_finite_text(x);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (x == 0.0) return sign + "0.0";

    const auto [digits, exponent] = shortest_digits(std::fabs(x));
    const int count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= 16) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa.append(".").append(digits, 1);
        return sign + mantissa + exponent_text(exponent);
    }
    if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
    if (exponent + 1 < count) return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    return sign + digits + std::string(exponent + 1 - count, '0') + ".0";
}

std::string format_significant(double x, unsigned digit_count) {
    if (!std::isfinite(x)) return non_finite_text(x);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (x == 0.0) return sign + "0";

    const int precision = digit_count == 0 ? 1 : static_cast<int>(digit_count);
    const auto [digits, exponent] = exact_digits(std::fabs(x), precision);
    if (exponent < -4 || exponent >= precision) {
        const std::string rest = strip_trailing_zeros(digits.substr(1));
        return sign + digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) + exponent_text(exponent);
    }
    if (exponent < 0) return sign + "0." + strip_trailing_zeros(std::string(-exponent - 1, '0') + digits);
    const std::string fraction = strip_trailing_zeros(digits.substr(exponent + 1));
    return sign + digits.substr(0, exponent + 1) + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace ov

#include "base/num/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace ov {
namespace {

// The decimal digits of |x| (first digit non-zero) and the exponent of the first digit.
template <class Text>
struct DecimalDigits {
    Text digits;
    int exponent = 0;
};

// The at most seventeen digits of a shortest round-trip text, held without an allocation:
// every answer writes several floats.
class ShortestDigitText {
public:
    void push_back(char c) { chars_[size_++] = c; }
    std::string_view view() const { return {chars_, size_}; }

private:
    char chars_[17];
    size_t size_ = 0;
};

// Splits the text of std::to_chars in scientific form ("d.ddde+XX") into digits and exponent.
template <class Text>
DecimalDigits<Text> split_scientific(std::string_view text) {
    DecimalDigits<Text> result;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits.push_back(c);
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

DecimalDigits<ShortestDigitText> shortest_digits(double magnitude) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    return split_scientific<ShortestDigitText>(std::string_view(buffer, end - buffer));
}

// The first `count` significant digits of the exact binary value, rounded half to even.
DecimalDigits<std::string> exact_digits(double magnitude, int count) {
    std::string buffer(static_cast<size_t>(count) + 32, '\0');
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, count - 1)
            .ptr;
    return split_scientific<std::string>(std::string_view(buffer.data(), end - buffer.data()));
}

// "e+05", "e-07", "e+123": the exponent of a float text, two digits at least.
void append_exponent(std::string& text, int exponent) {
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text.push_back('0');
    text += std::to_string(magnitude);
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
    std::string text = std::signbit(x) ? "-" : "";
    if (x == 0.0) return text + "0.0";

    const DecimalDigits<ShortestDigitText> shortest = shortest_digits(std::fabs(x));
    const std::string_view digits = shortest.digits.view();
    const int count = static_cast<int>(digits.size());
    const int exponent = shortest.exponent;
    if (exponent < -4 || exponent >= 16) {
        text += digits.substr(0, 1);
        if (count > 1) text.append(".").append(digits.substr(1));
        append_exponent(text, exponent);
    } else if (exponent < 0) {
        text.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    } else if (exponent + 1 < count) {
        text.append(digits.substr(0, exponent + 1)).append(".").append(digits.substr(exponent + 1));
    } else {
        text.append(digits).append(static_cast<size_t>(exponent + 1 - count), '0').append(".0");
    }
    return text;
}

std::string format_significant(double x, unsigned digit_count) {
    if (!std::isfinite(x)) return non_finite_text(x);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (x == 0.0) return sign + "0";

    const int precision = digit_count == 0 ? 1 : static_cast<int>(digit_count);
    const auto [digits, exponent] = exact_digits(std::fabs(x), precision);
    if (exponent < -4 || exponent >= precision) {
        const std::string rest = strip_trailing_zeros(digits.substr(1));
        std::string text = sign + digits.substr(0, 1) + (rest.empty() ? "" : "." + rest);
        append_exponent(text, exponent);
        return text;
    }
    if (exponent < 0) return sign + "0." + strip_trailing_zeros(std::string(-exponent - 1, '0') + digits);
    const std::string fraction = strip_trailing_zeros(digits.substr(exponent + 1));
    return sign + digits.substr(0, exponent + 1) + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace ov

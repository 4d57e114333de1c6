#include "base/num/parse_float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Removes underscores that stand between two digits; none when another underscore is found.
std::optional<std::string> remove_digit_separators(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            plain.push_back(text[i]);
            continue;
        }
        const bool between_digits =
            i > 0 && i + 1 < text.size() && is_ascii_digit(text[i - 1]) && is_ascii_digit(text[i + 1]);
        if (!between_digits) return std::nullopt;
    }
    return plain;
}

// from_chars reports a magnitude beyond the double range without a value; float() gives
// infinity for an overflow and zero for an underflow, told apart by the decimal exponent.
double out_of_range_value(std::string_view text) {
    const size_t exponent_at = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent_at);
    long exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view exponent_text = text.substr(exponent_at + 1);
        if (!exponent_text.empty() && exponent_text.front() == '+') exponent_text.remove_prefix(1);
        std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first_nonzero = mantissa.find_first_of("123456789");
    const long position = first_nonzero < point ? static_cast<long>(point - first_nonzero)
                                                : -static_cast<long>(first_nonzero - point) + 1;
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
    std::string_view rest = trim_white_space(text);
    double sign = 1.0;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        sign = rest.front() == '-' ? -1.0 : 1.0;
        rest.remove_prefix(1);
    }
    if (rest.empty()) return std::nullopt;

    const std::string lower = ascii_lowered(rest);
    if (lower == "inf" || lower == "infinity") return sign * std::numeric_limits<double>::infinity();
    if (lower == "nan") return std::numeric_limits<double>::quiet_NaN();

    const std::optional<std::string> plain = remove_digit_separators(rest);
    if (!plain) return std::nullopt;
    const bool allowed = std::all_of(plain->begin(), plain->end(), [](char c) {
        return is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    const bool has_digit = std::any_of(plain->begin(), plain->end(), is_ascii_digit);
    const char first = plain->front();
    if (!allowed || !has_digit || first == 'e' || first == 'E' || first == '+' || first == '-') return std::nullopt;

    double value = 0.0;
    const char* end = plain->data() + plain->size();
    const auto [stop, error] = std::from_chars(plain->data(), end, value, std::chars_format::general);
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) return sign * out_of_range_value(*plain);
    if (error != std::errc()) return std::nullopt;
    return sign * value;
}

}  // namespace ov

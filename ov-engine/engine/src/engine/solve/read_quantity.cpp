#include "engine/solve/read_quantity.h"

#include <algorithm>

#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/thousands_separators.h"

namespace ov {
namespace {

size_t skip_digits(std::string_view text, size_t at) {
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at;
}

// The end of the integer digits that start at `at`, taking in the groups of exactly three
// digits that follow a leading group of one to three after a "," or a white-space character,
// as a plain number is read ("1,000 m", "1 000 ft"); "1,5 m" ends after the 1.
size_t skip_grouped_digits(std::string_view text, size_t at) {
    size_t end = skip_digits(text, at);
    if (end - at > 3) return end;
    while (end < text.size()) {
        size_t group = end;
        const char32_t separator = next_char(text, group);
        if (separator != U',' && !is_white_space(separator)) break;
        const size_t group_end = skip_digits(text, group);
        if (group_end - group != 3) break;
        end = group_end;
    }
    return end;
}

// The length of the number that leads the text, or 0 when none does.
size_t leading_number_length(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t digits_end = skip_grouped_digits(text, at);
    if (digits_end == at) {
        if (at + 1 >= text.size() || text[at] != '.' || !is_ascii_digit(text[at + 1])) return 0;
        at = skip_digits(text, at + 1);
    } else {
        at = digits_end;
        if (at < text.size() && text[at] == '.') at = skip_digits(text, at + 1);
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const size_t exponent_end = skip_digits(text, exponent);
        if (exponent_end > exponent) at = exponent_end;
    }
    return at;
}

bool has_letters(std::string_view text) {
    const std::vector<TextChar> chars = text_characters(text);
    return std::any_of(chars.begin(), chars.end(),
                       [](const TextChar& c) { return c.code != U'e' && c.code != U'E' && is_alphabetic(c.code); });
}

std::optional<double> read_decimal(std::string_view text) {
    const std::optional<std::string> plain = remove_thousands_separators(text);
    if (!plain) return std::nullopt;
    return parse_float_text(*plain);
}

std::optional<double> read_plain_text(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        if (has_letters(text)) return std::nullopt;
        return read_decimal(text);
    }
    const std::optional<double> left = read_decimal(text.substr(0, slash));
    const std::optional<double> right = read_decimal(text.substr(slash + 1));
    if (!left || !right || *right == 0.0) return std::nullopt;
    return *left / *right;
}

}  // namespace

std::optional<Quantity> read_quantity(const InputValue& input, std::string_view default_unit) {
    if (const auto* integer = std::get_if<int64_t>(&input))
        return Quantity{static_cast<double>(*integer), std::string(default_unit)};
    if (const auto* number = std::get_if<double>(&input)) return Quantity{*number, std::string(default_unit)};
    const auto* text = std::get_if<std::string>(&input);
    if (text == nullptr) return std::nullopt;

    const std::string_view rest = trim_white_space(*text);
    const size_t length = leading_number_length(rest);
    if (length == 0) return std::nullopt;
    const std::optional<double> number = read_decimal(rest.substr(0, length));
    if (!number) return std::nullopt;
    const std::string_view unit = trim_white_space(rest.substr(length));
    return Quantity{*number, std::string(unit.empty() ? default_unit : unit)};
}

std::optional<double> read_plain_number(const InputValue& input) {
    if (const auto* integer = std::get_if<int64_t>(&input)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&input)) return *number;
    if (const auto* text = std::get_if<std::string>(&input)) return read_plain_text(*text);
    const JsonValue& json = std::get<JsonValue>(input);
    if (json.is_bool()) return json.as_bool() ? 1.0 : 0.0;
    return std::nullopt;
}

}  // namespace ov

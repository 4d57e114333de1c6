#include "core/search/routed_input.h"

#include <algorithm>
#include <optional>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"

namespace desktop {
namespace {

bool is_scalar(const ov::JsonValue& value) { return !value.is_array() && !value.is_object(); }

// A list element as the form lists it: a text as it stands, anything else as JSON.
std::string element_text(const ov::JsonValue& element) {
    return element.is_string() ? element.as_string() : ov::write_json(element);
}

std::string joined_elements(const std::vector<ov::JsonValue>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += element_text(items[i]);
    }
    return text;
}

// Where the number at the start of `text` ends: an optional sign, digits and points, then an
// exponent with at least one digit. Returns 0 when no digit was read.
std::size_t number_end(std::string_view text) {
    std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t run_start = at;
    while (at < text.size() && (ov::is_ascii_digit(text[at]) || text[at] == '.')) ++at;
    if (at == run_start) return 0;
    const bool has_digit = std::any_of(text.begin() + run_start, text.begin() + at, ov::is_ascii_digit);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t digits = exponent;
        while (exponent < text.size() && ov::is_ascii_digit(text[exponent])) ++exponent;
        if (exponent > digits) at = exponent;
    }
    return has_digit ? at : 0;
}

// A number with more digits than anyone types was worked out from what was typed ("5/3", "3/4
// mile"): it is shown as answers are, to 6 significant digits. A typed number stands as typed.
std::string shown_value(const std::string& value) {
    constexpr std::ptrdiff_t MOST_TYPED_DIGITS = 12;
    constexpr unsigned SHOWN_DIGITS = 6;
    if (std::count_if(value.begin(), value.end(), ov::is_ascii_digit) <= MOST_TYPED_DIGITS) return value;
    const std::optional<double> number = ov::parse_float_text(value);
    return number ? ov::format_significant(*number, SHOWN_DIGITS) : value;
}

}  // namespace

RoutedInput split_number_and_unit(std::string name, std::string_view text) {
    const std::string_view s = ov::trim_white_space(text);
    std::size_t end = number_end(s);
    if (end > 0 && end < s.size()) {
        std::size_t after = end;
        if (ov::is_white_space(ov::next_char(s, after))) {
            return {std::move(name), std::string(s.substr(0, end)), std::string(ov::trim_white_space(s.substr(end)))};
        }
    }
    return {std::move(name), std::string(s), {}};
}

RoutedInput routed_input(std::string name, const ov::JsonValue& value) {
    switch (value.kind()) {
        case ov::JsonValue::Kind::Null: return {std::move(name), {}, {}};
        case ov::JsonValue::Kind::Bool: return {std::move(name), value.as_bool() ? "true" : "false", {}};
        case ov::JsonValue::Kind::Number: return {std::move(name), value.as_number_text(), {}};
        case ov::JsonValue::Kind::String: return split_number_and_unit(std::move(name), value.as_string());
        case ov::JsonValue::Kind::Array:
            if (std::all_of(value.items().begin(), value.items().end(), is_scalar)) {
                return {std::move(name), joined_elements(value.items()), {}};
            }
            break;
        case ov::JsonValue::Kind::Object: break;
    }
    return {std::move(name), ov::write_json(value), {}};
}

std::string read_inputs_text(const std::vector<RoutedInput>& inputs) {
    std::string text;
    for (const RoutedInput& input : inputs) {
        if (!text.empty()) text += ", ";
        text += input.name + " = " + shown_value(input.value);
        if (!input.unit.empty()) text += " " + input.unit;
    }
    return text;
}

}  // namespace desktop

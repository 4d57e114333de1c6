#include "core/compute/solve_request.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/text/unicode_text.h"
#include "core/compute/plain_number.h"
#include "core/data/typed_unit.h"

namespace desktop {
namespace {

bool equals_ignoring_case(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return ov::ascii_lower(a) == b; });
}

// An optional sign and ASCII digits only: the digits without leading zeros, a minus kept.
std::optional<std::string> integer_text(std::string_view value) {
    const bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
    if (value.empty() || !std::all_of(value.begin(), value.end(), ov::is_ascii_digit)) return std::nullopt;
    const size_t first = std::min(value.find_first_not_of('0'), value.size() - 1);
    std::string digits(negative ? "-" : "");
    digits.append(value.substr(first));
    return digits;
}

// An optional sign, then digits, signs, points and exponents starting with a digit or a point.
bool looks_decimal(std::string_view value) {
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
    return !value.empty() && (ov::is_ascii_digit(value[0]) || value[0] == '.');
}

}  // namespace

void set_member(ov::JsonValue& object, const std::string& key, ov::JsonValue value) {
    for (ov::JsonMember& member : object.members()) {
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    }
    object.add_member(key, std::move(value));
}

ov::JsonValue typed_value(std::string_view value, std::string_view input_type) {
    if (input_type == "boolean" && (equals_ignoring_case(value, "true") || equals_ignoring_case(value, "false"))) {
        return ov::JsonValue::boolean(equals_ignoring_case(value, "true"));
    }
    if (std::optional<std::string> digits = integer_text(value)) return ov::JsonValue::number_text(std::move(*digits));
    if (looks_decimal(value)) {
        if (const std::optional<double> number = read_plain_number(value); number && std::isfinite(*number)) {
            return ov::JsonValue::number(*number);
        }
    }
    return ov::JsonValue::string(std::string(value));
}

SolveRequest build_solve_request(const CapForm& form) {
    ov::JsonValue inputs = ov::JsonValue::object();
    ov::JsonValue explained = ov::JsonValue::object();
    for (const FormField& field : form.fields) {
        if (form.target && field.symbol == *form.target) continue;
        const ValueAndUnit typed = typed_value_and_unit(field);
        const std::string_view value = ov::trim_white_space(typed.value);
        if (value.empty()) continue;
        const bool has_unit = !field.default_unit.empty() && field.default_unit != "1";
        const std::string_view unit = has_unit ? ov::trim_white_space(typed.unit) : std::string_view();
        std::string sent(value);
        if (!unit.empty()) sent.append(" ").append(unit);
        set_member(inputs, field.symbol, ov::JsonValue::string(std::move(sent)));
        set_member(explained, field.symbol,
                   ov::JsonValue::object({{"value", typed_value(value, field.input_type)},
                                          {"unit", ov::JsonValue::string(std::string(unit))}}));
    }
    const ov::JsonValue request = ov::JsonValue::object({
        {"key", ov::JsonValue::string(form.key)},
        {"inputs", std::move(inputs)},
        {"target", form.target ? ov::JsonValue::string(*form.target) : ov::JsonValue()},
    });
    return {ov::write_json(request), std::move(explained)};
}

}  // namespace desktop

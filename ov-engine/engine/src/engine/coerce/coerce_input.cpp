#include "engine/coerce/coerce_input.h"

#include <cmath>

#include "base/num/float_text.h"
#include "base/num/integer_text.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/coerce_matrix.h"
#include "engine/coerce/entry_count.h"
#include "engine/coerce/input_text.h"
#include "engine/coerce/read_number.h"
#include "engine/coerce/thousands_separators.h"
#include "runtime/pyfmt/text_form.h"

namespace ov {
namespace {

constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;  // 2^53

std::string prefix(const InputSpec& spec) { return spec.symbol + ": "; }

std::string lowered_key(const InputValue& value) { return lower_case(trim_white_space(input_text(value))); }

CoerceResult coerce_text(const InputSpec& spec, const InputValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (std::optional<std::string> error = entry_count_error(spec, character_count(*text))) {
            return coerce_failure(std::move(*error));
        }
        return TypedInput{*text};
    }
    if (const auto* json = std::get_if<JsonValue>(&value); json != nullptr && json->is_string()) {
        return TypedInput{json->as_string()};
    }
    return coerce_failure(prefix(spec) + "expected text, got " + input_repr(value));
}

CoerceResult coerce_choice(const InputSpec& spec, const InputValue& value) {
    const std::string key = lowered_key(value);
    for (const std::string& choice : spec.choices) {
        if (lower_case(choice) == key) return TypedInput{choice};
    }
    std::string choices;
    for (const std::string& choice : spec.choices) {
        if (!choices.empty()) choices += ", ";
        choices += choice;
    }
    return coerce_failure(prefix(spec) + "one of " + choices + "; got " + input_repr(value));
}

CoerceResult coerce_boolean(const InputSpec& spec, const InputValue& value) {
    if (const auto* json = std::get_if<JsonValue>(&value); json != nullptr && json->is_bool()) {
        return TypedInput{json->as_bool()};
    }
    const std::string key = lowered_key(value);
    if (key == "1" || key == "yes" || key == "true") return TypedInput{true};
    if (key == "0" || key == "no" || key == "false") return TypedInput{false};
    return coerce_failure(prefix(spec) + "expected true or false, got " + input_repr(value));
}

// A text in integer form: one optional sign, a digit, then digits, "_" and "," standing
// only between thousands. Gives the text ready for read_int64_text.
std::optional<std::string> integer_form(std::string_view text) {
    const std::string signed_text = with_ascii_minus(trim_white_space(text));
    std::string_view digits = signed_text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || !is_ascii_digit(digits.front())) return std::nullopt;
    for (char c : digits) {
        if (!is_ascii_digit(c) && c != '_' && c != ',') return std::nullopt;
    }
    const std::optional<std::string> grouped = remove_thousands_separators(digits);
    if (!grouped) return std::nullopt;
    std::string plain = signed_text.substr(0, signed_text.size() - digits.size());
    for (char c : *grouped) {
        if (c != '_') plain += c;
    }
    return plain;
}

std::string not_written_exactly(const InputSpec& spec, const InputValue& value) {
    return prefix(spec) + "expected a whole number written exactly, got " + input_repr(value);
}

Expected<int64_t, std::string> whole_number(const InputSpec& spec, const InputValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    if (const auto* json = std::get_if<JsonValue>(&value)) {
        if (json->is_bool()) return Unexpected{prefix(spec) + "expected a whole number, got " + display_value(*json)};
        if (json->is_number()) {
            if (const std::optional<int64_t> integer = read_int64_text(json->as_number_text())) return *integer;
        }
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<std::string> plain = integer_form(*text)) {
            if (const std::optional<int64_t> integer = read_int64_text(*plain)) return *integer;
            return Unexpected{not_written_exactly(spec, value)};
        }
    }
    Expected<double, std::string> number = read_number(value, spec.symbol);
    if (!number) return Unexpected{std::move(number.error())};
    if (*number != std::trunc(*number) || std::fabs(*number) > LARGEST_EXACT_WHOLE) {
        return Unexpected{not_written_exactly(spec, value)};
    }
    return static_cast<int64_t>(*number);
}

CoerceResult coerce_integer(const InputSpec& spec, const InputValue& value) {
    Expected<int64_t, std::string> whole = whole_number(spec, value);
    if (!whole) return coerce_failure(std::move(whole.error()));
    const double v = static_cast<double>(*whole);
    if (spec.min && spec.min->value > v) {
        return coerce_failure(prefix(spec) + "must be at least " + spec.min->text + ", got " +
                              format_significant(v, 6));
    }
    if (spec.max && spec.max->value < v) {
        return coerce_failure(prefix(spec) + "must be at most " + spec.max->text + ", got " + format_significant(v, 6));
    }
    return TypedInput{*whole};
}

CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value) {
    std::vector<InputValue> entries;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Separators collapse, so an entry left out would silently shorten the list.
        if (has_empty_entry(*text)) return coerce_failure(prefix(spec) + "an entry is missing in " + input_repr(value));
        for (std::string& piece : split_vector_text(*text)) entries.emplace_back(std::move(piece));
    } else if (std::optional<std::vector<InputValue>> items = input_items(value)) {
        entries = std::move(*items);
    } else {
        return shape_mismatch();
    }
    std::vector<double> numbers;
    numbers.reserve(entries.size());
    for (const InputValue& entry : entries) {
        Expected<double, std::string> number = read_number(entry, spec.symbol);
        if (!number) return coerce_failure(std::move(number.error()));
        numbers.push_back(*number);
    }
    if (std::optional<std::string> error = entry_count_error(spec, numbers.size())) {
        return coerce_failure(std::move(*error));
    }
    return TypedInput{std::move(numbers)};
}

}  // namespace

CoerceResult coerce_input(const InputSpec& spec, const InputValue& value) {
    if (spec.type == "text") return coerce_text(spec, value);
    if (spec.type == "choice") return coerce_choice(spec, value);
    if (spec.type == "boolean") return coerce_boolean(spec, value);
    if (spec.type == "integer") return coerce_integer(spec, value);
    if (spec.type == "vector") return coerce_vector(spec, value);
    if (spec.type == "matrix") return coerce_matrix(spec, value);
    if (spec.type == "edges") return coerce_edges(spec, value);
    return coerce_failure(prefix(spec) + "unknown input type " + str_repr(spec.type));
}

}  // namespace ov

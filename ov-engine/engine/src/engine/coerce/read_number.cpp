#include "engine/coerce/read_number.h"

#include <cmath>

#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/input_text.h"
#include "engine/coerce/thousands_separators.h"

namespace ov {
namespace {

std::optional<double> read_number_text(std::string_view text) {
    const std::optional<std::string> plain = remove_thousands_separators(with_ascii_minus(text));
    if (!plain) return std::nullopt;
    return parse_float_text(*plain);
}

std::string not_a_number(const InputValue& value, std::string_view name) {
    return std::string(name) + ": " + input_repr(value) + " is not a number";
}

Expected<double, std::string> read_any_number(const InputValue& value, std::string_view name) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<double> number = read_number_text(*text)) return *number;
        return Unexpected{not_a_number(value, name)};
    }
    if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value)) return *number;

    const JsonValue& json = std::get<JsonValue>(value);
    if (json.is_bool()) return Unexpected{std::string(name) + ": expected a number, got " + display_value(json)};
    if (json.is_string()) {
        if (const std::optional<double> number = read_number_text(json.as_string())) return *number;
    }
    if (json.is_number()) {
        if (const std::optional<double> number = parse_float_text(json.as_number_text())) return *number;
    }
    return Unexpected{not_a_number(value, name)};
}

// A JSON number as written: beyond the range of doubles there is no float to show.
std::string shown_entry(const InputValue& value) {
    if (const auto* json = std::get_if<JsonValue>(&value); json != nullptr && json->is_number()) {
        return json->as_number_text();
    }
    return input_repr(value);
}

}  // namespace

Expected<double, std::string> read_number(const InputValue& value, std::string_view name) {
    Expected<double, std::string> number = read_any_number(value, name);
    if (number && !std::isfinite(*number)) {
        return Unexpected{std::string(name) + ": " + shown_entry(value) + " is not a finite number"};
    }
    return number;
}

namespace {

// The characters of a vector text, trimmed, with one pair of enclosing brackets dropped.
std::vector<TextChar> vector_text_characters(std::string_view text) {
    std::vector<TextChar> chars = text_characters(trim_white_space(text));
    if (chars.size() >= 2 && chars.front().code == U'[' && chars.back().code == U']') {
        chars = std::vector<TextChar>(chars.begin() + 1, chars.end() - 1);
    }
    return chars;
}

bool is_list_separator(char32_t code) { return code == U',' || code == U';'; }

// An element of a JSON list as a request value; a number beyond the range of doubles stays
// JSON, so that reading it refuses the number as written instead of the NaN it would become.
InputValue list_item(const JsonValue& item) {
    InputValue value = value_from_json(item);
    if (const auto* number = std::get_if<double>(&value); number != nullptr && std::isnan(*number)) return item;
    return value;
}

}  // namespace

std::vector<std::string> split_vector_text(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const TextChar& c : vector_text_characters(text)) {
        if (is_list_separator(c.code) || is_white_space(c.code)) {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c.bytes;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

bool has_empty_entry(std::string_view text) {
    bool entry_since_separator = false;
    for (const TextChar& c : vector_text_characters(text)) {
        if (is_list_separator(c.code)) {
            if (!entry_since_separator) return true;
            entry_since_separator = false;
        } else if (!is_white_space(c.code)) {
            entry_since_separator = true;
        }
    }
    return false;
}

std::optional<std::vector<InputValue>> input_items(const InputValue& value) {
    const auto* json = std::get_if<JsonValue>(&value);
    if (json == nullptr) return std::nullopt;
    std::vector<InputValue> items;
    if (json->is_array()) {
        for (const JsonValue& item : json->items()) items.push_back(list_item(item));
        return items;
    }
    if (json->is_object()) {
        for (const auto& [key, member] : json->members()) items.emplace_back(key);
        return items;
    }
    return std::nullopt;
}

}  // namespace ov

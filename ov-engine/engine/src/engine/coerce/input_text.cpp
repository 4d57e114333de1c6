#include "engine/coerce/input_text.h"

#include "base/num/float_text.h"
#include "base/num/integer_text.h"
#include "base/text/unicode_text.h"
#include "runtime/pyfmt/text_form.h"

namespace ov {
namespace {

std::string number_display(const JsonValue& number) {
    if (const std::optional<int64_t> integer = read_int64_text(number.as_number_text())) {
        return std::to_string(*integer);
    }
    return float_repr(json_number_or_nan(number));
}

}  // namespace

std::string display_value(const JsonValue& json) {
    switch (json.kind()) {
        case JsonValue::Kind::Null: return "None";
        case JsonValue::Kind::Bool: return json.as_bool() ? "True" : "False";
        case JsonValue::Kind::Number: return number_display(json);
        case JsonValue::Kind::String: return str_repr(json.as_string());
        case JsonValue::Kind::Array: {
            std::string text = "[";
            for (size_t i = 0; i < json.items().size(); ++i) {
                if (i > 0) text += ", ";
                text += display_value(json.items()[i]);
            }
            return text + "]";
        }
        case JsonValue::Kind::Object: {
            std::string text = "{";
            for (size_t i = 0; i < json.members().size(); ++i) {
                if (i > 0) text += ", ";
                text += str_repr(json.members()[i].first) + ": " + display_value(json.members()[i].second);
            }
            return text + "}";
        }
    }
    return {};
}

std::string input_text(const InputValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value)) return float_repr(*number);
    return display_value(std::get<JsonValue>(value));
}

std::string input_repr(const InputValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return str_repr(message_excerpt(*text));
    return message_excerpt(input_text(value));
}

}  // namespace ov

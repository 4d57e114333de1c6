#include "base/lib/json_value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/lib/fatal.h"
#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"

namespace ov {
namespace {

template <class T, class Variant>
const T& expect_kind(const Variant& payload, const char* kind) {
    if (const T* value = std::get_if<T>(&payload)) return *value;
    fatal_stop(std::string("JSON value is not ") + kind);
}

}  // namespace

JsonValue JsonValue::boolean(bool value) {
    JsonValue json;
    json.payload_ = value;
    return json;
}

JsonValue JsonValue::number_text(std::string digits) {
    JsonValue json;
    json.payload_ = NumberText{std::move(digits)};
    return json;
}

JsonValue JsonValue::number(double value) {
    if (!std::isfinite(value)) return JsonValue();
    return number_text(float_repr(value));
}

JsonValue JsonValue::integer(int64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return number_text(std::string(buffer, end));
}

JsonValue JsonValue::string(std::string text) {
    JsonValue json;
    json.payload_ = std::move(text);
    return json;
}

JsonValue JsonValue::array(std::vector<JsonValue> items) {
    JsonValue json;
    json.payload_ = std::move(items);
    return json;
}

JsonValue JsonValue::object(std::vector<JsonMember> members) {
    JsonValue json;
    json.payload_ = std::move(members);
    return json;
}

bool JsonValue::as_bool() const { return expect_kind<bool>(payload_, "a boolean"); }

const std::string& JsonValue::as_number_text() const { return expect_kind<NumberText>(payload_, "a number").digits; }

const std::string& JsonValue::as_string() const { return expect_kind<std::string>(payload_, "a string"); }

const std::vector<JsonValue>& JsonValue::items() const {
    return expect_kind<std::vector<JsonValue>>(payload_, "an array");
}

std::vector<JsonValue>& JsonValue::items() { return const_cast<std::vector<JsonValue>&>(std::as_const(*this).items()); }

const std::vector<JsonMember>& JsonValue::members() const {
    return expect_kind<std::vector<JsonMember>>(payload_, "an object");
}

std::vector<JsonMember>& JsonValue::members() {
    return const_cast<std::vector<JsonMember>&>(std::as_const(*this).members());
}

double JsonValue::number_value() const {
    return parse_float_text(as_number_text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

const JsonValue* JsonValue::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    for (const auto& [name, value] : members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string JsonValue::string_member(std::string_view key) const {
    const JsonValue* member = find(key);
    return member != nullptr && member->is_string() ? member->as_string() : std::string();
}

std::string JsonError::text() const {
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

}  // namespace ov

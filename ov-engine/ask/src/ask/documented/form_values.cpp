#include "ask/documented/form_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ask/words/number_list.h"
#include "ask/words/unit_run.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr double MILLIONTH = 1e-6;

// A text read as a list as written, else with brackets put around it.
std::optional<JsonValue> text_as_list(const std::string& text) {
    if (std::optional<JsonValue> list = parse_number_list(text)) return list;
    return parse_number_list(in_brackets(text));
}

// A text equals a list, or a text that reads as a list too, as the list it reads as; two texts that do not both read
// as lists, as their tokens.
bool text_equals(const std::string& text, const JsonValue& other) {
    const std::optional<JsonValue> list = text_as_list(text);
    const std::optional<JsonValue> other_list = other.is_string() ? text_as_list(other.as_string()) : other;
    if (list && other_list) return form_values_equal(*list, *other_list, false);
    return other.is_string() && values_close(tokenize(text), tokenize(other.as_string()));
}

// The value token at `at` as a request value: a list as its text, a number alone as a float,
// a number with the unit written after it as "number unit".
std::optional<InputValue> stated_value(std::span<const Token> tokens, size_t at) {
    const Token& value = tokens[at];
    if (value.kind == TokenKind::Group) return InputValue(value.text);
    if (value.kind != TokenKind::Number) return std::nullopt;
    if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, at))
        return InputValue(value.text + " " + unit->text);
    return InputValue(value.value);
}

}  // namespace

JsonValue form_value_to_json(const InputValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return JsonValue::string(*text);
    if (const auto* integer = std::get_if<int64_t>(&value)) return JsonValue::integer(*integer);
    if (const auto* number = std::get_if<double>(&value)) return JsonValue::number(*number);
    return std::get<JsonValue>(value);
}

const JsonValue* si_member(const JsonValue& value) {
    const JsonValue* si = value.find("si");
    return si != nullptr && si->is_number() && std::isfinite(si->number_value()) ? si : nullptr;
}

bool form_values_equal(const JsonValue& a, const JsonValue& b, bool relation) {
    if (relation) {
        const JsonValue* x = si_member(a);
        const JsonValue* y = si_member(b);
        return x && y && numbers_close(x->number_value(), y->number_value(), MILLIONTH);
    }
    if (a.is_number() && b.is_number()) return numbers_close(a.number_value(), b.number_value(), MILLIONTH);
    if (a.is_string() && (b.is_string() || b.is_array())) return text_equals(a.as_string(), b);
    if (a.is_array() && b.is_string()) return text_equals(b.as_string(), a);
    if (a.is_array() && b.is_array())
        return std::ranges::equal(a.items(), b.items(), [](const JsonValue& x, const JsonValue& y) {
            return form_values_equal(x, y, false);
        });
    return json_values_equal(a, b);
}

bool json_values_equal(const JsonValue& a, const JsonValue& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case JsonValue::Kind::Null: return true;
        case JsonValue::Kind::Bool: return a.as_bool() == b.as_bool();
        case JsonValue::Kind::Number: return a.as_number_text() == b.as_number_text();
        case JsonValue::Kind::String: return a.as_string() == b.as_string();
        case JsonValue::Kind::Array: return std::ranges::equal(a.items(), b.items(), json_values_equal);
        case JsonValue::Kind::Object:
            if (a.members().size() != b.members().size()) return false;
            return std::all_of(a.members().begin(), a.members().end(), [&](const JsonMember& member) {
                const JsonValue* other = b.find(member.first);
                return other != nullptr && json_values_equal(member.second, *other);
            });
    }
    return false;
}

bool values_close(const std::vector<Token>& a, const std::vector<Token>& b) {
    return std::ranges::equal(a, b, [](const Token& x, const Token& y) {
        const bool numbers = x.kind == TokenKind::Number && y.kind == TokenKind::Number;
        return numbers ? numbers_close(x.value, y.value) : x.text == y.text;
    });
}

NamedInputs stated_inputs(const ProcedureSpec& procedure, std::span<const Token> tokens) {
    NamedInputs inputs;
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word || declared_input(procedure, tokens[k].text) == nullptr ||
            tokens[k + 1].text != "=" ||
            std::ranges::any_of(inputs, [&](const auto& input) { return input.first == tokens[k].text; }))
            continue;
        if (std::optional<InputValue> value = stated_value(tokens, k + 2))
            inputs.emplace_back(tokens[k].text, std::move(*value));
    }
    return inputs;
}

}  // namespace ov

#include "engine/answer_json.h"

#include <string>
#include <utility>
#include <vector>

namespace ov {
namespace {

// The most members an answer has.
constexpr size_t ANSWER_MEMBERS = 12;

void add_text_if_present(JsonValue& answer, const char* key, const std::string& text) {
    if (!text.empty()) answer.add_member(key, JsonValue::string(text));
}

// An array of the items given, each moved in.
template <class... Items>
JsonValue array_of(Items&&... items) {
    std::vector<JsonValue> array;
    array.reserve(sizeof...(Items));
    (array.push_back(std::forward<Items>(items)), ...);
    return JsonValue::array(std::move(array));
}

// An empty array with room for `count` items.
JsonValue array_for(size_t count) {
    std::vector<JsonValue> items;
    items.reserve(count);
    return JsonValue::array(std::move(items));
}

}  // namespace

std::string_view outcome_text(Outcome outcome) {
    switch (outcome) {
        case Outcome::Solved: return "SOLVED";
        case Outcome::InvalidInput: return "INVALID_INPUT";
        case Outcome::NeedsInput: return "NEEDS_INPUT";
        case Outcome::OutOfScope: return "OUT_OF_SCOPE";
        case Outcome::Ambiguous: return "AMBIGUOUS";
        case Outcome::InternalError: return "INTERNAL_ERROR";
        case Outcome::UnrecognizedFormat: return "UNRECOGNIZED_FORMAT";
    }
    return "INTERNAL_ERROR";
}

JsonValue answer_json(const SolveResult& result) {
    std::vector<JsonMember> members;
    members.reserve(ANSWER_MEMBERS);
    JsonValue answer = JsonValue::object(std::move(members));
    answer.add_member("outcome", JsonValue::string(std::string(outcome_text(result.outcome))));
    answer.add_member("message", JsonValue::string(result.message));
    answer.add_member("value", result.value ? JsonValue::number(*result.value) : JsonValue());
    answer.add_member("unit", result.unit ? JsonValue::string(*result.unit) : JsonValue());
    if (result.solved_for) answer.add_member("solved_for", JsonValue::string(*result.solved_for));
    if (!result.si.empty()) {
        JsonValue si = array_for(result.si.size());
        for (const auto& [symbol, value] : result.si) si.push_back(array_of(JsonValue::string(symbol), JsonValue::number(value)));
        answer.add_member("si", std::move(si));
    }
    if (!result.values.empty()) {
        JsonValue values = array_for(result.values.size());
        for (const AnswerValue& value : result.values) {
            values.push_back(array_of(JsonValue::string(value.name), JsonValue(value.value), JsonValue::string(value.unit)));
        }
        answer.add_member("values", std::move(values));
    }
    if (result.target) answer.add_member("target", JsonValue::string(*result.target));
    add_text_if_present(answer, "phrase", result.phrase);
    if (!result.assumptions.empty()) {
        JsonValue assumptions = array_for(result.assumptions.size());
        for (const std::string& assumption : result.assumptions) assumptions.push_back(JsonValue::string(assumption));
        answer.add_member("assumptions", std::move(assumptions));
    }
    add_text_if_present(answer, "name", result.name);
    add_text_if_present(answer, "equation", result.equation);
    return answer;
}

JsonValue unreadable_request_answer(std::string_view reason) {
    JsonValue answer = JsonValue::object();
    answer.add_member("outcome", JsonValue::string(std::string(outcome_text(Outcome::UnrecognizedFormat))));
    answer.add_member("message", JsonValue::string("not a JSON request: " + std::string(reason)));
    return answer;
}

}  // namespace ov

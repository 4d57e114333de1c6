#include "core/search/question_route.h"

#include <algorithm>
#include <exception>

#include "base/text/unicode_text.h"
#include "engine/explain/value_text.h"
#include "engine/solve/answer_json.h"
#include "engine/solve/result_builders.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

constexpr std::size_t SCORE_SEARCH_LIMIT = 20;
constexpr std::size_t MOST_ROWS = 6;
constexpr std::string_view EMPTY_QUESTION = "Type a question, e.g. one of the worked examples.";
constexpr std::string_view NOT_READ =
    "No model reads this question. Try other words, use a worked example's wording, or search on the left.";

// A member of the kind asked for; a missing member or one of another kind reads as absent.
const ov::JsonValue* member_of_kind(const ov::JsonValue& object, std::string_view key, ov::JsonValue::Kind kind) {
    const ov::JsonValue* member = object.is_object() ? object.find(key) : nullptr;
    return member && member->kind() == kind ? member : nullptr;
}

const std::vector<ov::JsonValue>& array_member(const ov::JsonValue& object, std::string_view key) {
    static const std::vector<ov::JsonValue> none;
    const ov::JsonValue* member = member_of_kind(object, key, ov::JsonValue::Kind::Array);
    return member ? member->items() : none;
}

bool is_ambiguous(const ov::JsonValue& answer) {
    return ov::outcome_from_text(answer.string_member("outcome")) == ov::Outcome::Ambiguous;
}

bool same_capability(const SearchRow& a, const SearchRow& b) { return a.model_id == b.model_id && a.key == b.key; }

// The engine's other capabilities, in its order, each as a row scored 0.
std::vector<SearchRow> alternative_rows(const ov::JsonValue& answer) {
    std::vector<SearchRow> rows;
    for (const ov::JsonValue& alternative : array_member(answer, "alternatives")) {
        const ov::JsonValue* key = member_of_kind(alternative, "capability", ov::JsonValue::Kind::String);
        if (!key) continue;
        rows.push_back(
            make_search_row(aero::MODEL_ENTRY.id, key->as_string(), alternative.string_member("name"), {}, 0.0f));
    }
    return rows;
}

// The search score of the chosen key among the question's first hits; 0 when it is not there.
float chosen_score(std::string_view question, const std::string& key, const CapabilitySearch& search) {
    const auto hits = ov::parse_json(search(question, SCORE_SEARCH_LIMIT));
    if (!hits || !hits->is_array()) return 0.0f;
    for (const ov::JsonValue& hit : hits->items()) {
        const ov::JsonValue* hit_key = member_of_kind(hit, "key", ov::JsonValue::Kind::String);
        if (!hit_key || hit_key->as_string() != key) continue;
        const ov::JsonValue* score = member_of_kind(hit, "score", ov::JsonValue::Kind::Number);
        return score ? static_cast<float>(score->number_value()) : 0.0f;
    }
    return 0.0f;
}

// The request's inputs, else the answer's own, in the engine's order.
std::vector<RoutedInput> read_inputs(const ov::JsonValue& answer) {
    const ov::JsonValue* request = member_of_kind(answer, "request", ov::JsonValue::Kind::Object);
    const ov::JsonValue* inputs = request ? member_of_kind(*request, "inputs", ov::JsonValue::Kind::Object) : nullptr;
    if (!inputs) inputs = member_of_kind(answer, "inputs", ov::JsonValue::Kind::Object);
    std::vector<RoutedInput> read;
    if (!inputs) return read;
    for (const auto& [name, value] : inputs->members()) read.push_back(routed_input(name, value));
    return read;
}

std::vector<std::string> texts_of(const ov::JsonValue& object, std::string_view key) {
    std::vector<std::string> texts;
    for (const ov::JsonValue& item : array_member(object, key)) {
        if (item.is_string()) texts.push_back(item.as_string());
    }
    return texts;
}

std::optional<std::string> asked_output(const ov::JsonValue& answer) {
    if (const ov::JsonValue* target = member_of_kind(answer, "target", ov::JsonValue::Kind::String)) {
        return target->as_string();
    }
    const ov::JsonValue* solved = member_of_kind(answer, "answer", ov::JsonValue::Kind::Object);
    const ov::JsonValue* solved_for =
        solved ? member_of_kind(*solved, "solved_for", ov::JsonValue::Kind::String) : nullptr;
    return solved_for ? std::optional(solved_for->as_string()) : std::nullopt;
}

// The answer's headline in the unit the question asked for, when the engine gave it in one.
std::optional<ValueInAskedUnit> value_in_asked_unit(const ov::JsonValue& answer) {
    const ov::JsonValue* solved = member_of_kind(answer, "answer", ov::JsonValue::Kind::Object);
    if (!solved || !member_of_kind(*solved, "solved_unit", ov::JsonValue::Kind::String)) return std::nullopt;
    const ov::JsonValue* value = member_of_kind(*solved, "value", ov::JsonValue::Kind::Number);
    const ov::JsonValue* unit = member_of_kind(*solved, "unit", ov::JsonValue::Kind::String);
    std::optional<std::string> text = value ? ov::value_text(*value) : std::nullopt;
    if (!text || !unit) return std::nullopt;
    return ValueInAskedUnit{std::move(*text), unit->as_string()};
}

QuestionRoute chosen_route(std::string_view question, const std::string& key, const ov::JsonValue& answer,
                           const CapabilitySearch& search) {
    QuestionRoute route;
    route.row = make_search_row(aero::MODEL_ENTRY.id, key, answer.string_member("name"), {},
                                chosen_score(question, key, search));
    route.inputs = read_inputs(answer);
    if (const ov::JsonValue* request = member_of_kind(answer, "request", ov::JsonValue::Kind::Object)) {
        if (const ov::JsonValue* target = member_of_kind(*request, "target", ov::JsonValue::Kind::String)) {
            route.target = target->as_string();
        }
    }
    for (SearchRow& alternative : alternative_rows(answer)) {
        const auto seen = [&](const SearchRow& row) { return same_capability(row, alternative); };
        if (same_capability(alternative, route.row) ||
            std::any_of(route.alternatives.begin(), route.alternatives.end(), seen)) {
            continue;
        }
        route.alternatives.push_back(std::move(alternative));
    }
    if (route.alternatives.size() > MOST_ROWS) route.alternatives.resize(MOST_ROWS);
    const ov::JsonValue* solved = answer.find("answer");
    route.answered = !is_ambiguous(answer) && solved && !solved->is_null();
    route.message = answer.string_member("message");
    route.needs = texts_of(answer, "needs");
    route.asked_output = asked_output(answer);
    route.in_asked_unit = value_in_asked_unit(answer);
    route.notes = texts_of(answer, "notes");
    return route;
}

AskResults unread(std::string_view question, const ov::JsonValue& answer, const CapabilitySearch& search) {
    AskResults results;
    results.rows = alternative_rows(answer);
    const ov::JsonValue* message = member_of_kind(answer, "message", ov::JsonValue::Kind::String);
    const bool ambiguous = is_ambiguous(answer) && message;
    results.message = ambiguous ? message->as_string() : std::string(NOT_READ);
    if (results.rows.empty()) results.rows = search_rows(question, MOST_ROWS, search);
    if (results.rows.size() > MOST_ROWS) results.rows.resize(MOST_ROWS);
    return results;
}

}  // namespace

RoutedQuestion route_question(std::string_view question) {
    const ov::ModelPack& model = aero::domain_model();
    return route_question(
        question, {[&](std::string_view q) { return ov::ask_question(model, q); },
                   [&](std::string_view q, std::size_t limit) { return ov::query_capabilities(model, q, limit); }});
}

RoutedQuestion route_question(std::string_view question, const QuestionEngine& engine) {
    const std::string_view trimmed = ov::trim_white_space(question);
    if (trimmed.empty()) return AskResults{std::string(EMPTY_QUESTION), {}};
    // The pipeline runs on the UI thread, so a fault inside it must not end the application:
    // it reads as a question nothing read. The search memo's lock is scoped, so a fault during
    // a search leaves the memo usable for the next one.
    try {
        const ov::JsonValue answer = engine.ask(trimmed);
        const ov::JsonValue* key = member_of_kind(answer, "capability", ov::JsonValue::Kind::String);
        if (key) return chosen_route(trimmed, key->as_string(), answer, engine.search);
        return unread(trimmed, answer, engine.search);
    } catch (const std::exception&) {
        return AskResults{ov::internal_error_result().message, {}};
    }
}

}  // namespace desktop

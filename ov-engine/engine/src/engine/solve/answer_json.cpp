#include "engine/solve/answer_json.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/lib/json_text_writer.h"

namespace ov {
namespace {

// Builds the value of the tokens given, the tokens JsonTextWriter writes as text.
class JsonTreeBuilder {
public:
    void begin_object() { open(JsonValue::object()); }
    void end_object() { close(); }
    void begin_array() { open(JsonValue::array()); }
    void end_array() { close(); }
    void key(std::string_view key) { key_ = key; }
    void string(std::string_view text) { add(JsonValue::string(std::string(text))); }
    void value(JsonValue value) { add(std::move(value)); }

    JsonValue take() { return std::move(root_); }

private:
    struct OpenContainer {
        JsonValue container;
        std::string key;  // its key in the enclosing object
    };

    void open(JsonValue container) { open_.push_back({std::move(container), std::move(key_)}); }

    void close() {
        OpenContainer done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        add(std::move(done.container));
    }

    void add(JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return;
        }
        JsonValue& parent = open_.back().container;
        if (parent.is_object())
            parent.add_member(std::move(key_), std::move(value));
        else
            parent.push_back(std::move(value));
    }

    std::vector<OpenContainer> open_;
    std::string key_;
    JsonValue root_;
};

template <class Sink>
void text_member(Sink& sink, std::string_view key, std::string_view text) {
    sink.key(key);
    sink.string(text);
}

template <class Sink>
void text_member_if_present(Sink& sink, std::string_view key, std::string_view text) {
    if (!text.empty()) text_member(sink, key, text);
}

// The answer's tokens, to a JsonTreeBuilder or a JsonTextWriter: one layout for both.
template <class Sink>
void emit_answer(const SolveResult& result, Sink& sink) {
    sink.begin_object();
    text_member(sink, "outcome", outcome_text(result.outcome));
    text_member(sink, "message", result.message);
    sink.key("value");
    sink.value(result.value ? JsonValue::number(*result.value) : JsonValue());
    if (result.unit) {
        text_member(sink, "unit", *result.unit);
    } else {
        sink.key("unit");
        sink.value(JsonValue());
    }
    if (result.solved_for) text_member(sink, "solved_for", *result.solved_for);
    if (!result.si.empty()) {
        sink.key("si");
        sink.begin_array();
        for (const auto& [symbol, value] : result.si) {
            sink.begin_array();
            sink.string(symbol);
            sink.value(JsonValue::number(value));
            sink.end_array();
        }
        sink.end_array();
    }
    if (!result.values.empty()) {
        sink.key("values");
        sink.begin_array();
        for (const AnswerValue& value : result.values) {
            sink.begin_array();
            sink.string(value.name);
            sink.value(value.value);
            sink.string(value.unit);
            sink.end_array();
        }
        sink.end_array();
    }
    if (result.target) text_member(sink, "target", *result.target);
    text_member_if_present(sink, "phrase", result.phrase);
    if (!result.assumptions.empty()) {
        sink.key("assumptions");
        sink.begin_array();
        for (const std::string& assumption : result.assumptions) sink.string(assumption);
        sink.end_array();
    }
    text_member_if_present(sink, "name", result.name);
    text_member_if_present(sink, "equation", result.equation);
    sink.end_object();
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

std::optional<Outcome> outcome_from_text(std::string_view text) {
    constexpr std::array OUTCOMES{
        Outcome::Solved,    Outcome::InvalidInput,  Outcome::NeedsInput,        Outcome::OutOfScope,
        Outcome::Ambiguous, Outcome::InternalError, Outcome::UnrecognizedFormat};
    for (const Outcome outcome : OUTCOMES) {
        if (outcome_text(outcome) == text) return outcome;
    }
    return std::nullopt;
}

JsonValue answer_json(const SolveResult& result) {
    JsonTreeBuilder tree;
    emit_answer(result, tree);
    return tree.take();
}

std::string answer_text(const SolveResult& result) {
    std::string text;
    JsonTextWriter writer(text);
    emit_answer(result, writer);
    return text;
}

JsonValue unreadable_request_answer(std::string_view reason) {
    JsonValue answer = JsonValue::object();
    answer.add_member("outcome", JsonValue::string(std::string(outcome_text(Outcome::UnrecognizedFormat))));
    answer.add_member("message", JsonValue::string("not a JSON request: " + std::string(reason)));
    return answer;
}

}  // namespace ov

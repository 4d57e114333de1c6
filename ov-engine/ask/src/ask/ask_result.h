#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "ask/words/unit_run.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/answer_json.h"

namespace ov {

// Whether the reading's kind is "form" (a documented question) or "reader".
inline constexpr std::string_view FORM_READING = "form";
inline constexpr std::string_view READER_READING = "reader";

// A capability's display name and kind: a relation's ("formula") first, then a
// procedure's ("procedure"); both empty when the model has neither.
struct CapabilityTitle {
    std::string name;
    std::string kind;
};
CapabilityTitle capability_title(const ModelPack& model, std::string_view key);

// An answer that names no capability: "outcome", "capability" null, "inputs" {},
// "target" null, "message". Callers append "alternatives" and "reading" where due.
JsonValue failure_result(Outcome outcome, std::string message);

// Objects {"capability", "name"} for the keys, in order.
JsonValue alternatives_json(const ModelPack& model, const std::vector<std::string>& keys);

// The answer for a chosen reading: the request the desktop sends again, then either why
// the reading is incomplete (NEEDS_INPUT) or the engine's answer to it, solved here.
// `alternatives` is an array, written only when it holds an element.
JsonValue build_ask_result(const ModelPack& model, const Reading& reading, std::string_view reading_kind,
                           const JsonValue& alternatives);

// Sets a key: in its place when present, else at the end.
void set_member(JsonValue& object, std::string_view key, JsonValue value);
void remove_answer_key(JsonValue& object);

// A solved result in the question's units: with no unit asked, headed by its quantity in the unit
// the question writes its values in (in_written_unit), that output's value, unit and meaning
// leading; then given in the unit `asked` (given_in_asked_unit).
JsonValue in_question_units(JsonValue result, const ModelPack& model, const QuestionWords& question,
                            const std::optional<UnitRun>& asked);

}  // namespace ov

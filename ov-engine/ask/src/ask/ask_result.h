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

// A solved result of a question that asks no unit, headed by its quantity in the unit the question
// writes its values in (in_written_unit): that output's value, unit and meaning lead.
JsonValue headed_in_written_unit(JsonValue result, const ModelPack& model, const QuestionWords& question);

// A solved result the question asks for in a unit of its own ("... answer in kJ") gives its
// headline value in that unit; the value as the capability solved it stays beside it, as
// "solved_value" and "solved_unit". A headline already in that unit, of another dimension or
// of no dimension is left as it is.
JsonValue given_in_asked_unit(JsonValue result, const std::optional<UnitRun>& asked);

}  // namespace ov

#pragma once

#include <string>
#include <string_view>

#include "base/lib/json_value.h"
#include "core/data/cap_form.h"

namespace desktop {

// A form as the engine's solve request, with the typed values its explanation quotes.
struct SolveRequest {
    std::string text;                // compact {"key", "inputs", "target"}; every input a JSON string
    ov::JsonValue explained_inputs;  // symbol -> {"value": typed value, "unit": unit text}
};

// The request of the form's rows that carry a value, in form order, each read as typed
// (typed_value_and_unit: "120 kt" is sent in kt whatever the unit box says); the target's own
// row is not sent.
SolveRequest build_solve_request(const CapForm& form);

// A trimmed value as the explanation shows it: a boolean (on a "boolean" row), an integer
// with its digits kept exactly, a finite decimal, else the text itself.
ov::JsonValue typed_value(std::string_view value, std::string_view input_type);

// Sets an object member, replacing the value of an existing one in its place.
void set_member(ov::JsonValue& object, const std::string& key, ov::JsonValue value);

}  // namespace desktop

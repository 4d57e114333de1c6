#pragma once

#include <span>
#include <vector>

#include "ask/search/token.h"
#include "base/lib/input_value.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"

namespace ov {

// A text as a JSON string, an integer with its digits, a float in its shortest
// round-trip text (null when not finite), a JSON value copied.
JsonValue form_value_to_json(const InputValue& value);

// The member "si" of a relation's value when it is a finite number; null otherwise.
const JsonValue* si_member(const JsonValue& value);

// Whether a value read back equals a documented value within a relative 1e-6.
// With `relation`, both are objects compared by their number under "si".
bool form_values_equal(const JsonValue& a, const JsonValue& b, bool relation);

// Deep equality: number texts and strings byte for byte, objects regardless of member order.
bool json_values_equal(const JsonValue& a, const JsonValue& b);

// Token lists of equal length that agree position by position, numbers within 1e-9.
bool values_close(const std::vector<Token>& a, const std::vector<Token>& b);

// The inputs a documented question states as "symbol = value", taken as a solve request
// states them: a bare number in its input's default unit, a number and its unit as that text,
// a list as written. Symbols are matched as written; other words are passed over.
NamedInputs stated_inputs(const ProcedureSpec& procedure, std::span<const Token> tokens);

}  // namespace ov

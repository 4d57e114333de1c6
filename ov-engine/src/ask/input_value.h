#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "lib/json_value.h"

namespace ov {

// One input value as the engine receives it: a JSON value (null, boolean, array or
// object), a text, a 64-bit integer or a 64-bit float.
using InputValue = std::variant<JsonValue, std::string, int64_t, double>;

// Strings become texts; a number is an integer when its text is one that fits 64 bits,
// else a float (NaN when it does not read as a finite float); the rest stays JSON.
InputValue value_from_json(const JsonValue& json);

}  // namespace ov

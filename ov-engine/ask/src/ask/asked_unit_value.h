#pragma once

#include <optional>

#include "ask/words/unit_run.h"
#include "base/lib/json_value.h"

namespace ov {

// A solved result the question asks for in a unit of its own ("... answer in kJ") gives its
// headline value in that unit; the value as the capability solved it stays beside it, as
// "solved_value" and "solved_unit". A headline already in that unit, of another dimension or
// of no dimension is left as it is.
JsonValue given_in_asked_unit(JsonValue result, const std::optional<UnitRun>& asked);

}  // namespace ov

#pragma once

#include <optional>
#include <string>

#include "base/lib/json_value.h"
#include "core/compute/compute_result.h"
#include "engine/units/user_units.h"

// Computed values in the units the user works in, for the answer rows and the explanation alike.
namespace desktop {

// The units typed with the values of the explanation data's inputs ({"value", "unit"} each).
ov::UserUnits user_units_of(const ov::JsonValue& explained_inputs);

// A number answered in `unit` converted to the unit the user is shown it in; none when that
// is its own unit or the value is no finite number.
std::optional<ValueInUserUnit> in_user_unit(const ov::JsonValue& value, const std::string& unit,
                                            const ov::UserUnits& user);

// An output's explanation entry {"value", "unit"}: in the user's unit with the model's own
// beside it ("54000 ft (16459.2 m)") where they differ, else as answered.
ov::JsonValue explained_output(const ov::JsonValue& value, const std::string& unit, const ov::UserUnits& user);

}  // namespace desktop

#pragma once

#include <optional>
#include <span>

#include "ask/search/token.h"
#include "ask/words/unit_run.h"

namespace ov {

// "..., 40 zorps each. Minutes please.", "... glim 3, ft": the last clause of a question, set off
// by a mark and stating no value, that is a unit alone or ends in "in" and a unit, names the unit
// of the result. Closing marks and stop words ("please") say nothing of the unit.
std::optional<UnitRun> unit_in_closing_clause(std::span<const Token> tokens);

// Whether the brackets a unit opens close at or after `from` with no value stated before they do
// ("(kg)", "(kg, not g)", "(kg is fine)").
bool closes_bracket_stating_no_value(std::span<const Token> tokens, size_t from);

}  // namespace ov

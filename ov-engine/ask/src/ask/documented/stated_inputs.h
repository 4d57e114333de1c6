#pragma once

#include <span>

#include "ask/search/token.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"

namespace ov {

// The inputs a documented question states as "symbol = value", taken as a solve request
// states them: a bare number in its input's default unit, a number and its unit as that text,
// a list as written. Symbols are matched as written; other words are passed over.
NamedInputs stated_inputs(const ProcedureSpec& procedure, std::span<const Token> tokens);

}  // namespace ov

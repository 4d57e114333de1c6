#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"
#include "engine/solve/solve_result.h"

namespace ov {

// Computes the capability with this key on the named inputs. The target matters only for
// a relation; a procedure always solves for its primary output. Never fails: every
// problem is a result with its outcome.
SolveResult solve(const ModelPack& pack, std::string_view key, const NamedInputs& inputs,
                  const std::optional<std::string>& target);

}  // namespace ov

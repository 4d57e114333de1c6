#pragma once

#include <string_view>

#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"
#include "engine/solve/solve_result.h"

namespace ov {

// Runs the procedure with this key: reads its inputs, checks them, computes its outputs
// natively or by its formulas, and checks the answer.
SolveResult run_procedure(const ModelPack& pack, std::string_view key, const NamedInputs& inputs);

}  // namespace ov

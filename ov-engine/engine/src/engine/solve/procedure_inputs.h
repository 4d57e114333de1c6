#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/lib/expected.h"
#include "base/lib/input_value.h"
#include "engine/expr/formula_tree.h"
#include "engine/pack/model_pack.h"
#include "engine/pack/typed_input.h"
#include "engine/solve/result_builders.h"
#include "engine/solve/solve_result.h"

namespace ov {

using NamedInputs = std::vector<std::pair<std::string, InputValue>>;

// The inputs of one request after reading. A symbol given twice keeps its last value and
// its first place in the given order.
struct ProcedureInputs {
    SymbolValues si_values;                    // numbers in SI units, the environment of formulas
    std::vector<std::string> given_order;      // symbols read as numbers, in the order first given
    TypedInputs typed;                         // what the native dispatcher receives
    std::map<std::string, std::string> texts;  // inputs coerced to text

    ReadInputs read_inputs() const;
};

// Reads every given input of the procedure in request order: quantities with their units
// converted to SI, plain numbers, and the other declared types through coerce_input.
// The first input that cannot be read ends the reading with its result.
Expected<ProcedureInputs, SolveResult> read_procedure_inputs(const ModelPack& pack, const ProcedureSpec& procedure,
                                                             const NamedInputs& inputs);

}  // namespace ov

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lib/input_value.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/solve_result.h"

namespace ov {

using SiValues = std::vector<std::pair<std::string, double>>;

// A kind's name as messages show it, every "_" written as a space.
std::string kind_display_name(std::string_view kind_name);

// A result with this outcome and message and nothing else.
SolveResult result_with_outcome(Outcome outcome, std::string message);

// INVALID_INPUT with the reason after the procedure's name: "{name}: {reason}.".
SolveResult invalid_input_result(const ProcedureSpec& procedure, const SiValues& si, std::string_view reason);

// INVALID_INPUT for a quantity whose number or unit cannot be read.
SolveResult quantity_read_error(const InputValue& value, std::string_view kind_name, std::string_view kind_unit,
                                std::string_view input_name);

// INVALID_INPUT for a key that names neither a procedure nor a relation of the pack.
SolveResult unknown_capability_result(std::string_view key);

// INTERNAL_ERROR for a defect of the engine or of a procedure.
SolveResult internal_error_result();

// The unit text of a quantity kind; empty for "number" and for a kind the pack lacks.
std::string unit_of_kind(const ModelPack& pack, std::string_view kind);

// The unit an output's number is written in: the unit it declares ("kt" for V_stall_kt), else
// its kind's.
std::string unit_of_output(const ModelPack& pack, const OutputSpec& output);

// The dispatcher's outputs in its order, each with the unit of the declared output of its name
// (see unit_of_output).
std::vector<AnswerValue> collect_native_outputs(std::vector<std::pair<std::string, JsonValue>> outputs,
                                                const ProcedureSpec& procedure, const ModelPack& pack);

// What solved_result needs besides the procedure, the computed values and the residual.
struct ReadInputs {
    SiValues si;                                             // in given order
    std::vector<std::pair<std::string, std::string>> texts;  // text inputs
};

// A computed answer: SOLVED when the self-check residual is at most 1e-9, otherwise
// INTERNAL_ERROR without values. Either way it carries the procedure's facts.
SolveResult solved_result(const ProcedureSpec& procedure, std::vector<AnswerValue> values, const ReadInputs& inputs,
                          double residual, const ModelPack& pack);

}  // namespace ov

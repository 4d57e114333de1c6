#include "engine/solve/run_procedure.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/solve/find_procedure.h"
#include "engine/solve/formula_procedure.h"
#include "engine/solve/result_builders.h"

namespace ov {
namespace {

std::optional<SolveResult> missing_inputs(const ProcedureSpec& procedure, const ProcedureInputs& read) {
    std::string symbols;
    std::string meanings;
    for (const InputSpec& input : procedure.inputs) {
        if (!input.required || read.typed.contains(input.symbol)) continue;
        if (!symbols.empty()) {
            symbols += ", ";
            meanings += "; ";
        }
        symbols += input.symbol;
        meanings += input.meaning;
    }
    if (symbols.empty()) return std::nullopt;
    return result_with_outcome(Outcome::NeedsInput, procedure.key + " needs " + symbols + " (" + meanings +
                                                        "). Example: " + procedure.structured_example + ".");
}

std::optional<SolveResult> fractional_integers(const ProcedureSpec& procedure, const ProcedureInputs& read,
                                               const SiValues& si) {
    for (const InputSpec& input : procedure.inputs) {
        if (input.kind != "integer") continue;
        const auto value = read.si_values.find(input.symbol);
        if (value == read.si_values.end()) continue;
        if (!(value->second == std::trunc(value->second))) {  // NaN too
            return invalid_input_result(procedure, si, input.symbol + " must be a whole number");
        }
    }
    return std::nullopt;
}

SolveResult run_native_procedure(const ModelPack& pack, const ProcedureSpec& procedure, const ProcedureInputs& read,
                                 const ReadInputs& inputs) {
    if (!pack.native) return internal_error_result();
    NativeOutcome outcome = pack.native(procedure.key, read.typed);
    if (auto* invalid = std::get_if<NativeInvalid>(&outcome)) {
        return invalid_input_result(procedure, inputs.si, invalid->message);
    }
    if (auto* ok = std::get_if<NativeOk>(&outcome)) {
        return solved_result(procedure, collect_native_outputs(std::move(ok->outputs), procedure, pack), inputs,
                             ok->residual, pack);
    }
    return internal_error_result();
}

}  // namespace

SolveResult run_procedure(const ModelPack& pack, std::string_view key, const NamedInputs& inputs) {
    const ProcedureSpec* procedure = find_procedure(pack.procedures, key);
    if (procedure == nullptr) return unknown_capability_result(key);

    Expected<ProcedureInputs, SolveResult> read = read_procedure_inputs(pack, *procedure, inputs);
    if (!read) return std::move(read.error());
    if (std::optional<SolveResult> missing = missing_inputs(*procedure, *read)) return std::move(*missing);

    const ReadInputs read_inputs = read->read_inputs();
    if (std::optional<SolveResult> failure = fractional_integers(*procedure, *read, read_inputs.si)) {
        return std::move(*failure);
    }
    if (std::optional<SolveResult> failure = check_conditions(*procedure, *read)) return std::move(*failure);
    if (procedure->native) return run_native_procedure(pack, *procedure, *read, read_inputs);
    return run_formula_procedure(pack, *procedure, *read);
}

}  // namespace ov

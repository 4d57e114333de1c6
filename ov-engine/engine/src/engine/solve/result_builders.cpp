#include "engine/solve/result_builders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/input_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr double RESIDUAL_TOLERANCE = 1e-9;

// The primary output's number, when the procedure returned it as a finite JSON number.
std::optional<double> primary_value(const ProcedureSpec& procedure, const std::vector<AnswerValue>& values) {
    for (const AnswerValue& value : values) {
        if (value.name != procedure.primary) continue;
        if (!value.value.is_number()) return std::nullopt;
        const std::optional<double> number = parse_float_text(value.value.as_number_text());
        if (number && std::isfinite(*number)) return number;
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<QuantityRecord> quantity_records(const ProcedureSpec& procedure, const ReadInputs& inputs,
                                             const ModelPack& pack) {
    std::vector<QuantityRecord> records;
    for (const auto& [symbol, value] : inputs.si) {
        const InputSpec* input = declared_input(procedure, symbol);
        records.push_back({symbol, input != nullptr ? unit_of_kind(pack, input->kind) : std::string(), value, {}});
    }
    for (const auto& [symbol, text] : inputs.texts) {
        records.push_back({symbol, {}, std::numeric_limits<double>::quiet_NaN(), text});
    }
    return records;
}

}  // namespace

std::string kind_display_name(std::string_view kind_name) {
    std::string text(kind_name);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

SolveResult result_with_outcome(Outcome outcome, std::string message) {
    SolveResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

SolveResult invalid_input_result(const ProcedureSpec& procedure, const SiValues& si, std::string_view reason) {
    SolveResult result = result_with_outcome(Outcome::InvalidInput, procedure.name + ": " + std::string(reason) + ".");
    result.si = si;
    result.solved_for = procedure.primary;
    return result;
}

SolveResult quantity_read_error(const InputValue& value, std::string_view kind_name, std::string_view kind_unit,
                                std::string_view input_name) {
    return result_with_outcome(Outcome::InvalidInput, "cannot read " + std::string(input_name) + "=" +
                                                          input_repr(value) + ": give a number and a unit of " +
                                                          kind_display_name(kind_name) + " (e.g. '3 " +
                                                          std::string(kind_unit) + "').");
}

SolveResult unknown_capability_result(std::string_view key) {
    return result_with_outcome(Outcome::InvalidInput, "unknown capability '" + message_excerpt(key) + "'");
}

SolveResult internal_error_result() {
    return result_with_outcome(Outcome::InternalError,
                               "Internal error: this is a defect in the engine, not a property of your question. "
                               "Please report it with the question.");
}

std::string unit_of_kind(const ModelPack& pack, std::string_view kind) {
    if (kind == "number") return {};
    const auto found = pack.kinds.find(std::string(kind));
    return found != pack.kinds.end() ? found->second.unit : std::string();
}

std::string unit_of_output(const ModelPack& pack, const OutputSpec& output) {
    return output.unit.empty() ? unit_of_kind(pack, output.kind) : output.unit;
}

std::vector<AnswerValue> collect_native_outputs(std::vector<std::pair<std::string, JsonValue>> outputs,
                                                const ProcedureSpec& procedure, const ModelPack& pack) {
    std::vector<AnswerValue> values;
    values.reserve(outputs.size());
    for (auto& [name, value] : outputs) {
        const OutputSpec* output = declared_output(procedure, name);
        std::string unit = output != nullptr ? unit_of_output(pack, *output) : std::string();
        values.push_back({std::move(name), std::move(value), std::move(unit)});
    }
    return values;
}

SolveResult solved_result(const ProcedureSpec& procedure, std::vector<AnswerValue> values, const ReadInputs& inputs,
                          double residual, const ModelPack& pack) {
    SolveResult result;
    const OutputSpec* primary = declared_output(procedure, procedure.primary);
    if (residual <= RESIDUAL_TOLERANCE) {  // false for NaN
        result.outcome = Outcome::Solved;
        result.value = primary_value(procedure, values);
        result.values = std::move(values);
    } else {
        result.outcome = Outcome::InternalError;
        result.message = FAILED_CHECK_MESSAGE;
    }
    result.unit = primary != nullptr ? unit_of_output(pack, *primary) : std::string();
    result.solved_for = procedure.primary;
    result.target = procedure.primary;
    result.si = inputs.si;
    result.phrase = primary != nullptr ? primary->meaning : std::string();  // the meaning of what is solved for
    result.assumptions = procedure.assumptions;
    result.name = procedure.name;
    result.equation = procedure.method;
    result.quantities = quantity_records(procedure, inputs, pack);
    return result;
}

}  // namespace ov

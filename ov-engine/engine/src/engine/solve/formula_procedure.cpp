#include "engine/solve/formula_procedure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/expr/formula_analysis.h"
#include "engine/expr/formula_eval.h"

namespace ov {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double IMAGINARY_TOLERANCE = 1e-12;
constexpr double SMALLEST_SHOWN_EXPONENT = -307.0;

bool holds(std::string_view op, double value) {
    if (op == ">") return value > 0.0;
    if (op == "<") return value < 0.0;
    if (op == ">=") return value >= 0.0;
    if (op == "<=") return value <= 0.0;
    if (op == "!=") return std::fabs(value) > IMAGINARY_TOLERANCE;
    return false;  // an unknown op fails, as a NaN value does
}

double real_value_or_nan(const FormulaTree& tree, const SymbolValues& values) {
    const FormulaResult<ComplexValue> value = eval_expr(tree, values);
    if (!value) return NOT_A_NUMBER;
    return std::fabs(value->im) <= std::max(1.0, std::fabs(value->re)) * IMAGINARY_TOLERANCE ? value->re : NOT_A_NUMBER;
}

// The exponent of an output too small to hold, when its value came out as zero or subnormal.
std::optional<double> underflow_exponent(const FormulaTree& tree, const SymbolValues& values, double value) {
    if (std::fpclassify(value) != FP_ZERO && std::fpclassify(value) != FP_SUBNORMAL) return std::nullopt;
    const std::optional<double> magnitude = tree_magnitude(tree, values);
    if (!magnitude || !std::isfinite(*magnitude) || *magnitude >= SMALLEST_SHOWN_EXPONENT) return std::nullopt;
    return std::floor(*magnitude);
}

double number_or_nan(const JsonValue& value) {
    if (!value.is_number()) return NOT_A_NUMBER;
    const double number = value.number_value();
    return std::isfinite(number) ? number : NOT_A_NUMBER;
}

double modulus(const ComplexValue& z) { return std::hypot(z.re, z.im); }

// The largest relative difference of the equations' sides. A side that cannot be
// evaluated, or a difference that is NaN, fails the check outright.
double equation_residual(const ProcedureSpec& procedure, const SymbolValues& check_values) {
    double residual = 0.0;
    for (const EquationSpec& equation : procedure.equations) {
        const FormulaResult<ComplexValue> lhs = eval_expr(equation.lhs, check_values);
        const FormulaResult<ComplexValue> rhs = eval_expr(equation.rhs, check_values);
        if (!lhs || !rhs) return INFINITE;
        const ComplexValue difference{lhs->re - rhs->re, lhs->im - rhs->im};
        const double d = modulus(difference) / std::max(modulus(*lhs) + modulus(*rhs), 1.0);
        if (std::isnan(d)) return INFINITE;
        residual = std::max(residual, d);
    }
    return residual;
}

}  // namespace

std::optional<SolveResult> check_conditions(const ProcedureSpec& procedure, const ProcedureInputs& read) {
    for (const ConditionSpec& condition : procedure.conditions) {
        if (!holds(condition.op, real_value_or_nan(condition.diff, read.si_values))) {
            return invalid_input_result(procedure, read.read_inputs().si,
                                        "the condition " + condition.text + " does not hold for these inputs");
        }
    }
    return std::nullopt;
}

SolveResult run_formula_procedure(const ModelPack& pack, const ProcedureSpec& procedure, const ProcedureInputs& read) {
    const ReadInputs inputs = read.read_inputs();
    std::vector<AnswerValue> values;
    for (const OutputSpec& output : procedure.outputs) {
        if (!output.expr) return internal_error_result();
        const FormulaResult<ComplexValue> value = eval_expr(*output.expr, read.si_values);
        if (!value || !std::isfinite(value->re) || !std::isfinite(value->im)) return internal_error_result();
        if (std::fabs(value->im) > std::max(std::fabs(value->re), 1.0) * IMAGINARY_TOLERANCE) {
            return invalid_input_result(procedure, inputs.si, output.symbol + " has no real value for these inputs");
        }
        if (const std::optional<double> exponent = underflow_exponent(*output.expr, read.si_values, value->re)) {
            return invalid_input_result(
                procedure, inputs.si,
                "with these inputs, " + output.symbol + " comes out at about 1e" +
                    std::to_string(static_cast<long long>(*exponent)) +
                    ", smaller than the smallest number this program can represent (about 1e-308): it is "
                    "effectively zero");
        }
        values.push_back({output.symbol, JsonValue::number(value->re + 0.0), unit_of_output(pack, output)});
    }

    SymbolValues check_values = read.si_values;
    for (const AnswerValue& value : values) check_values.insert_or_assign(value.name, number_or_nan(value.value));
    const double residual = equation_residual(procedure, check_values);
    return solved_result(procedure, std::move(values), inputs, residual, pack);
}

}  // namespace ov

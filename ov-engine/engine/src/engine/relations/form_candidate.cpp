#include "engine/relations/form_candidate.h"

#include <cmath>
#include <limits>

#include "engine/expr/complex_fn.h"
#include "engine/expr/formula_analysis.h"
#include "engine/expr/formula_bounds.h"
#include "engine/expr/formula_eval.h"
#include "engine/relations/polish_root.h"

namespace ov {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// Decimal exponents beyond which a value leaves the double range.
constexpr double LARGEST_DECADE = 307.0;
constexpr double SMALLEST_DECADE = -307.0;
// An imaginary part this small relative to the value is rounding.
constexpr double IMAGINARY_TOLERANCE = 1e-9;

bool finite_parts(ComplexValue z) { return std::isfinite(z.re) && std::isfinite(z.im); }

struct Expression {
    const FormulaTree* tree;
    ComplexValue value;
};

std::optional<Expression> finite_expression(const FormulaTree& tree, const SymbolValues& values) {
    const FormulaResult<ComplexValue> value = eval_expr(tree, values);
    if (!value || !finite_parts(*value)) return std::nullopt;
    return Expression{&tree, *value};
}

// The form, else its alternative, else its first variant with a finite value.
std::optional<Expression> first_finite_expression(const RelationForm& form, const SymbolValues& values) {
    if (auto main = finite_expression(form.form, values)) return main;
    if (form.alt) {
        if (auto alt = finite_expression(*form.alt, values)) return alt;
    }
    for (const FormulaTree& variant : form.variants) {
        if (auto found = finite_expression(variant, values)) return found;
    }
    return std::nullopt;
}

// The form when it is reliable, else its first reliable variant.
const FormulaTree* reliable_tree(const RelationForm& form, const SymbolValues& values) {
    if (tree_reliable(form.form, values)) return &form.form;
    for (const FormulaTree& variant : form.variants) {
        if (tree_reliable(variant, values)) return &variant;
    }
    return nullptr;
}

// A form with no finite value may still tell how large the value would be.
void record_unrepresentable(const RelationForm& form, SignClass target_class, const SymbolValues& values,
                            FormFindings& findings) {
    const FormulaTree* tree = reliable_tree(form, values);
    if (!tree) {
        if (tree_has_log1p(form.form)) findings.unreliable = true;
        return;
    }
    const std::optional<double> magnitude = tree_magnitude(*tree, values);
    if (!magnitude || *magnitude <= LARGEST_DECADE) return;
    const std::optional<double> sign = tree_sign(*tree, values);
    if (!sign) {
        findings.unreliable = true;
    } else if (!sign_class_admits(target_class, *sign)) {
        findings.impossible = FormFindings::Impossible{*sign, *magnitude};
    } else {
        findings.out_of_range = *magnitude;
    }
}

double relative_bound(double err, ComplexValue value) {
    const double size = cx_abs(value);
    return size == 0.0 ? INF : err / size;
}

// The variant with the smallest relative error bound replaces the expression; ties keep
// the earlier one.
void choose_most_accurate(const RelationForm& form, const SymbolValues& values, Expression& chosen) {
    FormulaResult<BoundedValue> chosen_bounded = eval_expr_bounded(*chosen.tree, values);
    for (const FormulaTree& variant : form.variants) {
        FormulaResult<BoundedValue> bounded = eval_expr_bounded(variant, values);
        if (!bounded || !chosen_bounded) continue;
        if (!finite_parts(bounded->value) || !(cx_abs(bounded->value) > 0.0)) continue;
        if (bounded->err / cx_abs(bounded->value) < relative_bound(chosen_bounded->err, chosen.value)) {
            chosen = Expression{&variant, bounded->value};
            chosen_bounded = std::move(bounded);
        }
    }
}

void prefer_reliable_variant(const RelationForm& form, const SymbolValues& values, Expression& chosen) {
    if (tree_reliable(*chosen.tree, values)) return;
    for (const FormulaTree& variant : form.variants) {
        if (!tree_reliable(variant, values)) continue;
        if (auto found = finite_expression(variant, values)) {
            chosen = *found;
            return;
        }
    }
}

// A value of exactly zero may be an underflow or a cancellation rather than a root at 0.
// Returns false when the form gives no candidate.
bool zero_is_candidate(const RelationForm& form, const FormulaTree& expression, SignClass target_class,
                       const SymbolValues& values, FormFindings& findings) {
    if (!tree_reliable(expression, values) && tree_has_log1p(expression)) {
        const FormulaTree* tree = reliable_tree(form, values);
        const std::optional<double> magnitude =
            tree && target_class == SignClass::Positive ? tree_magnitude(*tree, values) : std::nullopt;
        if (magnitude && *magnitude < SMALLEST_DECADE) {
            findings.out_of_range = *magnitude;
        } else {
            findings.unreliable = true;
        }
        return false;
    }
    if (target_class == SignClass::Positive) {
        const std::optional<double> magnitude = tree_magnitude(expression, values);
        if (magnitude && *magnitude < SMALLEST_DECADE) {
            findings.out_of_range = *magnitude;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<FormCandidate> form_candidate(const RelationSpec& relation, const RelationForm& form,
                                            SignClass target_class, const SymbolValues& values, TrialPoint& point,
                                            FormFindings& findings) {
    std::optional<Expression> found = first_finite_expression(form, values);
    if (!found) {
        record_unrepresentable(form, target_class, values, findings);
        return std::nullopt;
    }
    Expression chosen = *found;
    choose_most_accurate(form, values, chosen);
    prefer_reliable_variant(form, values, chosen);

    const ComplexValue z = chosen.value;
    if (z.im == 0.0 && std::fpclassify(z.re) == FP_SUBNORMAL) {
        findings.out_of_range = std::log10(std::fabs(z.re));
        return std::nullopt;
    }
    if (z.re == 0.0 && z.im == 0.0 && !zero_is_candidate(form, *chosen.tree, target_class, values, findings)) {
        return std::nullopt;
    }
    if (std::fabs(z.im) > std::fmax(std::fabs(z.re), 1.0) * IMAGINARY_TOLERANCE) return std::nullopt;

    const FormulaResult<BoundedValue> start = eval_expr_bounded(*chosen.tree, values);
    const double expression_bound = start ? start->err : INF;
    const double x = start ? start->value.re : 0.0;
    // A bound as large as the value cannot tell it from zero; zero itself is not polished.
    if (x == 0.0 || expression_bound >= std::fabs(x)) return FormCandidate{0.0, INF, expression_bound};
    const PolishedRoot polished = polish_root(relation, point, x);
    return FormCandidate{polished.value, polished.bound, expression_bound};
}

}  // namespace ov

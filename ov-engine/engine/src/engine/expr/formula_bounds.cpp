#include "engine/expr/formula_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/expr/complex_fn.h"
#include "engine/expr/formula_eval.h"

namespace ov {
namespace {

using Error = Unexpected<std::string>;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double ULP = 0x1p-52;           // rounding of one leaf, sum or product
constexpr double FUNCTION_ULP = 0x1p-51;  // rounding of one elementary function
constexpr double TINY = 0x1p-1022;
constexpr double TWO_E = 5.43656365691809;

BoundedValue leaf(ComplexValue z) { return {z, cx_abs(z) * ULP}; }

FormulaResult<BoundedValue> bounded_sum(const FormulaTree::Sum& sum, const SymbolValues& values) {
    ComplexValue total{0.0, 0.0};
    double carried = 0.0;
    double magnitudes = 0.0;
    for (const FormulaTree& term : sum.terms) {
        FormulaResult<BoundedValue> part = eval_expr_bounded(term, values);
        if (!part) return part;
        total = cx_add(total, part->value);
        carried += part->err;
        magnitudes += cx_abs(part->value);
    }
    return BoundedValue{total, carried + ULP * magnitudes};
}

FormulaResult<BoundedValue> bounded_product(const FormulaTree::Product& product, const SymbolValues& values) {
    std::vector<BoundedValue> factors;
    factors.reserve(product.factors.size());
    for (const FormulaTree& factor : product.factors) {
        FormulaResult<BoundedValue> part = eval_expr_bounded(factor, values);
        if (!part) return part;
        factors.push_back(*part);
    }
    ComplexValue total{1.0, 0.0};
    for (const BoundedValue& factor : factors) total = cx_mul(total, factor.value);

    // Relative errors add up for non-zero factors; a zero factor's error is scaled by the others.
    double relative = 0.0;
    double from_zero_factors = 0.0;
    for (size_t j = 0; j < factors.size(); ++j) {
        const double size = cx_abs(factors[j].value);
        if (size > 0.0) {
            relative += factors[j].err / size;
            continue;
        }
        double others = 1.0;
        for (size_t k = 0; k < factors.size(); ++k) {
            if (k != j) others *= cx_abs(factors[k].value);
        }
        from_zero_factors += factors[j].err * others;
    }
    return BoundedValue{total, from_zero_factors + (relative + ULP) * cx_abs(total)};
}

FormulaResult<BoundedValue> bounded_power(const FormulaTree::Power& power, const SymbolValues& values) {
    FormulaResult<BoundedValue> base = eval_expr_bounded(power_base(power), values);
    if (!base) return base;
    FormulaResult<BoundedValue> exponent = eval_expr_bounded(power_exponent(power), values);
    if (!exponent) return exponent;
    const ComplexValue z = cx_pow(base->value, exponent->value);
    const double base_size = cx_abs(base->value);
    // A negative exponent of a base that may be zero.
    if (exponent->value.re < 0.0 && base->err >= base_size) return BoundedValue{z, INF};
    const double size = cx_abs(z);
    double err = size * ULP;
    if (base_size > 0.0) {
        err +=
            size * (exponent->err * std::fabs(std::log(base_size)) + base->err * cx_abs(exponent->value) / base_size);
    } else if (base->err > 0.0) {
        err += std::pow(base->err, std::max(exponent->value.re, 0.0));
    }
    return BoundedValue{z, err};
}

// The slope k of a function at the argument za with the result z: the argument's error
// moves the result by about k times as much.
double slope(FormulaFn function, ComplexValue za, ComplexValue z) {
    const double size = cx_abs(z);
    switch (function) {
        case FormulaFn::Sin:
        case FormulaFn::Cos:
        case FormulaFn::Abs:
        case FormulaFn::Tanh: return 1.0;
        case FormulaFn::Tan: return 1.0 + size * size;
        case FormulaFn::Asin:
        case FormulaFn::Acos: return 1.0 / std::max(std::sqrt(std::fabs(1.0 - za.re * za.re)), TINY);
        case FormulaFn::Atan: return 1.0 / (1.0 + za.re * za.re);
        case FormulaFn::Exp: return size;
        case FormulaFn::Expm1: {
            const double e = std::exp(za.re);
            return std::isnan(e) ? size + 1.0 : std::max(size + 1.0, e);
        }
        case FormulaFn::Log: return 1.0 / cx_abs(za);
        case FormulaFn::Log1p: return 1.0 / std::max(std::fabs(1.0 + za.re), TINY);
        case FormulaFn::Sinh:
        case FormulaFn::Cosh: return std::cosh(za.re);
        case FormulaFn::LambertW0:
        case FormulaFn::LambertWm1: return 1.0 / std::max(std::fabs((1.0 + z.re) * std::exp(z.re)), TINY);
    }
    return INF;
}

// Where the slope is unbounded (asin and acos at ±1, LambertW at -1/e) the result moves by
// at most sqrt(factor·ea); a NaN root leaves the propagated error as it is.
double propagated_error(FormulaFn function, ComplexValue za, double ea, ComplexValue z) {
    const double spread = slope(function, za, z) * ea;
    double factor = 0.0;
    switch (function) {
        case FormulaFn::Asin:
        case FormulaFn::Acos: factor = 2.0; break;
        case FormulaFn::LambertW0:
        case FormulaFn::LambertWm1: factor = TWO_E; break;
        default: return spread;
    }
    const double root = std::sqrt(factor * ea);
    return std::isnan(root) ? spread : std::min(spread, root);
}

FormulaResult<BoundedValue> bounded_call(const FormulaTree& tree, const FormulaTree::Call& call,
                                         const SymbolValues& values) {
    FormulaResult<const FormulaTree*> argument = first_argument(call);
    if (!argument) return Error{std::move(argument).error()};
    FormulaResult<BoundedValue> arg = eval_expr_bounded(**argument, values);
    if (!arg) return arg;
    FormulaResult<ComplexValue> z = eval_expr(tree, values);
    if (!z) return Error{std::move(z).error()};
    const double err = propagated_error(call.function, arg->value, arg->err, *z) + cx_abs(*z) * FUNCTION_ULP;
    return BoundedValue{*z, err};
}

}  // namespace

FormulaResult<BoundedValue> eval_expr_bounded(const FormulaTree& tree, const SymbolValues& values) {
    return std::visit(
        [&](const auto& node) -> FormulaResult<BoundedValue> {
            using Node = std::decay_t<decltype(node)>;
            if constexpr (std::is_same_v<Node, FormulaTree::Sum>) {
                return bounded_sum(node, values);
            } else if constexpr (std::is_same_v<Node, FormulaTree::Product>) {
                return bounded_product(node, values);
            } else if constexpr (std::is_same_v<Node, FormulaTree::Power>) {
                return bounded_power(node, values);
            } else if constexpr (std::is_same_v<Node, FormulaTree::Call>) {
                return bounded_call(tree, node, values);
            } else {
                // Leaves: only the rounding of the value itself.
                FormulaResult<ComplexValue> z = eval_expr(tree, values);
                if (!z) return Error{std::move(z).error()};
                return leaf(*z);
            }
        },
        tree.node);
}

bool value_certain(const FormulaTree& tree, const SymbolValues& values) {
    FormulaResult<BoundedValue> bounded = eval_expr_bounded(tree, values);
    if (!bounded) return false;
    const ComplexValue z = bounded->value;
    if (!std::isfinite(z.re) || !std::isfinite(z.im) || !std::isfinite(bounded->err)) return false;
    const double size = cx_abs(z);
    return bounded->err <= 0.5 * size || (size == 0.0 && bounded->err == 0.0);
}

}  // namespace ov

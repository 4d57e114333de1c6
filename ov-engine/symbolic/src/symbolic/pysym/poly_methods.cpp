#include "symbolic/sym/sym.h"

#include <limits>
#include <string>

#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

PyResult degree(const PyValue& self, MethodArgs) {
    const Poly& p = value_poly(self);
    if (p.coefficients.empty()) return PyValue::from_float(-std::numeric_limits<double>::infinity());
    return PyValue::from_int(static_cast<std::int64_t>(p.coefficients.size()) - 1);
}

PyResult monic(const PyValue& self, MethodArgs) { return new_poly_value(poly_monic(value_poly(self))); }

PyResult diff(const PyValue& self, MethodArgs) { return new_poly_value(poly_diff(value_poly(self))); }

// Horner's rule in exact rationals; refused before an intermediate would pass the size bound.
PyResult eval_exact(const Poly& p, const mpq_class& x) {
    mpq_class acc = 0;
    for (auto c = p.coefficients.rbegin(); c != p.coefficients.rend(); ++c) {
        if (exact_result_too_large(acc, x)) return fail(exact_value_too_large());
        acc *= x;
        if (exact_result_too_large(acc, *c)) return fail(exact_value_too_large());
        acc += *c;
    }
    return new_expr_value(expr_number(std::move(acc)));
}

PyResult eval_float(const Poly& p, double x) {
    double acc = 0.0;
    for (auto c = p.coefficients.rbegin(); c != p.coefficients.rend(); ++c)
        acc = acc * x + rational_double(*c).value_or(std::numeric_limits<double>::quiet_NaN());
    return PyValue::from_float(acc);
}

PyResult eval(const PyValue& self, MethodArgs args) {
    const PyValue* point = arg_at(args, 0);
    if (!point) return fail(eval_needs_point_error());
    if (!point->is(PyTag::Float)) {
        const std::optional<Expr> exact = expr_from_value(*point);
        if (exact && exact->kind == ExprKind::Number) return eval_exact(value_poly(self), exact->number);
    }
    const Expected<double, PyErr> x = value_to_float(*point);
    if (!x) return fail(x.error());
    return eval_float(value_poly(self), *x);
}

constexpr NamedMethod POLY_METHODS[] = {{"degree", degree}, {"monic", monic}, {"diff", diff}, {"eval", eval}};

}  // namespace

PyResult poly_method(const PyValue& poly, std::string_view name, MethodArgs args) {
    const Poly& p = value_poly(poly);
    if (p.expr_coefficients) {
        if (name == "degree") return PyValue::from_int(static_cast<std::int64_t>(p.expr_coefficients->size()) - 1);
        return fail(PyErrKind::Unsupported,
                    "method ." + std::string(name) + " of a polynomial with irrational coefficients");
    }
    if (MethodFn method = find_method(POLY_METHODS, name)) return method(poly, args);
    return unknown_method("polynomial method .", name);
}

}  // namespace ov

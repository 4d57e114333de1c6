#include <variant>

#include "symbolic/pysym/sympy_functions.h"
#include "symbolic/sym/poly.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

// A polynomial whose coefficients are not all numbers keeps them as expressions; the
// methods then answer only its degree.
PyResult with_expression_coefficients(const Expr& e, const SharedText& generator) {
    ExprPolyConversion converted = expr_to_poly(e, *generator);
    if (!converted) return fail(converted.error());
    ExprCoefficients coefficients = std::move(**converted);
    while (!coefficients.empty() && is_number(coefficients.back(), 0)) coefficients.pop_back();
    return new_poly_value(Poly{generator, {}, std::make_shared<const ExprCoefficients>(std::move(coefficients))});
}

}  // namespace

PyResult sympy_poly(const SympyArgs& args) {
    const Expected<PyValue, PyErr> first = sympy_first_arg(args, "Poly");
    if (!first) return fail(first.error());
    if (args.size() < 2) return fail(PyErrKind::Unsupported, "Poly without a generator");
    const Expected<SharedText, PyErr> generator = variable_name_arg(args[1]);
    if (!generator) return fail(generator.error());
    if (first->is(PyTag::Poly)) return new_poly_value(poly_from_coeffs(value_poly(*first).coefficients, *generator));
    const Expected<Expr, PyErr> e = value_to_expr(*first);
    if (!e) return fail(e.error());
    Expected<RationalConversion, PyErr> converted = to_rational_poly(*e, *generator);
    if (!converted) return fail(converted.error());
    if (Poly* p = std::get_if<Poly>(&*converted)) return new_poly_value(std::move(*p));
    if (std::get<NotPolynomial>(*converted) == NotPolynomial::NotPolynomial)
        return fail(PyErrKind::Other, "PolynomialError");
    return with_expression_coefficients(*e, *generator);
}

}  // namespace ov

#include <variant>

#include "runtime/pyoperators/compare.h"
#include "symbolic/sym/poly.h"
#include "symbolic/sym/poly_work.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

// Powers of polynomials above this stay expressions: the product grows with the exponent.
constexpr long MAX_POLY_POWER = 512;

// The operand as a polynomial in the generator, none when it is not one with rational
// coefficients, or the error of a conversion refused for its work.
Expected<std::optional<Poly>, PyErr> lift_to_poly(const PyValue& v, const SharedText& generator) {
    if (v.is(PyTag::Poly)) return std::optional<Poly>(value_poly(v));
    std::optional<Expr> e = expr_from_value(v);
    if (!e) return std::optional<Poly>();
    Expected<RationalConversion, PyErr> converted = to_rational_poly(*e, generator);
    if (!converted) return fail(converted.error());
    if (Poly* p = std::get_if<Poly>(&*converted)) return std::optional<Poly>(std::move(*p));
    return std::optional<Poly>();
}

Expr combined(Expr a, Expr b, std::string_view op) {
    if (op == "+") return make_add({std::move(a), std::move(b)});
    if (op == "-") return make_add({std::move(a), expr_neg(std::move(b))});
    if (op == "*") return expr_mul2(std::move(a), std::move(b));
    if (op == "/") {
        if (is_number(b, 0)) return expr_constant(ExprKind::ComplexInfinity);
        return expr_div(std::move(a), std::move(b));
    }
    return make_pow(std::move(a), std::move(b));
}

// Coefficients combine power by power, which means something only in one generator.
PyResult poly_op(const Poly& p, const Poly& q, std::string_view op) {
    if (*p.generator != *q.generator)
        return fail(PyErrKind::Type,
                    "polynomials in different generators " + *p.generator + " and " + *q.generator + " do not combine");
    if (op == "*") {
        if (!product_affordable(p.coefficients, q.coefficients)) return polynomial_too_large();
        return new_poly_value(poly_mul(p, q.coefficients));
    }
    return new_poly_value(poly_add(p, op == "-" ? poly_neg(q).coefficients : q.coefficients));
}

std::optional<long> small_power(const PyValue& v) {
    const std::optional<Expr> e = expr_from_value(v);
    if (!e || e->kind != ExprKind::Number || !is_integer(e->number) || e->number < 0 || e->number > MAX_POLY_POWER)
        return std::nullopt;
    return e->number.get_num().get_si();
}

PyResult expression_op(const PyValue& a, const PyValue& b, std::string_view op) {
    Expected<Expr, PyErr> x = value_to_expr(a);
    if (!x) return fail(x.error());
    Expected<Expr, PyErr> y = value_to_expr(b);
    if (!y) return fail(y.error());
    return expr_result(combined(std::move(*x), std::move(*y), op));
}

}  // namespace

std::optional<PyResult> sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    if (a.is(PyTag::Poly) || b.is(PyTag::Poly)) {
        const SharedText& generator = value_poly(a.is(PyTag::Poly) ? a : b).generator;
        if (op == "+" || op == "-" || op == "*") {
            Expected<std::optional<Poly>, PyErr> p = lift_to_poly(a, generator);
            if (!p) return PyResult(fail(p.error()));
            Expected<std::optional<Poly>, PyErr> q = lift_to_poly(b, generator);
            if (!q) return PyResult(fail(q.error()));
            if (*p && *q) return poly_op(**p, **q, op);
        }
        if (op == "**" && a.is(PyTag::Poly))
            if (const std::optional<long> n = small_power(b)) {
                if (!power_affordable(value_poly(a).coefficients, static_cast<std::uint64_t>(*n)))
                    return PyResult(polynomial_too_large());
                return new_poly_value(poly_pow(value_poly(a), static_cast<std::uint32_t>(*n)));
            }
        return expression_op(a, b, op);
    }
    if (!a.is(PyTag::Expr) && !b.is(PyTag::Expr)) return std::nullopt;
    std::optional<Expr> x = expr_from_value(a);
    std::optional<Expr> y = expr_from_value(b);
    if (!x || !y) return PyResult(unsupported_operand(std::string(op)));
    return expr_result(combined(std::move(*x), std::move(*y), op));
}

}  // namespace ov

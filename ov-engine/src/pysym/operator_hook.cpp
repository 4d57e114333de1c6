#include <algorithm>
#include <bit>
#include <variant>

#include "py/compare.h"
#include "sym/poly.h"
#include "sym/sym.h"
#include "sym/work_meter.h"

namespace ov {
namespace {

// Powers of polynomials above this stay expressions: the product grows with the exponent.
constexpr long MAX_POLY_POWER = 512;
// The coefficient products one polynomial product or power may form, each weighing the limbs
// of its two factors: about a second of work, and memory well within bounds.
constexpr std::uint64_t MAX_POLY_UNITS = 20'000'000;

Unexpected<PyErr> polynomial_too_large() { return fail(PyErrKind::Value, "the polynomial product is too large"); }

// The size in bits of the largest numerator or denominator among the coefficients.
std::uint64_t coefficient_bits(const Coefficients& c) {
    std::uint64_t bits = 1;
    for (const mpq_class& q : c)
        bits = std::max<std::uint64_t>(bits, std::max(mpz_sizeinbase(q.get_num_mpz_t(), 2), mpz_sizeinbase(q.get_den_mpz_t(), 2)));
    return bits;
}

std::uint64_t limbs_of(std::uint64_t bits) { return 2 + bits / 64; }

std::uint64_t bit_width(std::uint64_t n) { return static_cast<std::uint64_t>(std::bit_width(n)); }

// The work of p × q, taken before it is done; false when past the cap or the work limit.
bool product_affordable(const Coefficients& p, const Coefficients& q) {
    const std::uint64_t units = saturating_mul(saturating_mul(p.size(), q.size()),
                                               limbs_of(coefficient_bits(p)) + limbs_of(coefficient_bits(q)));
    return WorkMeter(MAX_POLY_UNITS).take(units);
}

// The work of p to the n by repeated products, from sizes that bound the accumulator's: its
// length grows by deg p and its coefficients by the bits of p's and of its length each step.
bool power_affordable(const Coefficients& p, std::uint64_t n) {
    const std::uint64_t bits_per_step = coefficient_bits(p) + bit_width(p.size());
    std::uint64_t units = 0;
    for (std::uint64_t k = 0; k < n; ++k) {
        const std::uint64_t length = k * (p.size() > 0 ? p.size() - 1 : 0) + 1;
        units = saturating_add(units, saturating_mul(saturating_mul(length, p.size()),
                                                     limbs_of(k * bits_per_step) + limbs_of(coefficient_bits(p))));
    }
    return WorkMeter(MAX_POLY_UNITS).take(units);
}

std::optional<Poly> lift_to_poly(const PyValue& v, const SharedText& generator) {
    if (v.is(PyTag::Poly)) return value_poly(v);
    std::optional<Expr> e = expr_from_value(v);
    if (!e) return std::nullopt;
    std::variant<Poly, NotPolynomial> converted = to_rational_poly(*e, generator);
    if (Poly* p = std::get_if<Poly>(&converted)) return std::move(*p);
    return std::nullopt;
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
            std::optional<Poly> p = lift_to_poly(a, generator);
            std::optional<Poly> q = lift_to_poly(b, generator);
            if (p && q) return poly_op(*p, *q, op);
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

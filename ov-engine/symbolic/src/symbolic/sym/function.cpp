/*
 * Builds function nodes in canonical form, giving an exact value or a simpler expression where one
 * is known. make_function deals with undefined arguments, then asks special_value, and makes a
 * plain node only if that finds nothing. special_value knows the trigonometric functions at
 * certain rational multiples of pi, values at a few small integers, and nested functions that
 * cancel. For odd and even functions it also takes a minus sign out of the argument, which leads
 * back into make_function with the negated argument.
 */
#include "symbolic/sym/canonical.h"

namespace ov {
namespace {

// x = w*pi for a rational w, when x has that form.
std::optional<mpq_class> pi_coefficient(const Expr& x) {
    // Recognises pi, 0 and a two-factor product with the number first, so 3/4*pi gives 3/4.
    // Anything else, such as x*pi or pi + 1, gives none.
    if (x.kind == ExprKind::Pi) return mpq_class(1);
    if (is_number(x, 0)) return mpq_class(0);
    if (x.kind == ExprKind::Mul && x.children->size() == 2 && (*x.children)[0].kind == ExprKind::Number &&
        (*x.children)[1].kind == ExprKind::Pi)
        return (*x.children)[0].number;
    return std::nullopt;
}

// The square root of n, halved: half_root(3) is the sine of pi/3.
Expr half_root(long n) { return make_mul({make_pow(expr_number(n), expr_rational(1, 2)), expr_rational(1, 2)}); }

Expr pi_over(long n) { return expr_div(expr_constant(ExprKind::Pi), expr_number(n)); }

std::optional<Expr> trig_value(FuncKind kind, const mpq_class& w) {
    std::optional<Expr> s = sin_of_pi_multiple(w);
    // The cosine is the sine a quarter turn further on. For w = 1/3 that is the sine of 5/6*pi,
    // which is 1/2, so Tan becomes (sqrt(3)/2) / (1/2).
    std::optional<Expr> c = sin_of_pi_multiple(w + mpq_class(1, 2));
    // Asking for both loses nothing, because the angles with a known sine map onto one another
    // when sine and cosine are exchanged: 0 with 1/2, 1/6 with 1/3, and 1/4 with itself.
    if (!s || !c) return std::nullopt;
    const Expr zoo = expr_constant(ExprKind::ComplexInfinity);
    const bool s_zero = is_number(*s, 0);
    const bool c_zero = is_number(*c, 0);
    switch (kind) {
        case FuncKind::Sin: return s;
        case FuncKind::Cos: return c;
        // A pole must be caught before the division: at w = 1/2 the cosine is exactly 0 and Tan is
        // ComplexInfinity.
        case FuncKind::Tan: return c_zero ? zoo : expr_div(*s, *c);
        case FuncKind::Sec: return c_zero ? zoo : expr_div(expr_number(1), *c);
        case FuncKind::Csc: return s_zero ? zoo : expr_div(expr_number(1), *s);
        case FuncKind::Cot: return s_zero ? zoo : expr_div(*c, *s);
        default: return std::nullopt;
    }
}

// f(-y) = -f(y) for odd functions, f(y) for even ones.
std::optional<Expr> by_symmetry(FuncKind kind, const Expr& x, bool odd) {
    std::optional<Expr> y = negate_if_negative(x);
    if (!y) return std::nullopt;
    // Goes back through make_function, so the negated argument is simplified in turn. Sin of -pi/7
    // has no exact value here and becomes the negative of sin(pi/7).
    Expr positive = make_function(kind, std::move(*y));
    return odd ? expr_neg(std::move(positive)) : positive;
}

// The value at 0, 1 and -1 of a function with such special values; none elsewhere.
std::optional<Expr> at_small_integer(const Expr& x, std::optional<Expr> at_zero, std::optional<Expr> at_one,
                                     std::optional<Expr> at_minus_one) {
    if (is_number(x, 0)) return at_zero;
    if (is_number(x, 1)) return at_one;
    if (is_number(x, -1)) return at_minus_one;
    return std::nullopt;
}

bool is_function_of(const Expr& x, FuncKind kind) { return x.kind == ExprKind::Function && func_kind(x) == kind; }

std::optional<Expr> special_value(FuncKind kind, const Expr& x) {
    using enum FuncKind;
    const std::optional<mpq_class> w = pi_coefficient(x);
    const std::optional<Expr> none;
    std::optional<Expr> value;
    switch (kind) {
        case Sin:
        case Cos:
        case Tan:
        case Sec:
        case Csc:
        case Cot:
            // The exact value is tried first, and the symmetry rule only for angles without one.
            // Cos and Sec are the even functions of this group.
            if (w && (value = trig_value(kind, *w))) return value;
            return by_symmetry(kind, x, kind != Cos && kind != Sec);
        case Asin:
            if ((value = at_small_integer(x, expr_number(0), pi_over(2), expr_neg(pi_over(2))))) return value;
            return by_symmetry(kind, x, true);
        case Atan:
            if ((value = at_small_integer(x, expr_number(0), pi_over(4), expr_neg(pi_over(4))))) return value;
            return by_symmetry(kind, x, true);
        case Sinh:
        case Tanh:
            if (is_number(x, 0)) return expr_number(0);
            return by_symmetry(kind, x, true);
        // Acos is neither odd nor even, so a negative argument other than -1 stays as it is.
        case Acos: return at_small_integer(x, pi_over(2), expr_number(0), expr_constant(ExprKind::Pi));
        case Cosh:
            if (is_number(x, 0)) return expr_number(1);
            return by_symmetry(kind, x, false);
        case Exp:
            if (is_number(x, 0)) return expr_number(1);
            if (is_number(x, 1)) return expr_constant(ExprKind::E);
            if (is_function_of(x, Log)) return function_argument(x);
            return none;
        case Log:
            if (is_number(x, 1)) return expr_number(0);
            if (is_number(x, 0)) return expr_constant(ExprKind::ComplexInfinity);
            if (x.kind == ExprKind::E) return expr_number(1);
            if (is_function_of(x, Exp)) return function_argument(x);
            return none;
        case Abs:
            // Numbers are settled exactly here, so the rules below see only other kinds of
            // argument.
            if (x.kind == ExprKind::Number) return expr_number(abs(x.number));
            if ((value = by_symmetry(kind, x, false))) return value;
            if (is_function_of(x, Abs)) return x;
            // An even integer power of a real base is never negative, so x**2 is its own absolute
            // value, while x**3 keeps the Abs node.
            if (x.kind == ExprKind::Pow && pow_exponent(x).kind == ExprKind::Number &&
                is_integer(pow_exponent(x).number) && mpz_even_p(pow_exponent(x).number.get_num_mpz_t()))
                return x;
            return none;
    }
    return none;
}

}  // namespace

// Reduces w to an angle between 0 and 1/2, in units of pi, and looks that up. For w = 7/4 the
// remainder is 7/4, the half turn leaves 3/4 with sign -1, and the reflection gives 1/4, so the
// result is -sqrt(2)/2.
std::optional<Expr> sin_of_pi_multiple(const mpq_class& w) {
    // The integer division truncates towards zero, so a negative w leaves a remainder between -2
    // and 0, which the next line lifts: -13/6 becomes -1/6 and then 11/6.
    mpq_class r = w - 2 * mpq_class(mpz_class(w.get_num() / (2 * w.get_den())));  // truncated remainder
    if (r < 0) r += 2;
    long sign = 1;
    // Half a turn only flips the sign of a sine.
    if (r >= 1) {
        sign = -1;
        r -= 1;
    }
    // The sine is symmetric about a quarter turn, so 5/6 is looked up as 1/6. All comparisons are
    // on exact rationals, with no tolerance.
    if (r > mpq_class(1, 2)) r = 1 - r;
    std::optional<Expr> value;
    if (r == 0)
        value = expr_number(0);
    else if (r == mpq_class(1, 6))
        value = expr_rational(1, 2);
    else if (r == mpq_class(1, 4))
        value = half_root(2);
    else if (r == mpq_class(1, 3))
        value = half_root(3);
    else if (r == mpq_class(1, 2))
        value = expr_number(1);
    else
        return std::nullopt;
    return make_mul({expr_number(sign), std::move(*value)});
}

std::optional<Expr> negate_if_negative(const Expr& e) {
    if (!has_negative_sign(e)) return std::nullopt;
    Expr negated = make_mul({expr_number(-1), e});
    // A sum can still count as negative after being negated. Then only the form that comes first
    // under expr_order is kept, so by_symmetry can't swap the two for ever, and f(y) and f(-y)
    // settle on the same argument.
    if (has_negative_sign(negated) && expr_order(negated, e) > 0) return std::nullopt;
    return negated;
}

Expr make_function(FuncKind kind, Expr x) {
    // Undefined arguments are settled before any rule is tried: NaN stays NaN, and ComplexInfinity
    // survives only in Log and Abs.
    if (x.kind == ExprKind::NaN) return x;
    if (x.kind == ExprKind::ComplexInfinity)
        return kind == FuncKind::Log || kind == FuncKind::Abs ? x : expr_constant(ExprKind::NaN);
    if (std::optional<Expr> value = special_value(kind, x)) return std::move(*value);
    // raw_function does no simplifying, so this line may be reached only after special_value has
    // found nothing.
    return raw_function(kind, std::move(x));
}

}  // namespace ov

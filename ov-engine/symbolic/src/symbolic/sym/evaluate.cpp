/*
 * Evaluates an expression tree to a double in two ways that differ in how they treat failure.
 * expr_to_f64 reduces every failure to none and drops non-finite results, except those from its
 * integer and square-root power shortcuts. expr_numeric_value carries infinities and NaNs onward
 * and reports which kind of failure stopped it. Both recurse from value() through a memo that
 * lasts one call, ask the caller's lookup for symbols, and share integer_power, function_value and
 * rational_double.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/pyfrac/nearest_double.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/node_memo.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using Value = std::optional<double>;

// Squares repeatedly and multiplies in the powers whose bits are set in |n|. For n = 5, binary
// 101, it takes b and then b**4, skipping b**2. An exponent of 0 gives 1 for any base, 0 included.
double integer_power(double b, long n) {
    double result = 1.0;
    double square = b;
    // The negation is done on the unsigned value, where it is defined even for the smallest long,
    // whose magnitude a long can't hold.
    for (unsigned long k = n < 0 ? -static_cast<unsigned long>(n) : static_cast<unsigned long>(n); k; k >>= 1) {
        if (k & 1) result *= square;
        square *= square;
    }
    // A negative exponent inverts the positive power: 4 to the -2 is 1/16. Both callers turn away
    // a zero base with a negative exponent before calling.
    return n < 0 ? 1.0 / result : result;
}

// None means that the function has no real value at a, or that a is 0 for Log. A NaN argument
// fails none of the comparisons and comes out as NaN, and a division by zero, as in Csc at 0,
// gives an infinity.
Value function_value(FuncKind kind, double a) {
    switch (kind) {
        case FuncKind::Sin: return std::sin(a);
        case FuncKind::Cos: return std::cos(a);
        case FuncKind::Tan: return std::tan(a);
        case FuncKind::Sec: return 1.0 / std::cos(a);
        case FuncKind::Csc: return 1.0 / std::sin(a);
        case FuncKind::Cot: return std::cos(a) / std::sin(a);
        case FuncKind::Asin: return std::abs(a) > 1.0 ? Value() : std::asin(a);
        case FuncKind::Acos: return std::abs(a) > 1.0 ? Value() : std::acos(a);
        case FuncKind::Atan: return std::atan(a);
        case FuncKind::Sinh: return std::sinh(a);
        case FuncKind::Cosh: return std::cosh(a);
        case FuncKind::Tanh: return std::tanh(a);
        case FuncKind::Exp: return std::exp(a);
        case FuncKind::Log: return a <= 0 ? Value() : std::log(a);
        case FuncKind::Abs: return std::abs(a);
    }
    return std::nullopt;
}

// The second evaluator's function values: the same formulas, failing only where the
// function has no real value or divides by zero.
Expected<double, NumericFailure> numeric_function_value(FuncKind kind, double a) {
    switch (kind) {
        case FuncKind::Csc:
        case FuncKind::Cot:
            // Only an exact zero counts. The double nearest to pi has a sine of about 1.2e-16, so
            // Csc there is a huge number and not a failure.
            if (std::sin(a) == 0.0) return Unexpected{NumericFailure::DivisionByZero};
            break;
        case FuncKind::Asin:
        case FuncKind::Acos:
            if (std::abs(a) > 1.0) return Unexpected{NumericFailure::Domain};
            break;
        case FuncKind::Log:
            if (a < 0) return Unexpected{NumericFailure::Domain};
            // Log at 0 is a value here, whereas function_value gives none for it.
            if (a == 0) return -std::numeric_limits<double>::infinity();
            break;
        default: break;
    }
    // The dereference relies on the cases above: each argument for which function_value gives none
    // has already returned. A new domain limit there needs a matching case here.
    return *function_value(kind, a);
}

// The first evaluator: a finite double or none. Each shared subtree is evaluated once.
class F64Evaluator {
public:
    explicit F64Evaluator(const SymbolLookup& lookup) : lookup_(lookup) {}

    Value value(const Expr& e) {
        // A null pointer means not yet evaluated, while a pointer to an empty Value means
        // evaluated and failed, so failures are remembered too.
        if (const Value* known = memo_.find(e)) return *known;
        // power_value clears this flag to let a non-finite result through for this node alone.
        // With x = 10, x**400 overflows to infinity and is returned as such, but a sum containing
        // it is still checked and gives none.
        bool checked = true;
        Value v = unchecked_value(e, checked);
        if (v && checked && !std::isfinite(*v)) v = std::nullopt;
        memo_.keep(e, v);
        return v;
    }

private:
    Value unchecked_value(const Expr& e, bool& checked) {
        switch (e.kind) {
            case ExprKind::Number: return rational_double(e.number);
            case ExprKind::Pi: return std::numbers::pi;
            case ExprKind::E: return std::numbers::e;
            case ExprKind::Symbol: return lookup_(*e.name);
            case ExprKind::Add:
            case ExprKind::Mul: {
                const bool add = e.kind == ExprKind::Add;
                double acc = add ? 0.0 : 1.0;
                for (const Expr& child : *e.children) {
                    const Value x = value(child);
                    // The first operand without a value decides the whole node, and the later ones
                    // are not evaluated.
                    if (!x) return std::nullopt;
                    acc = add ? acc + *x : acc * *x;
                }
                return acc;
            }
            case ExprKind::Pow: return power_value(e, checked);
            case ExprKind::Function: {
                const Value a = value(function_argument(e));
                return a ? function_value(func_kind(e), *a) : Value();
            }
            case ExprKind::ComplexInfinity:
            case ExprKind::NaN: return std::nullopt;
        }
        return std::nullopt;
    }

    // The integer and square-root shortcuts skip the finiteness test.
    Value power_value(const Expr& e, bool& checked) {
        const Value b = value(pow_base(e));
        if (!b) return std::nullopt;
        const Expr& x = pow_exponent(e);
        if (x.kind == ExprKind::Number && is_integer(x.number)) {
            checked = false;
            const mpz_class& n = x.number.get_num();
            // The exponent must fit an int, and a zero base with a negative exponent gives none,
            // not infinity.
            if (!mpz_fits_sint_p(n.get_mpz_t()) || (*b == 0 && n < 0)) return std::nullopt;
            return integer_power(*b, n.get_si());
        }
        if (is_number(x, mpq_class(1, 2))) {
            checked = false;
            if (*b < 0) return std::nullopt;
            return std::sqrt(*b);
        }
        // Any other exponent is evaluated like an ordinary expression, and the result keeps the
        // finiteness test.
        const Value v = value(x);
        // A negative base needs a whole exponent: (-8)**(1/3) gives none, though a symbol whose
        // value is 2.0 is accepted as an exponent.
        if (!v || (*b < 0 && *v != std::trunc(*v)) || (*b == 0 && *v < 0)) return std::nullopt;
        return std::pow(*b, *v);
    }

    const SymbolLookup& lookup_;
    // The values depend on what lookup_ returned, so the memo can't serve a second lookup.
    NodeMemo<Value> memo_;
};

using Numeric = Expected<double, NumericFailure>;

// The second evaluator: infinities and NaNs kept as values. Each shared subtree is evaluated once.
class NumericEvaluator {
public:
    explicit NumericEvaluator(const SymbolLookup& lookup) : lookup_(lookup) {}

    Numeric value(const Expr& e) {
        // Failures are stored with their kind, so a shared subtree reports the same failure each
        // time it is met.
        if (const Numeric* known = memo_.find(e)) return *known;
        Numeric v = node_value(e);
        memo_.keep(e, v);
        return v;
    }

private:
    Numeric node_value(const Expr& e) {
        switch (e.kind) {
            // A rational with no finite double becomes NaN and evaluation goes on, where the first
            // evaluator gives none.
            case ExprKind::Number: return rational_double(e.number).value_or(std::numeric_limits<double>::quiet_NaN());
            case ExprKind::Pi: return std::numbers::pi;
            case ExprKind::E: return std::numbers::e;
            case ExprKind::Symbol: {
                const Value v = lookup_(*e.name);
                // A symbol the lookup doesn't know is reported in the same way as the undefined
                // constants below.
                if (!v) return Unexpected{NumericFailure::Undefined};
                return *v;
            }
            case ExprKind::Add:
            case ExprKind::Mul: {
                const bool add = e.kind == ExprKind::Add;
                const std::vector<Expr>& operands = *e.children;
                // Starts from the first operand, not from 0 or 1, so a sum or product must have at
                // least one. If that operand fails, the loop is skipped and its failure is
                // returned.
                Numeric acc = value(operands[0]);
                for (std::size_t k = 1; acc && k < operands.size(); ++k) {
                    const Numeric x = value(operands[k]);
                    if (!x) return x;
                    // Nothing is tested for finiteness: infinity minus infinity becomes NaN and is
                    // carried on.
                    acc = add ? *acc + *x : *acc * *x;
                }
                return acc;
            }
            case ExprKind::Pow: return power_value(e);
            case ExprKind::Function: {
                const Numeric a = value(function_argument(e));
                if (!a) return a;
                return numeric_function_value(func_kind(e), *a);
            }
            case ExprKind::ComplexInfinity:
            case ExprKind::NaN: return Unexpected{NumericFailure::Undefined};
        }
        return Unexpected{NumericFailure::Undefined};
    }

    Numeric power_value(const Expr& e) {
        const Numeric b = value(pow_base(e));
        if (!b) return b;
        const Expr& x = pow_exponent(e);
        if (x.kind == ExprKind::Number && is_integer(x.number)) {
            const mpz_class& n = x.number.get_num();
            const long clamped = mpz_fits_sint_p(n.get_mpz_t()) ? n.get_si() : (n < 0 ? INT_MIN : INT_MAX);
            // Must come before integer_power, which would turn the zero power into 1/0 and lose
            // the failure.
            if (*b == 0 && clamped < 0) return Unexpected{NumericFailure::DivisionByZero};
            return integer_power(*b, clamped);
        }
        if (is_number(x, mpq_class(1, 2))) {
            // A NaN base is not below 0, so it passes this test and its square root is NaN.
            if (*b < 0) return Unexpected{NumericFailure::Domain};
            return std::sqrt(*b);
        }
        const Numeric v = value(x);
        if (!v) return v;
        // Tested before the call because std::pow would answer with an infinity and not with a
        // failure.
        if (*b == 0 && *v < 0) return Unexpected{NumericFailure::DivisionByZero};
        // The isfinite test matters for a NaN exponent, which differs from its own truncation and
        // would otherwise be reported as a domain failure. It goes on to std::pow, as infinite
        // exponents do.
        if (*b < 0 && std::isfinite(*v) && *v != std::trunc(*v)) return Unexpected{NumericFailure::Domain};
        return std::pow(*b, *v);
    }

    const SymbolLookup& lookup_;
    NodeMemo<Numeric> memo_;
};

}  // namespace

std::optional<double> rational_double(const mpq_class& q) {
    const double d = nearest_double(q);
    // Both evaluators read their number leaves through this function, so a rational too large for
    // a double has no value here.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// The evaluator holds the lookup by reference and lives only for this call, so nothing is
// remembered between calls.
Expected<double, NumericFailure> expr_numeric_value(const Expr& e, const SymbolLookup& lookup) {
    return NumericEvaluator(lookup).value(e);
}

std::optional<double> expr_to_f64(const Expr& e, const SymbolLookup& lookup) { return F64Evaluator(lookup).value(e); }

}  // namespace ov

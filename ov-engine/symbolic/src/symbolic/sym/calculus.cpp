/*
 * Differentiates an expression tree with respect to one named symbol, building the result through
 * the canonical constructors. The recursion goes through derivative(), which charges the meter,
 * answers leaves, looks in the memo and hands other nodes to the sum, product, power or chain
 * rule, whose methods call derivative() again on the operands. Work is charged before the larger
 * results are built, and an exhausted meter comes back as a Value error through every level. The
 * memo lasts for one expr_diff call, while the meter belongs to the caller.
 */
#include "symbolic/sym/sym.h"

#include "symbolic/sym/canonical.h"
#include "symbolic/sym/node_memo.h"
#include "symbolic/sym/work_meter.h"

namespace ov {
namespace {

Expr fn(FuncKind kind, const Expr& u) { return make_function(kind, u); }
Expr one_plus(Expr t) { return make_add({expr_number(1), std::move(t)}); }
Expr one_minus(Expr t) { return make_add({expr_number(1), expr_neg(std::move(t))}); }
Expr squared(Expr t) { return make_pow(std::move(t), expr_number(2)); }

// d/du f(u) for a function f.
Expr outer_derivative(FuncKind kind, const Expr& u) {
    using enum FuncKind;
    // Gives only the outer factor of the chain rule; node_derivative multiplies it by the
    // derivative of u. Quotients are written as negative powers, so Asin gives (1 - u**2)**(-1/2).
    switch (kind) {
        case Sin: return fn(Cos, u);
        case Cos: return expr_neg(fn(Sin, u));
        case Tan: return one_plus(squared(fn(Tan, u)));
        case Sec: return expr_mul2(fn(Sec, u), fn(Tan, u));
        case Csc: return expr_neg(expr_mul2(fn(Csc, u), fn(Cot, u)));
        case Cot: return expr_neg(one_plus(squared(fn(Cot, u))));
        case Asin: return make_pow(one_minus(squared(u)), expr_rational(-1, 2));
        case Acos: return expr_neg(make_pow(one_minus(squared(u)), expr_rational(-1, 2)));
        case Atan: return make_pow(one_plus(squared(u)), expr_number(-1));
        case Sinh: return fn(Cosh, u);
        case Cosh: return fn(Sinh, u);
        case Tanh: return one_minus(squared(fn(Tanh, u)));
        case Exp: return fn(Exp, u);
        case Log: return make_pow(u, expr_number(-1));
        // This is u/|u|, the sign of a nonzero real u: u = -3 gives -3 * 1/3 = -1.
        case Abs: return expr_mul2(u, make_pow(fn(Abs, u), expr_number(-1)));
    }
    // Every enumerator returns above, so this is reached only by a value outside the enumeration.
    return expr_constant(ExprKind::NaN);
}

using Rewrite = Expected<Expr, PyErr>;

Unexpected<PyErr> derivative_too_large() { return fail(PyErrKind::Value, "the derivative is too large"); }

// The operands a node adds to a sum or product it is flattened into.
std::uint64_t operand_count(const Expr& e) {
    // x*y counts as 2 and x**2 as 1, since only sums and products are flattened into a parent.
    return e.kind == ExprKind::Add || e.kind == ExprKind::Mul ? e.children->size() : 1;
}

// Derivatives with respect to one symbol, each shared subtree differentiated once: a tree
// built by code can hold the same subtree many times over. Every node visit and every operand
// of a product the rules build is a unit of work, weighed before the product is built: the
// product rule makes a product of n factors into n products of n factors, so repeated
// derivatives of tall products grow by that factor each time.
class Differentiator {
public:
    Differentiator(const std::string& x, WorkMeter& meter) : x_(x), meter_(meter) {}

    Rewrite derivative(const Expr& e) {
        // Charged before the memo lookup, so a visit to a subtree that is already known costs a
        // unit too.
        if (!meter_.take(1)) return derivative_too_large();
        if (!e.children) return leaf_derivative(e);
        if (const Expr* known = memo_.find(e)) return *known;
        Rewrite d = node_derivative(e);
        // Failures are not stored: the first one is passed up by every caller and ends the whole
        // differentiation.
        if (d) memo_.keep(e, *d);
        return d;
    }

private:
    Expr leaf_derivative(const Expr& e) const {
        if (e.kind == ExprKind::Symbol) return expr_number(*e.name == x_ ? 1 : 0);
        // The two undefined constants give NaN, while numbers, Pi and E fall through to 0.
        if (e.kind == ExprKind::ComplexInfinity || e.kind == ExprKind::NaN) return expr_constant(ExprKind::NaN);
        return expr_number(0);
    }

    Rewrite node_derivative(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Add: {
                Expected<std::vector<Expr>, PyErr> terms = derivatives(*e.children);
                if (!terms) return fail(terms.error());
                return make_add(std::move(*terms));
            }
            case ExprKind::Mul: return product_derivative(*e.children);
            case ExprKind::Pow: return power_derivative(pow_base(e), pow_exponent(e));
            // Leaves never get here, because derivative() answers them first, so what remains is a
            // node whose first child is the function's argument.
            default: {
                Rewrite du = derivative(function_argument(e));
                // Returns an error as well as a zero. A zero inner derivative ends the work before
                // the outer factor is built, so a function of something free of x gives plain 0.
                if (!du || is_number(*du, 0)) return du;
                // For sin(x**2) the inner derivative 2*x has two operands, so 3 units are taken.
                if (!meter_.take(operand_count(*du) + 1)) return derivative_too_large();
                return expr_mul2(outer_derivative(func_kind(e), function_argument(e)), std::move(*du));
            }
        }
    }

    Expected<std::vector<Expr>, PyErr> derivatives(const std::vector<Expr>& operands) {
        std::vector<Expr> out;
        out.reserve(operands.size());
        for (const Expr& operand : operands) {
            Rewrite d = derivative(operand);
            if (!d) return fail(d.error());
            out.push_back(std::move(*d));
        }
        return out;
    }

    // Sums, over each factor j, the product of the other factors with the derivative of factor j.
    // For x*y*z by x the derivatives are 1, 0, 0, so only y*z*1 is built, at a cost of 2 + 1 = 3
    // units.
    Rewrite product_derivative(const std::vector<Expr>& factors) {
        Expected<std::vector<Expr>, PyErr> d = derivatives(factors);
        if (!d) return fail(d.error());
        std::uint64_t units = 0;
        // Skips zero derivatives just as the building loop below does, so the charge matches the
        // products really formed. Saturating addition keeps a huge total from wrapping round to a
        // small one.
        for (const Expr& dj : *d)
            if (!is_number(dj, 0)) units = saturating_add(units, factors.size() - 1 + operand_count(dj));
        if (!meter_.take(units)) return derivative_too_large();
        std::vector<Expr> terms;
        for (std::size_t j = 0; j < factors.size(); ++j) {
            if (is_number((*d)[j], 0)) continue;
            std::vector<Expr> product;
            for (std::size_t i = 0; i < factors.size(); ++i)
                if (i != j) product.push_back(factors[i]);
            // The derivative is used in this one product and can be moved, whereas the factors are
            // copied because later values of j need them again.
            product.push_back(std::move((*d)[j]));
            terms.push_back(make_mul(std::move(product)));
        }
        return make_add(std::move(terms));
    }

    Rewrite power_derivative(const Expr& b, const Expr& e) {
        Rewrite db = derivative(b);
        if (!db) return db;
        Rewrite de = derivative(e);
        if (!de) return de;
        // The operand counts must be read here, before db and de are moved from below.
        if (!meter_.take(operand_count(*db) + operand_count(*de) + 4)) return derivative_too_large();
        // An exponent free of x takes the plain power rule, which brings in no logarithm of the
        // base: x**3 gives 3 * x**2 * 1.
        if (is_number(*de, 0)) return make_mul({e, make_pow(b, make_add({e, expr_number(-1)})), std::move(*db)});
        // The general rule is b**e * (e' * log(b) + e * b' / b). For x**x this builds x**x *
        // (log(x) + x * 1 * x**-1).
        Expr through_exponent = expr_mul2(std::move(*de), fn(FuncKind::Log, b));
        Expr through_base = expr_mul2(expr_mul2(e, std::move(*db)), make_pow(b, expr_number(-1)));
        return expr_mul2(make_pow(b, e), make_add({std::move(through_exponent), std::move(through_base)}));
    }

    // The symbol name and the meter are held by reference, so both must outlive the
    // Differentiator.
    const std::string& x_;
    WorkMeter& meter_;
    // Entries hold for the symbol x_ alone, so another symbol needs a new Differentiator.
    NodeMemo<Expr> memo_;
};

}  // namespace

Expected<Expr, PyErr> expr_diff(const Expr& e, const std::string& x, WorkMeter& meter) {
    return Differentiator(x, meter).derivative(e);
}

}  // namespace ov

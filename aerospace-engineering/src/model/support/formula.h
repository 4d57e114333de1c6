#pragma once

// Formulas on runtime values, written as the textbook line they implement.
//
//   #include "model/support/notation.h"
//
//   namespace aero {
//   using namespace formula;
//
//   ov::PyResult compute_actuator_disk_hover(ov::PyValue T, ov::PyValue D, ov::PyValue rho) {
//       AERO_CHECK(require_positive("the thrust, the disk diameter and the air density", T, D, rho));
//       AERO_LET(A, PI * D * D / 4.0);
//       AERO_LET(v_i, sqrt(T / (2.0 * rho * A)));
//       AERO_LET(P_ideal, T * v_i);
//       return rounded_outputs({{"v_i", v_i}, {"P_ideal", P_ideal}});
//   }
//
// AERO_LET binds a name to a formula's value; AERO_TRY binds one to the result of a helper
// (a PyResult); AERO_CHECK returns a failed check's error. The checks (require of a
// condition, require_positive of values, require_in_range with number bounds) are in
// formula_checks.h and rounded_outputs in outputs.h; notation.h includes them all.
//
// An operand is a runtime value (ov::PyValue), a double literal (made a float) or an integer
// literal (made an int): write 2.0 where the procedure multiplies by the float 2.0 and 2
// where it multiplies by the int 2. Each operator and function is exactly one runtime
// operation, performed when the formula is evaluated (by AERO_LET, require or evaluate):
// operands left to right, in the grouping written, stopping at the first error. Nothing is
// shared between two spellings of one sub-formula: (gamma - 1.0) written twice is computed
// twice, and the procedure's step count says so. A formula holds references to the values in
// it, so evaluate it in the statement that builds it; rounded_outputs takes evaluated values.
//
// Arithmetic: + - * / % (the floor modulo) and unary -, pow(a, b), abs(a), atan2(y, x) and
// the math functions below, each a typed name. Conditions: < <= > >= and a short-circuit &&
// of conditions give a bool (the runtime's < and <=; a > b is b < a with a evaluated first).
//
// Between two C++ numbers an operator is C++'s own, folded when compiled: 2.0 / 7.0 is a
// constant, num(2.0) / 7.0 the runtime's quotient. PI is an operand, so 2 * PI is runtime.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/support/try.h"
#include "runtime/py/error.h"
#include "runtime/py/value.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pymath/math_module.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/power_mod.h"

// Binds `name` to the value of a formula (or a condition's bool), or returns its first
// error from the procedure at once.
#define AERO_LET(name, expr) AERO_TRY(name, ::aero::formula::evaluate(expr))

namespace aero::formula {

// The base of every formula node; nodes are small values built by the operators below.
struct Node {};

template <class T>
concept Formula = std::derived_from<std::remove_cvref_t<T>, Node>;
template <class T>
concept Literal = std::is_arithmetic_v<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>;
template <class T>
concept Term = Formula<T> || Literal<T> || std::same_as<std::remove_cvref_t<T>, ov::PyValue>;
// An operator applies when at least one side is not a plain C++ number.
template <class A, class B>
concept Operands = Term<A> && Term<B> && !(Literal<A> && Literal<B>);

// A named value of the procedure, read where the formula is evaluated.
struct ValueRef : Node {
    const ov::PyValue* value;
    template <class F>
    auto with_value(F&& f) const {
        return f(*value);
    }
};

// A value made in the formula's own statement, such as a module constant's read.
struct HeldValue : Node {
    ov::PyValue value;
    template <class F>
    auto with_value(F&& f) const {
        return f(value);
    }
};

struct FloatLiteral : Node {
    double x;
    template <class F>
    auto with_value(F&& f) const {
        return f(ov::PyValue::from_float(x));
    }
};

struct IntLiteral : Node {
    std::int64_t i;
    template <class F>
    auto with_value(F&& f) const {
        return f(ov::PyValue::from_int(i));
    }
};

inline ValueRef term(const ov::PyValue& v) { return ValueRef{{}, &v}; }
inline HeldValue term(ov::PyValue&& v) { return HeldValue{{}, std::move(v)}; }
template <Literal T>
auto term(T x) {
    if constexpr (std::is_floating_point_v<T>)
        return FloatLiteral{{}, static_cast<double>(x)};
    else
        return IntLiteral{{}, static_cast<std::int64_t>(x)};
}
template <Formula F>
std::remove_cvref_t<F> term(F&& node) {
    return std::forward<F>(node);
}

template <class T>
using term_t = decltype(term(std::declval<T>()));

// Evaluates a node whose value is computed (not a leaf) and hands it to f, or returns the
// node's error; a leaf hands its value over without a copy.
template <class N, class F>
auto with_value(const N& node, F&& f) -> decltype(f(std::declval<const ov::PyValue&>())) {
    if constexpr (requires { node.with_value(f); }) {
        return node.with_value(f);
    } else {
        auto value = node.evaluate();
        if (!value) return ov::fail(std::move(value.error()));
        return f(*value);
    }
}

// One runtime operation on the values of two operands, the left one evaluated first.
template <class Op, class L, class R>
struct Binary : Node {
    L left;
    R right;
    auto evaluate() const {
        return with_value(left, [&](const ov::PyValue& a) {
            return with_value(right, [&](const ov::PyValue& b) { return Op::apply(a, b); });
        });
    }
};

// One runtime operation on the value of one operand.
template <class Op, class A>
struct Unary : Node {
    A arg;
    ov::PyResult evaluate() const {
        return with_value(arg, [](const ov::PyValue& a) { return Op::apply(a); });
    }
};

struct Add {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_add(a, b); }
};
struct Sub {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_sub(a, b); }
};
struct Mul {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_mul(a, b); }
};
struct Div {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_div(a, b); }
};
struct Mod {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_mod(a, b); }
};
struct Pow {
    static ov::PyResult apply(const ov::PyValue& a, const ov::PyValue& b) { return ov::binary_pow(a, b); }
};
struct Atan2 {
    static ov::PyResult apply(const ov::PyValue& y, const ov::PyValue& x) { return ov::math_atan2(y, x); }
};
struct Neg {
    static ov::PyResult apply(const ov::PyValue& a) { return ov::unary_neg(a); }
};
struct Abs {
    static ov::PyResult apply(const ov::PyValue& a) { return ov::builtin_abs(a); }
};

struct Less {
    static ov::Expected<bool, ov::PyErr> apply(const ov::PyValue& a, const ov::PyValue& b) {
        return ov::less_than(a, b);
    }
};
struct LessEqual {
    static ov::Expected<bool, ov::PyErr> apply(const ov::PyValue& a, const ov::PyValue& b) {
        return ov::less_equal(a, b);
    }
};
struct Greater {
    static ov::Expected<bool, ov::PyErr> apply(const ov::PyValue& a, const ov::PyValue& b) {
        return ov::less_than(b, a);
    }
};
struct GreaterEqual {
    static ov::Expected<bool, ov::PyErr> apply(const ov::PyValue& a, const ov::PyValue& b) {
        return ov::less_equal(b, a);
    }
};

// A condition: a comparison, or the && of two conditions.
template <class Op, class L, class R>
struct Comparison : Binary<Op, L, R> {};

template <class T>
concept Condition = requires(const std::remove_cvref_t<T>& c) {
    { c.evaluate() } -> std::same_as<ov::Expected<bool, ov::PyErr>>;
};

// The right condition is evaluated only when the left one holds.
template <class L, class R>
struct Both : Node {
    L left;
    R right;
    ov::Expected<bool, ov::PyErr> evaluate() const {
        auto first = left.evaluate();
        if (!first || !*first) return first;
        return right.evaluate();
    }
};

template <class Op, class A, class B>
auto binary(A&& a, B&& b) {
    return Binary<Op, term_t<A>, term_t<B>>{{}, term(std::forward<A>(a)), term(std::forward<B>(b))};
}
template <class Op, class A, class B>
auto comparison(A&& a, B&& b) {
    return Comparison<Op, term_t<A>, term_t<B>>{{{}, term(std::forward<A>(a)), term(std::forward<B>(b))}};
}
template <class Op, class A>
auto unary(A&& a) {
    return Unary<Op, term_t<A>>{{}, term(std::forward<A>(a))};
}

template <class A, class B>
requires Operands<A, B>
auto operator+(A&& a, B&& b) { return binary<Add>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator-(A&& a, B&& b) { return binary<Sub>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator*(A&& a, B&& b) { return binary<Mul>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator/(A&& a, B&& b) { return binary<Div>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator%(A&& a, B&& b) { return binary<Mod>(std::forward<A>(a), std::forward<B>(b)); }
template <class A>
requires(Term<A> && !Literal<A>) auto operator-(A&& a) { return unary<Neg>(std::forward<A>(a)); }

template <class A, class B>
requires Operands<A, B>
auto operator<(A&& a, B&& b) { return comparison<Less>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator<=(A&& a, B&& b) { return comparison<LessEqual>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator>(A&& a, B&& b) { return comparison<Greater>(std::forward<A>(a), std::forward<B>(b)); }
template <class A, class B>
requires Operands<A, B>
auto operator>=(A&& a, B&& b) { return comparison<GreaterEqual>(std::forward<A>(a), std::forward<B>(b)); }
template <Condition L, Condition R>
auto operator&&(L&& l, R&& r) {
    return Both<std::remove_cvref_t<L>, std::remove_cvref_t<R>>{{}, std::forward<L>(l), std::forward<R>(r)};
}

template <class A, class B>
requires Operands<A, B>
auto pow(A&& base, B&& exponent) { return binary<Pow>(std::forward<A>(base), std::forward<B>(exponent)); }
template <class Y, class X>
requires Operands<Y, X>
auto atan2(Y&& y, X&& x) { return binary<Atan2>(std::forward<Y>(y), std::forward<X>(x)); }
template <class A>
requires(Term<A> && !Literal<A>) auto abs(A&& a) { return unary<Abs>(std::forward<A>(a)); }

// A function of the runtime's math module, named once here.
template <std::size_t N>
struct MathName {
    char text[N];
    constexpr MathName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
};
template <MathName Name>
struct MathFunction {
    static constexpr std::string_view name{Name.text, sizeof(Name.text) - 1};
    static ov::PyResult apply(const ov::PyValue& x) { return ov::math_call(name, x); }
};

#define AERO_FORMULA_MATH(fn) \
    template <class A>        \
    requires(Term<A> && !Literal<A>) auto fn(A&& a) { return unary<MathFunction<#fn>>(std::forward<A>(a)); }
AERO_FORMULA_MATH(sqrt)
AERO_FORMULA_MATH(exp)
AERO_FORMULA_MATH(expm1)
AERO_FORMULA_MATH(log)
AERO_FORMULA_MATH(log1p)
AERO_FORMULA_MATH(log2)
AERO_FORMULA_MATH(log10)
AERO_FORMULA_MATH(sin)
AERO_FORMULA_MATH(cos)
AERO_FORMULA_MATH(tan)
AERO_FORMULA_MATH(asin)
AERO_FORMULA_MATH(acos)
AERO_FORMULA_MATH(atan)
AERO_FORMULA_MATH(sinh)
AERO_FORMULA_MATH(cosh)
AERO_FORMULA_MATH(tanh)
AERO_FORMULA_MATH(asinh)
AERO_FORMULA_MATH(acosh)
AERO_FORMULA_MATH(atanh)
AERO_FORMULA_MATH(degrees)
AERO_FORMULA_MATH(floor)
AERO_FORMULA_MATH(ceil)
AERO_FORMULA_MATH(fabs)
AERO_FORMULA_MATH(isfinite)
AERO_FORMULA_MATH(radians)
#undef AERO_FORMULA_MATH

// The float pi as an operand: 2 * PI is the runtime's product, like any other node.
inline constexpr FloatLiteral PI{{}, std::numbers::pi};

// The value of a formula: a PyResult, or for a condition its bool.
template <Term T>
auto evaluate(T&& formula) {
    const auto node = term(std::forward<T>(formula));
    if constexpr (Condition<decltype(node)>) {
        return node.evaluate();
    } else {
        return with_value(node, [](const ov::PyValue& v) -> ov::PyResult { return v; });
    }
}

}  // namespace aero::formula

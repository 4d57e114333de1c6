// Symbolic values as compiled code meets them: read with S, combined with the runtime's
// operators, asked for methods with call_method, and passed to the sympy-like functions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/py/sym_interface.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyValue S(const std::string& text) { return *sympy_call("S", {s(text)}); }
PyValue poly(const std::string& text) { return *sympy_call("Poly", {S(text), s("x")}); }
PyResult call(const PyValue& receiver, std::string_view name, std::vector<PyValue> args = {}) {
    return call_method(receiver, name, args);
}

// The repr of a result whose kind is checked on the way.
std::string shown_as(const PyResult& r, PyTag kind) {
    EXPECT_TRUE(r && r->is(kind)) << shown(r);
    return shown(r);
}

TEST(SymValueFace, ExpressionOperators) {
    const PyValue x = S("x");
    EXPECT_EQ(shown_as(binary_add(x, i(1)), PyTag::Expr), "x + 1");
    EXPECT_EQ(shown_as(binary_sub(i(1), x), PyTag::Expr), "-x + 1");
    EXPECT_EQ(shown_as(binary_mul(x, frac(1, 2)), PyTag::Expr), "x/2");
    EXPECT_EQ(shown_as(binary_div(i(1), x), PyTag::Expr), "1/x");
    EXPECT_EQ(shown_as(binary_div(x, i(0)), PyTag::Expr), "zoo");
    EXPECT_EQ(shown_as(binary_pow(x, f(0.5)), PyTag::Expr), "sqrt(x)");
    EXPECT_EQ(shown_as(unary_neg(x), PyTag::Expr), "-x");
    EXPECT_TRUE(fails_with(binary_add(x, s("a")), PyErrKind::Type, "unsupported operand for +"));
    EXPECT_TRUE(fails_with(binary_mul(list({}), x), PyErrKind::Type, "unsupported operand for *"));
}

TEST(SymValueFace, PolynomialOperators) {
    const PyValue p = poly("x + 1");
    EXPECT_EQ(shown_as(binary_add(p, i(2)), PyTag::Poly), "Poly(x + 3, x, domain='QQ')");
    EXPECT_EQ(shown_as(binary_sub(i(2), p), PyTag::Poly), "Poly(-x + 1, x, domain='QQ')");
    EXPECT_EQ(shown_as(binary_mul(p, S("x")), PyTag::Poly), "Poly(x**2 + x, x, domain='QQ')");
    EXPECT_EQ(shown_as(binary_div(p, i(2)), PyTag::Expr), "x/2 + 1/2");
    EXPECT_EQ(shown_as(binary_pow(p, i(3)), PyTag::Poly), "Poly(x**3 + 3*x**2 + 3*x + 1, x, domain='QQ')");
    EXPECT_EQ(shown_as(binary_pow(p, i(0)), PyTag::Poly), "Poly(1, x, domain='QQ')");
    EXPECT_EQ(shown_as(binary_pow(i(2), p), PyTag::Expr), "2**(x + 1)");
    EXPECT_EQ(shown_as(binary_pow(p, i(-1)), PyTag::Expr), "1/(x + 1)");
    EXPECT_EQ(shown_as(binary_add(p, S("y")), PyTag::Expr), "x + y + 1");
    EXPECT_TRUE(fails_with(binary_add(p, s("a")), PyErrKind::Type, "cannot use str as an expression"));
}

// Powers up to 512 are multiplied out; beyond, the power stays an expression.
TEST(SymValueFace, PolynomialPowersUpTo512) {
    const PyValue p = poly("x + 1");
    const PyResult at_limit = binary_pow(p, i(512));
    ASSERT_TRUE(at_limit && at_limit->is(PyTag::Poly));
    EXPECT_EQ(shown(call(*at_limit, "degree")), "512");
    EXPECT_EQ(shown(call(*at_limit, "eval", {i(1)})), shown(PyResult(pow2(512))));
    EXPECT_EQ(shown_as(binary_pow(p, i(513)), PyTag::Expr), "(x + 1)**513");
    EXPECT_EQ(shown_as(binary_pow(p, f(2.0)), PyTag::Poly), "Poly(x**2 + 2*x + 1, x, domain='QQ')");
}

TEST(SymValueFace, PolynomialMethods) {
    const PyValue p = poly("2x^2 + 4");
    EXPECT_EQ(shown(call(p, "degree")), "2");
    EXPECT_EQ(shown(call(p, "monic")), "Poly(x**2 + 2, x, domain='QQ')");
    EXPECT_EQ(shown(call(p, "diff")), "Poly(4*x, x, domain='QQ')");
    EXPECT_EQ(shown_as(call(poly("1 + x**2"), "eval", {i(2)}), PyTag::Expr), "5");
    EXPECT_EQ(shown_as(call(poly("1 + x**2"), "eval", {S("1/2")}), PyTag::Expr), "5/4");
    EXPECT_EQ(shown_as(call(poly("1 + x**2"), "eval", {f(2.0)}), PyTag::Float), "5.0");
    EXPECT_TRUE(fails_with(call(p, "eval"), PyErrKind::Type, "eval() needs a point"));
    EXPECT_TRUE(fails_with(call(p, "roots"), PyErrKind::Unsupported, "polynomial method .roots"));

    const PyValue zero = *sympy_call("Poly", {i(0), s("x")});
    EXPECT_EQ(shown(call(zero, "degree")), "-inf");
    EXPECT_EQ(shown(call(zero, "eval", {f(2.0)})), "0.0");
}

TEST(SymValueFace, PolyFunction) {
    EXPECT_EQ(shown_as(sympy_call("Poly", {S("(x+1)^2"), S("x")}), PyTag::Poly),
              "Poly(x**2 + 2*x + 1, x, domain='QQ')");
    EXPECT_EQ(shown(sympy_call("Poly", {poly("x + 2"), s("y")})), "Poly(y + 2, y, domain='QQ')");
    for (const char* not_polynomial : {"sin(x)", "1/x", "sqrt(x)", "x**y"})
        EXPECT_TRUE(fails_with(sympy_call("Poly", {S(not_polynomial), s("x")}), PyErrKind::Other, "PolynomialError"))
            << not_polynomial;
    const PyValue irrational = *sympy_call("Poly", {S("x*y + pi*x**2"), s("x")});
    EXPECT_EQ(shown(call(irrational, "degree")), "2");
    EXPECT_TRUE(fails_with(call(irrational, "monic"), PyErrKind::Unsupported,
                           "method .monic of a polynomial with irrational coefficients"));
    EXPECT_TRUE(fails_with(sympy_call("Poly", {S("x")}), PyErrKind::Unsupported, "Poly without a generator"));
    EXPECT_TRUE(fails_with(sympy_call("Poly", {}), PyErrKind::Type, "sympy.Poly() missing an argument"));
    EXPECT_TRUE(fails_with(sympy_call("Poly", {S("x"), i(1)}), PyErrKind::Type, "a variable is expected"));
    EXPECT_TRUE(fails_with(sympy_call("Poly", {s("x"), s("x")}), PyErrKind::Type, "cannot use str as an expression"));
}

TEST(SymValueFace, ExpressionMethods) {
    const PyValue e = S("x**2 + x");
    EXPECT_EQ(shown(call(e, "subs", {S("x"), i(2)})), "6");
    EXPECT_EQ(shown(call(e, "subs", {dict({{s("x"), i(2)}})})), "6");
    EXPECT_EQ(shown(call(S("x - y"), "subs", {dict({{s("x"), S("y")}, {S("y"), S("x")}})})), "y - x");
    EXPECT_TRUE(fails_with(call(e, "subs"), PyErrKind::Type, ".subs() missing an argument"));
    EXPECT_TRUE(fails_with(call(e, "subs", {i(2)}), PyErrKind::Type, "subs() arguments"));
    EXPECT_TRUE(fails_with(call(e, "subs", {S("x")}), PyErrKind::Type, "subs() arguments"));
    EXPECT_TRUE(fails_with(call(e, "subs", {i(1), i(2)}), PyErrKind::Type, "a variable is expected"));
    EXPECT_TRUE(fails_with(call(e, "subs", {S("2x"), i(2)}), PyErrKind::Type, "a variable is expected"));
    EXPECT_TRUE(fails_with(call(e, "subs", {s("x"), s("2")}), PyErrKind::Type, "cannot use str as an expression"));
    EXPECT_TRUE(
        fails_with(call(e, "subs", {dict({{s("x"), i(1)}, {i(3), i(2)}})}), PyErrKind::Type, "a variable is expected"));
    EXPECT_TRUE(fails_with(call(e, "subs", {dict({{s("x"), PyValue()}})}), PyErrKind::Type,
                           "cannot use NoneType as an expression"));

    EXPECT_EQ(shown(call(e, "diff", {s("x")})), "2*x + 1");
    EXPECT_EQ(shown(call(e, "evalf")), "nan");
    EXPECT_EQ(shown(call(S("(x+1)^2"), "expand")), "x**2 + 2*x + 1");
    EXPECT_EQ(shown(call(e, "has", {S("x**2")})), "True");
    EXPECT_EQ(shown(call(e, "has", {s("x")})), "False");
    EXPECT_TRUE(fails_with(call(e, "simplify"), PyErrKind::Unsupported, "expression method .simplify"));
}

TEST(SymValueFace, Differentiation) {
    const PyValue e = S("x^3 y");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), i(2)})), "6*x*y");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), s("y")})), "3*x**2");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), f(2.9)})), "6*x*y");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), i(0)})), "y*x**3");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), i(-1)})), "y*x**3");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), f(NaN)})), "y*x**3");
    EXPECT_EQ(shown(sympy_call("diff", {e, s("x"), f(1e300)})), "0");
    EXPECT_TRUE(fails_with(sympy_call("diff", {e}), PyErrKind::Type, "diff() needs a variable"));
    EXPECT_TRUE(fails_with(sympy_call("diff", {}), PyErrKind::Type, "sympy.diff() missing an argument"));
    EXPECT_TRUE(fails_with(sympy_call("diff", {e, s("x"), big("99999999999999999999")}), PyErrKind::Type,
                           "a variable is expected"));
    EXPECT_TRUE(fails_with(sympy_call("diff", {e, s("x"), b(true)}), PyErrKind::Type, "a variable is expected"));
    // A derivative that never vanishes is not taken an unbounded number of times.
    EXPECT_EQ(shown(sympy_call("diff", {S("sin(x)"), s("x"), i(1000)})), "sin(x)");
    EXPECT_TRUE(fails_with(sympy_call("diff", {S("sin(x)"), s("x"), f(1e300)}), PyErrKind::Unsupported,
                           "diff() of more than 1000 orders"));
}

TEST(SymValueFace, NumericValues) {
    EXPECT_EQ(shown_as(sympy_call("N", {S("1/3")}), PyTag::Float), "0.3333333333333333");
    EXPECT_EQ(shown_as(sympy_call("N", {frac(1, 3)}), PyTag::Float), "0.3333333333333333");
    EXPECT_EQ(shown_as(sympy_call("N", {i(2)}), PyTag::Float), "2.0");
    EXPECT_EQ(shown_as(sympy_call("N", {S("sqrt(2)"), i(50)}), PyTag::Float), "1.4142135623730951");
    EXPECT_EQ(shown_as(sympy_call("N", {S("x + 1")}), PyTag::Float), "nan");
    EXPECT_EQ(shown_as(sympy_call("N", {*sympy_call("sqrt", {i(-1)})}), PyTag::Complex), "(nan+nanj)");
    EXPECT_EQ(shown_as(sympy_call("N", {*sympy_call("log", {i(-1)})}), PyTag::Complex), "(nan+nanj)");
    EXPECT_EQ(shown_as(sympy_call("N", {*sympy_call("csc", {i(0)})}), PyTag::Float), "nan");
    EXPECT_EQ(shown_as(sympy_call("N", {poly("x + 1")}), PyTag::Float), "nan");
    EXPECT_EQ(shown_as(sympy_call("N", {S("pi")}), PyTag::Float), "3.141592653589793");
    EXPECT_TRUE(fails_with(sympy_call("N", {s("1")}), PyErrKind::Type, "cannot use str as an expression"));
}

TEST(SymValueFace, FunctionSet) {
    EXPECT_EQ(shown(sympy_call("sin", {S("pi/6")})), "1/2");
    EXPECT_EQ(shown(sympy_call("Abs", {i(-3)})), "3");
    EXPECT_EQ(shown(sympy_call("exp", {S("x"), i(7)})), "exp(x)");
    EXPECT_EQ(shown(sympy_call("sqrt", {i(8)})), "2*sqrt(2)");
    EXPECT_EQ(shown(sympy_call("S", {f(0.5)})), "1/2");
    EXPECT_EQ(shown(sympy_call("S", {poly("x")})), "Poly(x, x, domain='QQ')");
    EXPECT_TRUE(fails_with(sympy_call("S", {s("1/0")}), PyErrKind::Value, "division by zero in the expression"));
    EXPECT_TRUE(fails_with(sympy_call("S", {list({})}), PyErrKind::Type, "cannot use list as an expression"));
    EXPECT_TRUE(fails_with(sympy_call("cos", {}), PyErrKind::Type, "sympy.cos() missing an argument"));
    EXPECT_TRUE(fails_with(sympy_call("integrate", {S("x")}), PyErrKind::Unsupported, "sympy.integrate"));
    EXPECT_TRUE(fails_with(sympy_call("SIN", {S("x")}), PyErrKind::Unsupported, "sympy.SIN"));
}

TEST(SymValueFace, SignAndProduct) {
    EXPECT_EQ(shown(sympy_call("sign", {i(-3)})), "-1");
    EXPECT_EQ(shown(sympy_call("sign", {S("pi - 3")})), "1");
    EXPECT_EQ(shown(sympy_call("sign", {S("0*x")})), "0");
    EXPECT_TRUE(fails_with(sympy_call("sign", {S("x")}), PyErrKind::Unsupported, "sign"));
    EXPECT_TRUE(fails_with(sympy_call("sign", {s("x")}), PyErrKind::Type, "sign() of this value"));

    EXPECT_EQ(shown_as(sympy_call("prod", {list({})}), PyTag::Expr), "1");
    EXPECT_EQ(shown(sympy_call("prod", {list({S("x"), i(2), S("y")})})), "2*x*y");
    EXPECT_EQ(shown(sympy_call("prod", {tuple({poly("x + 1"), poly("x - 1")})})), "Poly(x**2 - 1, x, domain='QQ')");
    EXPECT_TRUE(fails_with(sympy_call("prod", {i(5)}), PyErrKind::Type, "object is not iterable"));
    EXPECT_TRUE(fails_with(sympy_call("prod", {list({S("x"), s("a")})}), PyErrKind::Type, "unsupported operand for *"));
}

}  // namespace
}  // namespace ov

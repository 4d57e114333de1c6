// Method lookup by receiver kind, the argument checks of pattern methods, and the methods
// of symbolic expressions and polynomials.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/py/function.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyre/re.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

PyResult call(const PyValue& receiver, std::string_view name, std::vector<PyValue> args = {}) {
    return call_method(receiver, name, args);
}

// The result is dereferenced unchecked, so the text must be a valid pattern.
PyValue pattern(const std::string& text) { return *re_compile(text, 0); }

// The children go into one shared constant vector, so copies of the node share its subtrees
// instead of copying them.
Expr node(ExprKind kind, std::vector<Expr> children) {
    Expr e;
    e.kind = kind;
    e.children = std::make_shared<const std::vector<Expr>>(std::move(children));
    return e;
}

// x + 2*y
PyValue sample_expr() {
    // The symbol y lies two levels down, inside the product, so a search must go past the direct
    // operands of the sum to find it.
    return new_expr_value(
        node(ExprKind::Add, {expr_symbol("x"), node(ExprKind::Mul, {expr_number(2), expr_symbol("y")})}));
}

// 1 + 2x**2
PyValue sample_poly() {
    // Coefficients run from the constant term upwards, and a missing power needs an explicit zero:
    // {1, 0, 2} is 1 + 0x + 2x**2.
    return new_poly_value(
        Poly{std::make_shared<const std::string>("x"), {mpq_class(1), mpq_class(0), mpq_class(2)}, {}});
}

TEST(MethodLookup, KindsWithoutMethodsNameTheMethodAsPassed) {
    // These kinds have no methods at all, so they share one message form; the kinds checked after
    // the loop each put their own prefix before the method name.
    for (const PyValue& v : {PyValue(), b(true), i(5), pow2(70), f(3.5), c(1, 2), frac(1, 2),
                             new_function_value([](std::span<const PyValue>) -> PyResult { return PyValue(); })})
        EXPECT_TRUE(fails_with(call(v, "index", {i(1)}), PyErrKind::Unsupported, "method .index")) << repr_value(v);
    EXPECT_TRUE(fails_with(call(s("ab"), "swapcase"), PyErrKind::Unsupported, "str.swapcase"));
    EXPECT_TRUE(fails_with(call(set({i(1)}), "sort"), PyErrKind::Unsupported, "method set.sort"));
    EXPECT_TRUE(fails_with(call(pattern("a"), "findall", {s("a")}), PyErrKind::Unsupported, "re.findall"));
    EXPECT_TRUE(fails_with(call(sample_expr(), "simplify"), PyErrKind::Unsupported, "expression method .simplify"));
    EXPECT_TRUE(fails_with(call(sample_poly(), "roots"), PyErrKind::Unsupported, "polynomial method .roots"));
}

TEST(PatternMethods, ArgumentChecksComeFirst) {
    const PyValue p = pattern("a");
    // The sub row with one argument fails on the count, because a replacement without a subject is
    // incomplete. An integer such as 2**64 has the right type but does not fit, so its error is
    // Unsupported and not Type.
    const struct {
        const char* method;
        std::vector<PyValue> args;
        PyErrKind kind;
        const char* message;
    } cases[] = {
        {"match", {}, PyErrKind::Type, "match()"},
        {"search", {}, PyErrKind::Type, "search()"},
        {"split", {}, PyErrKind::Type, "split()"},
        {"sub", {s("x")}, PyErrKind::Type, "sub()"},
        {"match", {i(1)}, PyErrKind::Type, "a str is required"},
        {"split", {PyValue()}, PyErrKind::Type, "a str is required"},
        {"sub", {s("x"), i(1)}, PyErrKind::Type, "a str is required"},
        {"search", {s("a"), f(1.0)}, PyErrKind::Type, "an integer is required"},
        {"match", {s("a"), pow2(64)}, PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {"split", {s("a"), s("1")}, PyErrKind::Type, "an integer is required"},
    };
    for (const auto& c : cases) EXPECT_TRUE(fails_with(call(p, c.method, c.args), c.kind, c.message)) << c.message;
}

// Pattern and match methods and match subscription reach the regular-expression module.
TEST(RegexRoutes, ReachTheRegularExpressionModule) {
    // The second group is optional, so matching "a" alone leaves it unset.
    const PyValue p = pattern("(?P<x>a)(b)?");
    // The integer is the start position; the span is still counted from the beginning of the text.
    EXPECT_EQ(shown(call(p, "search", {s("cat"), i(1)})), "<re.Match object; span=(1, 2), match='a'>");
    EXPECT_EQ(shown(call(p, "match", {s("cat")})), "None");
    // Captured groups are put between the pieces, and the unset second group appears as None.
    EXPECT_EQ(shown(call(p, "split", {s("cat")})), "['c', 'a', None, 't']");
    EXPECT_EQ(shown(call(p, "sub", {s("[\\1]"), s("cat")})), "'c[a]t'");
    const PyValue m = *call(p, "search", {s("éab")});
    // Positions count characters: b is character 2 of "éab", although it is byte 3 in UTF-8.
    EXPECT_EQ(shown(call(m, "span", {i(2)})), "(2, 3)");
    EXPECT_EQ(shown(call(m, "groups")), "('a', 'b')");
    EXPECT_TRUE(fails_with(call(m, "expand"), PyErrKind::Unsupported, "Match.expand"));
    EXPECT_EQ(shown(get_item(m, s("x"))), "'a'");
    // The pattern has two groups, so 3 is the first index out of range.
    EXPECT_TRUE(fails_with(get_item(m, i(3)), PyErrKind::Index));
}

// String and set methods join the lookup by receiver kind.
TEST(MethodLookup, StrAndSetMethods) {
    EXPECT_EQ(shown(call(s("héllo"), "find", {s("l")})), "2");
    const PyValue numbers = set({i(1)});
    // The method changes the set in its shared box, so the change shows through the const handle,
    // and the call itself returns None.
    EXPECT_EQ(shown(call(numbers, "add", {i(2)})), "None");
    EXPECT_EQ(repr_value(numbers), "{1, 2}");
}

TEST(ExprMethods, HasSearchesOperandsAtAnyDepth) {
    const PyValue e = sample_expr();
    EXPECT_EQ(shown(call(e, "has", {new_expr_value(expr_symbol("y"))})), "True");
    // A str is not read as a symbol name here, so "y" finds nothing, and z does not occur in the
    // expression.
    EXPECT_EQ(shown(call(e, "has", {s("y"), new_expr_value(expr_symbol("z"))})), "False");
    EXPECT_EQ(shown(call(e, "has", {s("x")})), "False");
    EXPECT_EQ(shown(call(e, "has")), "False");
    // The whole expression counts as part of itself.
    EXPECT_EQ(shown(call(e, "has", {e})), "True");
}

TEST(ExprMethods, SubsArguments) {
    const PyValue e = sample_expr();
    EXPECT_TRUE(fails_with(call(e, "subs"), PyErrKind::Type, ".subs() missing an argument"));
    EXPECT_TRUE(fails_with(call(e, "subs", {new_expr_value(expr_symbol("x"))}), PyErrKind::Type, "subs() arguments"));
    EXPECT_TRUE(fails_with(call(e, "subs", {i(1), i(2)}), PyErrKind::Type, "a variable is expected"));
    // A str may name the variable to replace, but it is not accepted as the replacement.
    EXPECT_TRUE(fails_with(call(e, "subs", {s("x"), s("q")}), PyErrKind::Type, "cannot use str as an expression"));

    // Replacing x leaves 3 + 2*y, so y is the only free symbol.
    const PyResult one = call(e, "subs", {s("x"), i(3)});
    ASSERT_TRUE(one && one->is(PyTag::Expr));
    EXPECT_EQ(expr_free_symbols(value_expr(*one)), std::vector<std::string>{"y"});
    // The dict form replaces both symbols in one call. The result has no symbols left, yet it is
    // still an expression and not a plain number.
    const PyResult all = call(e, "subs", {new_dict_value({{s("x"), i(3)}, {s("y"), frac(1, 2)}})});
    ASSERT_TRUE(all && all->is(PyTag::Expr));
    EXPECT_TRUE(expr_free_symbols(value_expr(*all)).empty());
    EXPECT_TRUE(call(e, "expand")->is(PyTag::Expr));
}

TEST(PolyMethods, DegreeAndEvaluation) {
    const PyValue p = sample_poly();
    EXPECT_EQ(shown(call(p, "degree")), "2");
    // 1 + 2 * 3**2 is 19. The kind of the point decides the kind of the result: an integer gives
    // an expression, a float gives a float.
    EXPECT_EQ(shown(call(p, "eval", {i(3)})), "19");
    EXPECT_TRUE(call(p, "eval", {i(3)})->is(PyTag::Expr));
    EXPECT_EQ(shown(call(p, "eval", {frac(1, 2)})), "3/2");
    EXPECT_EQ(shown(call(p, "eval", {f(0.5)})), "1.5");
    EXPECT_EQ(shown(call(p, "diff")),
              shown(PyResult(
                  new_poly_value(Poly{std::make_shared<const std::string>("x"), {mpq_class(0), mpq_class(4)}, {}}))));
    // Dividing by the leading coefficient 2 turns 1 + 2x**2 into 1/2 + x**2, which is 1/2 at zero.
    EXPECT_EQ(shown(call(*call(p, "monic"), "eval", {i(0)})), "1/2");
    EXPECT_TRUE(fails_with(call(p, "eval"), PyErrKind::Type, "eval() needs a point"));
    EXPECT_TRUE(fails_with(call(p, "eval", {s("1")}), PyErrKind::Type, "a number is required"));
    // Squaring 2**3000000 gives 2**6000000, which takes 6000001 bits, so the evaluation must end
    // with an error instead of building the value.
    const PyResult huge = call(p, "eval", {pow2(3000000)});
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error().kind, PyErrKind::Unsupported);

    // The zero polynomial has no coefficients at all, so its degree is -inf; at a float point it
    // still gives a float.
    const PyValue zero = new_poly_value(Poly{std::make_shared<const std::string>("x"), {}, {}});
    EXPECT_EQ(shown(call(zero, "degree")), "-inf");
    EXPECT_EQ(shown(call(zero, "eval", {f(2.0)})), "0.0");
}

TEST(PolyMethods, IrrationalCoefficientsAnswerOnlyDegree) {
    Poly p{std::make_shared<const std::string>("x"), {}, nullptr};
    // The rational coefficients stay empty and the expressions stand in their place, again from
    // the constant term upwards: pi + x, of degree 1.
    p.expr_coefficients = std::make_shared<const std::vector<Expr>>(
        std::vector<Expr>{Expr{ExprKind::Pi, 0, nullptr, nullptr}, expr_number(1)});
    const PyValue v = new_poly_value(std::move(p));
    EXPECT_EQ(shown(call(v, "degree")), "1");
    EXPECT_TRUE(fails_with(call(v, "eval", {i(1)}), PyErrKind::Unsupported,
                           "method .eval of a polynomial with irrational coefficients"));
    // The unknown name roots gets the same message as eval, and not the one for an unknown
    // polynomial method, so irrational coefficients take precedence over the name.
    EXPECT_TRUE(fails_with(call(v, "roots"), PyErrKind::Unsupported,
                           "method .roots of a polynomial with irrational coefficients"));
}

}  // namespace
}  // namespace ov

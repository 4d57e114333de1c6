// The four operators and unary minus: promotion to big ints, the rules for mixed kinds,
// division by zero, and the size bounds of repetition and big products.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/py/work_budget.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();

using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);

struct Case {
    BinaryOp op;
    PyValue a;
    PyValue b;
    const char* expected;  // repr of the result
};

TEST(Arithmetic, WorkedExamples) {
    const Case cases[] = {
        {binary_add, pow2(62), pow2(62), "9223372036854775808"},
        {binary_sub, pow2(63), i(1), "9223372036854775807"},
        {binary_add, b(true), b(true), "2"},
        {binary_add, f(0.1), f(0.2), "0.30000000000000004"},
        {binary_sub, list({i(1), i(2), i(2), i(3)}), list({i(2)}), "{1, 3}"},
        {binary_sub, list({i(3), i(1), i(3)}), list({}), "{3, 1}"},
        {binary_sub, set({i(1), i(2)}), list({i(1)}), "{2}"},
        {binary_mul, s("ab"), i(3), "'ababab'"},
        {binary_mul, i(3), s("ab"), "'ababab'"},
        {binary_mul, s("ab"), i(-1), "''"},
        {binary_mul, list({i(0)}), i(3), "[0, 0, 0]"},
        {binary_mul, i(0), list({i(0)}), "[]"},
        {binary_div, i(7), i(2), "3.5"},
        {binary_div, i(4), i(2), "2.0"},
        {binary_div, big("1" + std::string(400, '0')), big("1" + std::string(399, '0')), "10.0"},
        {binary_add, frac(1, 2), i(1), "Fraction(3, 2)"},
        {binary_mul, frac(1, 2), i(2), "Fraction(1, 1)"},
        {binary_add, frac(1, 2), f(0.25), "0.75"},
        {binary_div, c(1, 1), c(NaN, 0), "(nan+nanj)"},
        {binary_div, c(1, 1), c(0, 2), "(0.5-0.5j)"},
        {binary_div, i(1), c(0, 1), "-1j"},
        {binary_mul, c(1, 2), c(3, 4), "(-5+10j)"},
        {binary_add, c(1, 2), f(0.5), "(1.5+2j)"},
        {binary_add, s("a"), s("b"), "'ab'"},
        {binary_add, list({i(1)}), list({s("x")}), "[1, 'x']"},
        {binary_add, tuple({i(1)}), tuple({i(2)}), "(1, 2)"},
        {binary_sub, frac(1, 2), pow2(64), "Fraction(-36893488147419103231, 2)"},
        {binary_mul, pow2(64), f(0.5), "9.223372036854776e+18"},
        {binary_add, i(MAX), i(1), "9223372036854775808"},
        {binary_sub, i(MIN), i(1), "-9223372036854775809"},
        {binary_mul, i(MIN), i(-1), "9223372036854775808"},
        {binary_mul, i(MAX), i(MAX), "85070591730234615847396907784232501249"},
        {binary_add, pow2(64), frac(1, 2), "Fraction(36893488147419103233, 2)"},
    };
    for (const auto& [op, a, b, expected] : cases)
        EXPECT_EQ(shown(op(a, b)), expected) << repr_value(a) << " with " << repr_value(b);
}

TEST(Arithmetic, Errors) {
    const struct {
        BinaryOp op;
        PyValue a;
        PyValue b;
        PyErrKind kind;
        const char* message;
    } cases[] = {
        {binary_sub, new_dict_value({}), new_dict_value({}), PyErrKind::Type, "unsupported operand for -"},
        {binary_mul, tuple({i(1)}), i(2), PyErrKind::Type, "unsupported operand for *"},
        {binary_mul, b(true), s("ab"), PyErrKind::Type, "unsupported operand for *"},
        {binary_add, s("a"), i(1), PyErrKind::Type, "unsupported operand for +"},
        {binary_div, i(1), i(0), PyErrKind::ZeroDivision, ""},
        {binary_div, f(1.0), f(0.0), PyErrKind::ZeroDivision, ""},
        {binary_div, i(1), f(-0.0), PyErrKind::ZeroDivision, ""},
        {binary_div, frac(1, 2), i(0), PyErrKind::ZeroDivision, ""},
        {binary_div, c(1, 1), c(0, 0), PyErrKind::ZeroDivision, ""},
        {binary_div, big("1" + std::string(400, '0')), i(3), PyErrKind::Overflow, ""},
        {binary_div, big("1" + std::string(400, '0')), i(0), PyErrKind::ZeroDivision, ""},
        {binary_add, big("1" + std::string(400, '0')), f(1.0), PyErrKind::Overflow, ""},
        {binary_mul, f(2.0), new_fraction_value(mpq_class(big("1" + std::string(400, '0')).bigint(), 3)),
         PyErrKind::Overflow, ""},
        {binary_div, s("a"), i(0), PyErrKind::Type, "unsupported operand for /"},
    };
    for (const auto& [op, a, b, kind, message] : cases)
        EXPECT_TRUE(fails_with(op(a, b), kind, message))
            << repr_value(a) << " with " << repr_value(b) << ": " << shown(op(a, b));
}

TEST(Arithmetic, BigProductsStopAtTheBitBound) {
    EXPECT_TRUE(binary_mul(pow2(4194302), i(2))->is(PyTag::BigInt));  // 4194304 bits
    EXPECT_TRUE(fails_with(binary_mul(pow2(4194303), i(2)), PyErrKind::Unsupported, "an integer beyond 64 bits"));
    EXPECT_TRUE(
        fails_with(binary_mul(pow2(4194303), pow2(4194303)), PyErrKind::Unsupported, "an integer beyond 64 bits"));
}

TEST(Arithmetic, ExactFractionResultsAreBoundedToo) {
    const PyValue wide = new_fraction_value(mpq_class(pow2(3000000).bigint(), 3));
    EXPECT_TRUE(fails_with(binary_mul(wide, wide), PyErrKind::Unsupported, "an integer beyond 64 bits"));
    EXPECT_TRUE(fails_with(binary_div(wide, wide), PyErrKind::Unsupported, "an integer beyond 64 bits"));
    EXPECT_TRUE(binary_add(wide, frac(1, 2)));
}

TEST(Arithmetic, RepetitionIsBoundedBeforeAllocating) {
    EXPECT_TRUE(fails_with(binary_mul(s("ab"), i(MAX)), PyErrKind::Unsupported, "a str beyond 67108864 bytes"));
    EXPECT_TRUE(
        fails_with(binary_mul(list({i(1), i(2)}), i(3000000)), PyErrKind::Unsupported, "a list beyond 4194304 items"));
    EXPECT_TRUE(binary_mul(s(""), i(MAX))->text().empty());
    EXPECT_EQ(binary_mul(s("x"), i(1 << 26))->text().size(), std::size_t{1} << 26);
}

TEST(UnaryMinus, Table) {
    const struct {
        PyValue a;
        const char* expected;
    } cases[] = {
        {b(true), "-1"},
        {b(false), "0"},
        {i(MIN), "9223372036854775808"},
        {pow2(63), "-9223372036854775808"},
        {f(-0.0), "0.0"},
        {f(0.0), "-0.0"},
        {c(0, 0), "(-0-0j)"},
        {frac(1, 2), "Fraction(-1, 2)"},
    };
    for (const auto& [a, expected] : cases) EXPECT_EQ(shown(unary_neg(a)), expected) << repr_value(a);
    EXPECT_TRUE(unary_neg(new_expr_value(expr_symbol("x")))->is(PyTag::Expr));
    EXPECT_TRUE(unary_neg(pow2(63))->is(PyTag::Int));
    EXPECT_TRUE(unary_neg(i(MIN))->is(PyTag::BigInt));
    EXPECT_TRUE(fails_with(unary_neg(s("a")), PyErrKind::Type, "unsupported operand for unary -"));
}

// Symbolic operands go to the symbolic layer, which declines what is not a number.
TEST(Arithmetic, SymbolicOperandsBuildExpressions) {
    const PyValue x = new_expr_value(expr_symbol("x"));
    EXPECT_EQ(expr_to_string(value_expr(*binary_add(x, i(1)))), "x + 1");
    EXPECT_TRUE(fails_with(binary_add(x, new_str_value("a")), PyErrKind::Type, "unsupported operand for +"));
}

TEST(Arithmetic, FractionWithFloatCountsTwoSteps) {
    const std::uint64_t before = WORK_STEPS;
    EXPECT_EQ(binary_add(frac(1, 2), f(0.25))->as_float(), 0.75);
    EXPECT_EQ(WORK_STEPS - before, 2u);
    (void)unary_neg(i(1));
    EXPECT_EQ(WORK_STEPS - before, 2u);
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include "sym_builders.h"

namespace ov {
namespace {

using namespace sym_test;
using enum FuncKind;

const Expr x = sym("x");
const Expr y = sym("y");

TEST(SymPower, SpecialBasesAndExponents) {
    expect_texts({
        {pow(x, 0), "1"},
        {pow(num(0), 0), "1"},
        {pow(zoo(), 0), "1"},
        {pow(nan(), 0), "nan"},
        {pow(x, 1), "x"},
        {pow(num(1), x), "1"},
        {pow(e_const(), x), "exp(x)"},
        {pow(e_const(), 0), "1"},
        {pow(e_const(), 1), "E"},
        {pow(zoo(), 2), "zoo"},
        {pow(zoo(), -1), "0"},
        {pow(zoo(), x), "nan"},
        {pow(num(0), 2), "0"},
        {pow(num(0), -1), "zoo"},
        {pow(num(0), num(1, 2)), "0"},
        {pow(num(0), num(-1, 2)), "zoo"},
        {pow(num(0), x), "0**x"},
    });
}

// Exact powers of rationals, perfect roots pulled out; what has no exact value stays a power.
TEST(SymPower, ExactRationalPowers) {
    expect_texts({
        {pow(num(4), num(1, 2)), "2"},
        {pow(num(8), num(1, 2)), "2*sqrt(2)"},
        {pow(num(12), num(1, 2)), "2*sqrt(3)"},
        {pow(num(4), num(3, 2)), "8"},
        {pow(num(8), num(2, 3)), "4"},
        {pow(num(2), num(-1, 2)), "sqrt(2)/2"},
        {pow(num(2), -2), "1/4"},
        {pow(num(-2), 3), "-8"},
        {pow(num(1, 8), num(1, 2)), "1/(2*sqrt(2))"},
        {pow(num(3, 2), num(1, 2)), "sqrt(3)/sqrt(2)"},
        {pow(num(-8), num(1, 3)), "(-8)**(1/3)"},
        {pow(num(-1), num(1, 2)), "sqrt(-1)"},
        {pow(num(-1), expr_number(mpq_class(mpz_class("4611686018427387905")))), "-1"},
        {pow(num(200003L * 200003L), num(1, 2)), "200003"},
        {pow(num(2L * 200003L * 200003L), num(1, 2)), "sqrt(80002400018)"},
    });
    const mpz_class two_to_64 = mpz_class(1) << 64;
    EXPECT_EQ(pow(num(2), expr_number(mpq_class(two_to_64))).kind, ExprKind::Pow);
    EXPECT_EQ(pow(num(2), expr_number(mpq_class(mpz_class(1), mpz_class(1) << 32))).kind, ExprKind::Pow);
}

// Exponents within range but far too large to hold the result leave the power symbolic.
TEST(SymPower, HugePowersStaySymbolic) {
    const Expr huge = expr_number(mpq_class(mpz_class(1) << 62));
    EXPECT_EQ(text(pow(num(2), huge)), "2**4611686018427387904");
    EXPECT_EQ(pow(num(3, 7), expr_number(-(mpq_class(mpz_class(1) << 62)))).kind, ExprKind::Pow);
    EXPECT_EQ(pow(num(2), expr_number(mpq_class(mpz_class(1) << 62, mpz_class(3)))).kind, ExprKind::Pow);
    EXPECT_EQ(text(pow(num(2), 1000)), mpz_class(mpz_class(1) << 1000).get_str());
}

TEST(SymPower, PerfectPowerExtraction) {
    EXPECT_EQ(extract_perfect_power(72, 2), std::make_pair(mpz_class(6), mpz_class(2)));
    EXPECT_EQ(extract_perfect_power(mpz_class(200003) * 200003 * 200003, 3),
              std::make_pair(mpz_class(200003), mpz_class(1)));
    // A root degree near 2**32 ends at once instead of raising every divisor to it.
    EXPECT_EQ(extract_perfect_power(mpz_class(1) << 100, 4294967295U),
              std::make_pair(mpz_class(1), mpz_class(mpz_class(1) << 100)));
    EXPECT_EQ(text(pow(num(2), expr_number(mpq_class(1, 4294967295U)))), "2**(1/4294967295)");
}

TEST(SymPower, PowersOfPowersProductsAndAbs) {
    expect_texts({
        {pow(pow(x, 2), num(1, 2)), "Abs(x)"},
        {pow(pow(x, 4), num(1, 2)), "x**2"},
        {pow(pow(pi(), 2), num(1, 2)), "sqrt(pi**2)"},
        {pow(pow(x, num(1, 2)), 2), "x"},
        {pow(x * y, 2), "x**2*y**2"},
        {pow(f(Exp, x), 2), "exp(2*x)"},
        {pow(f(Abs, x), 2), "x**2"},
        {pow(f(Abs, x), 3), "Abs(x)**3"},
    });
}

TEST(SymFunction, SpecialValuesAndSymmetry) {
    expect_texts({
        {f(Sin, pi()), "0"},
        {f(Cos, pi()), "-1"},
        {f(Sin, num(7, 6) * pi()), "-1/2"},
        {f(Sin, num(-1, 6) * pi()), "-1/2"},
        {f(Cos, pi() / num(3)), "1/2"},
        {f(Sin, pi() / num(4)), "sqrt(2)/2"},
        {f(Tan, pi() / num(3)), "sqrt(3)"},
        {f(Tan, pi() / num(2)), "zoo"},
        {f(Sec, pi() / num(2)), "zoo"},
        {f(Csc, num(0)), "zoo"},
        {f(Cot, num(0)), "zoo"},
        {f(Cot, pi() / num(2)), "0"},
        {f(Sin, pi() / num(5)), "sin(pi/5)"},
        {f(Sin, -x), "-sin(x)"},
        {f(Cos, -x), "cos(x)"},
        {f(Cosh, -x), "cosh(x)"},
        {f(Abs, -x), "Abs(x)"},
        {f(Sin, -x - y), "-sin(x + y)"},
        {f(Sin, x - y), "sin(x - y)"},
        {f(Sin, y - x), "sin(y - x)"},
        {f(Asin, num(1)), "pi/2"},
        {f(Acos, num(-1)), "pi"},
        {f(Atan, num(-1)), "-pi/4"},
        {f(Asin, num(2)), "asin(2)"},
        {f(Exp, f(Log, x)), "x"},
        {f(Log, f(Exp, x)), "x"},
        {f(Log, e_const()), "1"},
        {f(Log, num(0)), "zoo"},
        {f(Exp, zoo()), "nan"},
        {f(Log, zoo()), "zoo"},
        {f(Abs, num(-3, 2)), "3/2"},
        {f(Abs, f(Abs, x)), "Abs(x)"},
    });
}

TEST(SymFunction, FreeSymbolsInFirstSeenOrder) {
    EXPECT_EQ(expr_free_symbols(x * y + pow(f(Sin, x), sym("z"))), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(is_constant(f(Sin, pi()) + num(2)));
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include "sym_builders.h"

namespace ov {
namespace {

using namespace sym_test;

const Expr x = sym("x");
const Expr y = sym("y");

// Sums and products collect, fold numbers and sort, whatever order the operands come in.
TEST(SymCanonical, SumsAndProducts) {
    expect_texts({
        {make_add({}), "0"},
        {make_mul({}), "1"},
        {x + x, "2*x"},
        {x - x, "0"},
        {num(3) + x + num(2), "x + 5"},
        {num(1) + pow(x, 2) + x, "x**2 + x + 1"},
        {zoo() + zoo(), "nan"},
        {zoo() + x, "zoo"},
        {nan() + zoo(), "nan"},
        {x * x, "x**2"},
        {x * pow(x, -1), "1"},
        {pow(num(2), num(1, 2)) * pow(num(2), num(1, 2)), "2"},
        {f(FuncKind::Exp, x) * f(FuncKind::Exp, y), "exp(x + y)"},
        {e_const() * f(FuncKind::Exp, x), "exp(x + 1)"},
        {2 * (x + y), "2*x + 2*y"},
        {x * (x + y), "x*(x + y)"},
        {-(x + y), "-x - y"},
        {num(0) * x, "0"},
        {num(0) * zoo(), "nan"},
        {zoo() * x, "zoo"},
        {nan() * num(0), "nan"},
        {3 * y * x, "3*x*y"},
    });
    EXPECT_EQ(expr_order(y * x, x * y), 0);
    EXPECT_EQ(expr_order(make_add({x, y, num(1)}), make_add({num(1), make_add({y, x})})), 0);
}

// The stored order: coefficient first, then whole terms under the total order.
TEST(SymCanonical, StoredOrder) {
    const Expr sum = 3 * x + 2 * y;
    EXPECT_EQ(expr_order((*sum.children)[0], 2 * y), 0);
    const Expr sum2 = 2 * x + x * y;
    EXPECT_EQ(expr_order((*sum2.children)[0], 2 * x), 0);
    const Expr product = pow(x, 2) * y;
    EXPECT_EQ((*product.children)[0].kind, ExprKind::Symbol);
    const Expr constant_first = x + num(5);
    EXPECT_TRUE(is_number((*constant_first.children)[0], 5));
}

TEST(SymCanonical, TotalOrder) {
    const std::vector<Expr> ascending{num(3), pi(),      e_const(),           x,     y,    x + y,
                                      2 * x,  pow(x, 2), f(FuncKind::Sin, x), zoo(), nan()};
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(expr_order(ascending[i], ascending[i + 1]), 0) << text(ascending[i]);
        EXPECT_GT(expr_order(ascending[i + 1], ascending[i]), 0) << text(ascending[i]);
    }
    EXPECT_LT(expr_order(num(-3), num(1, 2)), 0);
    EXPECT_LT(expr_order(sym("Y"), y), 0);
    EXPECT_LT(expr_order(x, sym("x1")), 0);
    EXPECT_LT(expr_order(sym("x1"), y), 0);
}

TEST(SymCanonical, CoefficientsAndSigns) {
    auto [c, rest] = split_coeff(3 * x * y);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(text(rest), "x*y");
    EXPECT_EQ(split_coeff(x).first, 1);
    auto [five, one] = split_coeff(num(5));
    EXPECT_EQ(five, 5);
    EXPECT_TRUE(is_one(one));
    EXPECT_TRUE(has_negative_sign(-x));
    EXPECT_TRUE(has_negative_sign(-x - y));
    EXPECT_TRUE(has_negative_sign(num(2) - x));
    EXPECT_FALSE(has_negative_sign(x - y));
    EXPECT_FALSE(has_negative_sign(x));
}

}  // namespace
}  // namespace ov

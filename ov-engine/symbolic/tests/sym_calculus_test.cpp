#include <gtest/gtest.h>

#include <cmath>

#include "sym_builders.h"

namespace ov {
namespace {

using namespace sym_test;
using enum FuncKind;

const Expr x = sym("x");
const Expr y = sym("y");

// Small trees: their derivatives and substitutions always fit their work.
Expr derivative_of(const Expr& e, const std::string& variable) {
    WorkMeter meter(MAX_DERIVATIVE_UNITS);
    return *expr_diff(e, variable, meter);
}
Expr substituted(const Expr& e, const SubsPairs& pairs) { return *expr_subs(e, pairs); }

double at(const Expr& e, double value) {
    const std::optional<double> v = expr_to_f64(e, [value](const std::string&) { return value; });
    EXPECT_TRUE(v) << text(e);
    return v.value_or(NAN);
}

// The symbolic derivative agrees with a central difference at each point.
void expect_derivative_matches(const Expr& e, std::initializer_list<double> points) {
    const Expr derivative = derivative_of(e, "x");
    for (const double p : points) {
        constexpr double h = 1e-6;
        const double central = (at(e, p + h) - at(e, p - h)) / (2 * h);
        EXPECT_NEAR(at(derivative, p), central, 1e-5 * std::max(1.0, std::abs(central)))
            << text(e) << " at " << p << ": " << text(derivative);
    }
}

TEST(SymDiff, Rules) {
    expect_texts({
        {derivative_of(pow(x, 3), "x"), "3*x**2"},
        {derivative_of(pow(x, y), "x"), "y*x**(y - 1)"},
        {derivative_of(pow(num(2), x), "x"), "2**x*log(2)"},
        {derivative_of(f(Sin, pow(x, 2)), "x"), "2*x*cos(x**2)"},
        {derivative_of(f(Abs, x), "x"), "x/Abs(x)"},
        {derivative_of(f(Abs, y), "x"), "0"},
        {derivative_of(f(Log, x), "x"), "1/x"},
        {derivative_of(x * y, "y"), "x"},
        {derivative_of(y * f(Sin, y), "x"), "0"},
        {derivative_of(zoo(), "x"), "nan"},
        {derivative_of(derivative_of(pow(x, 4), "x"), "x"), "12*x**2"},
        {derivative_of(derivative_of(derivative_of(f(Sin, x), "x"), "x"), "x"), "-cos(x)"},
    });
}

TEST(SymDiff, MatchesCentralDifferences) {
    const std::initializer_list<double> inside_unit{-0.7, 0.2, 0.6};
    const std::initializer_list<double> positive{0.3, 1.1, 2.5};
    for (const Expr& e : {pow(x, 3) - 2 * x, pow(x, num(-2)), f(Exp, 2 * x), pow(num(2), x), f(Sin, pow(x, 2)),
                          f(Cos, x), f(Tan, x), f(Sec, x), f(Sinh, x), f(Cosh, x), f(Tanh, x), f(Atan, x), f(Asin, x),
                          f(Acos, x), f(Abs, x - num(1, 10)), f(Sin, x) * f(Exp, x)})
        expect_derivative_matches(e, inside_unit);
    for (const Expr& e : {f(Log, x), pow(x, num(1, 2)), pow(x, x), f(Csc, x), f(Cot, x), f(Log, pow(x, 2) + 1) / x})
        expect_derivative_matches(e, positive);
}

Expr expanded(const Expr& e) {
    const Expected<Expr, PyErr> result = expr_expand(e);
    EXPECT_TRUE(result) << text(e);
    return result ? *result : nan();
}

TEST(SymExpand, ProductsAndPowers) {
    expect_texts({
        {expanded(pow(x + 1, 2)), "x**2 + 2*x + 1"},
        {expanded(2 * (x + y)), "2*x + 2*y"},
        {expanded(x * (x + y)), "x*y + x**2"},
        {expanded((x + 1) * (x - num(1))), "x**2 - 1"},
        {expanded(pow(x + 1, 65)), "(x + 1)**65"},
        {expanded(pow(x + 1, -1)), "1/(x + 1)"},
        {expanded(pow(x + 1, num(1, 2))), "sqrt(x + 1)"},
        {expanded(pow(num(2), x + 1)), "2**(x + 1)"},
        {expanded(f(Sin, pow(x + 1, 2))), "sin(x**2 + 2*x + 1)"},
    });
    const Expr power = expanded(pow(x + 1, 64));
    EXPECT_EQ(power.children->size(), 65u);
    EXPECT_DOUBLE_EQ(at(power, 0.5), std::pow(1.5, 64));
}

TEST(SymSubs, AllPairsApplyAtOnce) {
    const auto pairs = [](std::vector<std::pair<const char*, Expr>> list) {
        SubsPairs out;
        for (auto& [name, e] : list) out.emplace_back(std::make_shared<const std::string>(name), e);
        return out;
    };
    EXPECT_EQ(text(substituted(pow(x, 2) + x, pairs({{"x", num(2)}}))), "6");
    EXPECT_EQ(text(substituted(x - y, pairs({{"x", y}, {"y", x}}))), "y - x");
    EXPECT_EQ(text(substituted(x, pairs({{"x", num(1)}, {"x", num(2)}}))), "1");
    EXPECT_EQ(text(substituted(f(Sin, x) * y, pairs({{"x", pi() / num(6)}}))), "y/2");
    EXPECT_EQ(text(substituted(pow(x, y), pairs({{"y", num(1, 2)}, {"x", num(8)}}))), "2*sqrt(2)");
}

}  // namespace
}  // namespace ov

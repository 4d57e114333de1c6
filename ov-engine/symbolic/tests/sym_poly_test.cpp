#include <gtest/gtest.h>

#include "sym_builders.h"
#include "symbolic/sym/poly.h"

namespace ov {
namespace {

using namespace sym_test;

const Expr x = sym("x");
const Expr y = sym("y");
const SharedText gx = std::make_shared<const std::string>("x");
const SharedText gy = std::make_shared<const std::string>("y");

Poly poly(Coefficients c, const SharedText& g = gx) { return poly_from_coeffs(std::move(c), g); }

std::string poly_text(const Poly& p) { return text(poly_to_expr(p)); }

TEST(SymPoly, ConversionFromExpressions) {
    const auto coefficients = [](const Expr& e) {
        const auto converted = to_rational_poly(e, gx);
        return std::get<Poly>(*converted).coefficients;
    };
    EXPECT_EQ(coefficients(2 * x + 1), (Coefficients{1, 2}));
    EXPECT_EQ(coefficients(pow(x, 2) - num(1)), (Coefficients{-1, 0, 1}));
    EXPECT_EQ(coefficients(num(3)), (Coefficients{3}));
    EXPECT_EQ(coefficients(pow(x + 1, 2)), (Coefficients{1, 2, 1}));
    const auto refusal = [](const Expr& e) { return std::get<NotPolynomial>(*to_rational_poly(e, gx)); };
    EXPECT_EQ(refusal(y * x + 1), NotPolynomial::NonRational);
    EXPECT_EQ(refusal(f(FuncKind::Sin, x)), NotPolynomial::NotPolynomial);
    EXPECT_EQ(refusal(pow(x, 513)), NotPolynomial::NotPolynomial);
    EXPECT_EQ(refusal(pow(x, -1)), NotPolynomial::NotPolynomial);
}

TEST(SymPoly, Arithmetic) {
    EXPECT_EQ(poly_add(poly({1, 1}), {0, -1}).coefficients, (Coefficients{1}));
    EXPECT_TRUE(poly_add(poly({0, 1}), {0, -1}).coefficients.empty());
    const Poly zero_product = poly_mul(poly({}), Coefficients{1, 2});
    EXPECT_TRUE(zero_product.coefficients.empty());
    EXPECT_EQ(*zero_product.generator, "x");
    EXPECT_EQ(poly_text(poly_neg(poly({1, -2}))), "2*x - 1");
    EXPECT_EQ(poly_text(poly_diff(poly({5}))), "0");
    EXPECT_EQ(poly_text(poly_diff(poly({0, 1, 3}))), "6*x + 1");
    EXPECT_EQ(poly_text(poly_monic(poly({4, 2}))), "x + 2");
    EXPECT_TRUE(poly_monic(poly({})).coefficients.empty());
    EXPECT_EQ(poly_text(poly_pow(poly({1, 1}), 0)), "1");
    EXPECT_EQ(poly_text(poly_pow(poly({1, 1}), 3)), "x**3 + 3*x**2 + 3*x + 1");
}

}  // namespace
}  // namespace ov

// Fractions named by a float's shortest text, and fraction literals.
#include <gtest/gtest.h>

#include <cmath>

#include "pyfrac/fraction_from_float.h"

namespace ov {
namespace {

TEST(FractionFromFloat, UsesTheShortestText) {
    EXPECT_EQ(*fraction_from_float(0.1), mpq_class(1, 10));
    EXPECT_EQ(*fraction_from_float(1.5), mpq_class(3, 2));
    EXPECT_EQ(*fraction_from_float(1e-05), mpq_class(1, 100000));
    EXPECT_EQ(*fraction_from_float(1e16), mpq_class(mpz_class("10000000000000000")));
    EXPECT_EQ(*fraction_from_float(-2.5e-07), mpq_class(-1, 4000000));
    EXPECT_EQ(*fraction_from_float(-0.0), mpq_class(0));
    EXPECT_FALSE(fraction_from_float(NAN));
    EXPECT_FALSE(fraction_from_float(INFINITY));
}

TEST(FractionLiteral, AcceptsRatiosAndDecimals) {
    EXPECT_EQ(*parse_fraction_literal("-6/4"), mpq_class(-3, 2));
    EXPECT_EQ(*parse_fraction_literal("+.5"), mpq_class(1, 2));
    EXPECT_EQ(*parse_fraction_literal("3."), mpq_class(3));
    EXPECT_EQ(*parse_fraction_literal("12E-1"), mpq_class(6, 5));
    for (const char* bad : {"", "-", ".", "1/0", "1/", "/2", "1e", "1.2.3", "1e+", "abc", "1/2/3", "1e9999999"})
        EXPECT_FALSE(parse_fraction_literal(bad)) << bad;
}

}  // namespace
}  // namespace ov

// Exact rationals: the reader of exponent texts and the checked arithmetic on them.
#include <gtest/gtest.h>

#include <limits>

#include "engine/units/dimension.h"
#include "engine/units/rational.h"

namespace ov {
namespace {

constexpr int64_t INT64_MAX_VALUE = std::numeric_limits<int64_t>::max();
// Its magnitude is one more than the maximum, so negating it overflows; several cases below rest
// on that.
constexpr int64_t INT64_MIN_VALUE = std::numeric_limits<int64_t>::min();

// An empty expected value would mean that the text is rejected.
struct RationalCase {
    const char* text;
    std::optional<Rational> expected;
};

TEST(ParseRational, ReadsIntegersQuotientsAndDecimals) {
    const RationalCase cases[] = {
        {"-2", Rational{-2, 1}},
        {" 3 / 6 ", Rational{1, 2}},
        {"4/-8", Rational{-1, 2}},
        {"3/-6", Rational{-1, 2}},
        {"+7", Rational{7, 1}},
        {"0", Rational{0, 1}},
        {"0/5", Rational{0, 1}},
        {"0.125", Rational{1, 8}},
        {"0.25", Rational{1, 4}},
        {"-0.5", Rational{-1, 2}},
        {".5", Rational{1, 2}},
        {"5.", Rational{5, 1}},
        {"2.5", Rational{5, 2}},
        {"-0.0", Rational{0, 1}},
        {"\t1/2\n", Rational{1, 2}},
        {"0.000000000000000001", Rational{1, 1000000000000000000}},
        {"9223372036854775807", Rational{INT64_MAX_VALUE, 1}},
        {"-9223372036854775808", Rational{INT64_MIN_VALUE, 1}},
        // Reducing first lets a quotient of extreme integers fit.
        {"-9223372036854775808/-2", Rational{4611686018427387904, 1}},
    };
    // Results are compared in lowest terms with the sign in the numerator: "4/-8" becomes -1/2,
    // "0.125" is 125/1000 and reduces to 1/8, and zero becomes 0/1 whatever its sign or
    // denominator.
    for (const RationalCase& c : cases) {
        EXPECT_EQ(parse_rational(c.text), c.expected) << c.text;
    }
}

TEST(ParseRational, RejectsTextsThatAreNoRational) {
    const char* rejected[] = {
        "",
        "   ",
        "+",
        "-",
        "x",
        "1/0",
        "1.2.3",
        "1/2/3",
        "1 2",
        "/2",
        "2/",
        "1e3",
        "0x10",
        "1.-5",
        "½",
        "++1",
        "+-1",
        // 64-bit overflow is a failure, never a wrapped value.
        "9223372036854775808",
        "-9223372036854775809",
        "99999999999999999999/2",
        "1/99999999999999999999",
        "-9223372036854775808/-1",
        // A fraction part beyond 18 digits would need a denominator beyond 64 bits.
        "0.0000000000000000001",
    };
    // "-9223372036854775808/-1" has two readable parts, but its value is 2^63, one above the
    // largest numerator.
    for (const char* text : rejected) {
        EXPECT_EQ(parse_rational(text), std::nullopt) << text;
    }
}

TEST(RationalArithmetic, ReducesAndReportsOverflow) {
    EXPECT_EQ(rational_add({1, 2}, {1, 3}), (Rational{5, 6}));
    EXPECT_EQ(rational_sub({1, 2}, {1, 2}), (Rational{0, 1}));
    EXPECT_EQ(rational_mul({2, 3}, {-3, 4}), (Rational{-1, 2}));
    EXPECT_EQ(rational_add({INT64_MAX_VALUE, 1}, {1, 1}), std::nullopt);
    EXPECT_EQ(rational_sub({INT64_MIN_VALUE, 1}, {1, 1}), std::nullopt);
    // 0 - (-2^63) is 2^63, which does not fit, although both operands do.
    EXPECT_EQ(rational_sub({0, 1}, {INT64_MIN_VALUE, 1}), std::nullopt);
    EXPECT_EQ(rational_mul({INT64_MAX_VALUE, 1}, {2, 1}), std::nullopt);
    // The denominators share no factor, so the sum would need 2 * (2^63 - 1) as its denominator.
    EXPECT_EQ(rational_add({1, INT64_MAX_VALUE}, {1, 2}), std::nullopt);
    EXPECT_EQ(make_rational(1, 0), std::nullopt);
}

// The last two arguments are the numerator and denominator of the power, and each exponent is
// multiplied by that fraction.
TEST(DimensionPow, MultipliesEveryExponentAndReports64BitOverflow) {
    Dimension speed;
    speed.exponents[LENGTH] = {1, 1};
    speed.exponents[TIME] = {-1, 1};

    Dimension root;
    root.exponents[LENGTH] = {1, 2};
    root.exponents[TIME] = {-1, 2};
    EXPECT_EQ(dimension_pow(speed, 1, 2), root);
    // -1/2 * -4 = 2, reduced back to a whole number.
    EXPECT_EQ(dimension_pow(root, -4, 1)->exponents[TIME], (Rational{2, 1}));
    // LENGTH alone would fit, but TIME becomes -1 * -2^63. One overflowing exponent makes the
    // whole result empty.
    EXPECT_EQ(dimension_pow(speed, INT64_MIN_VALUE, 1), std::nullopt);
    // Here the denominator overflows: 2 * (2^63 - 1).
    EXPECT_EQ(dimension_pow(root, 1, INT64_MAX_VALUE), std::nullopt);
}

}  // namespace
}  // namespace ov

// Correctly rounded conversions of exact numbers to floats, exact values of floats, and
// the numeric conversions shared by the operators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/num/float_text.h"
#include "runtime/py/limits.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/numeric.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

// GMP integers keep these exact at any size used below; as doubles, 2**2150 would already be
// infinity.
mpz_class two_to(unsigned long n) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 2, n);
    return x;
}

mpz_class ten_to(unsigned long n) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 10, n);
    return x;
}

// Halfway cases decide the rounding. 2**53 + 1 lies midway between two doubles and goes down to
// the even one, while 2**53 + 3 goes up to 2**53 + 4. 2**1024 - 2**970 is midway between the
// largest double and 2**1024, so it becomes inf, and one less stays finite. Near zero the unit is
// 2**-1074: 1/2**1075 is half a unit and ties to 0.0, anything above half gives 5e-324, and
// 3/2**1075 and 5/2**1075 (1.5 and 2.5 units) both tie to two units.
TEST(NearestDouble, RoundsHalfToEvenEverywhere) {
    const struct {
        mpz_class numerator;
        mpz_class denominator;
        const char* expected;
    } cases[] = {
        {1, 3, "0.3333333333333333"},
        {two_to(53) + 1, 1, "9007199254740992.0"},
        {two_to(53) + 3, 1, "9007199254740996.0"},
        {-(two_to(53) + 1), 1, "-9007199254740992.0"},
        {two_to(64) + 1, 1, "1.8446744073709552e+19"},
        {two_to(1024) - two_to(970), 1, "inf"},
        {two_to(1024) - two_to(970) - 1, 1, "1.7976931348623157e+308"},
        {1, two_to(1075), "0.0"},
        {two_to(1075) + 1, two_to(2150), "5e-324"},
        {3, two_to(1075), "1e-323"},
        {5, two_to(1075), "1e-323"},
        {3, two_to(1076), "5e-324"},
        {7, two_to(1076), "1e-323"},
        {ten_to(400) + 1, ten_to(399), "10.0"},
        {-22, 7, "-3.142857142857143"},
        {mpz_class("123456789123456789123456789", 10), 1000, "1.234567891234568e+23"},
        {1, ten_to(330), "0.0"},
        {ten_to(330), 1, "inf"},
        {0, 5, "0.0"},
    };
    // The text is compared because 0.0 == -0.0 as doubles, so a wrong zero sign would otherwise
    // pass.
    for (const auto& [numerator, denominator, expected] : cases)
        EXPECT_EQ(float_repr(nearest_double(numerator, denominator)), expected) << numerator << "/" << denominator;
}

// Where nearest_double answers inf, this conversion must report Overflow, for either sign. The
// other end is no error: 1/10**400 simply becomes 0.0. A complex number is refused even when its
// imaginary part is zero.
TEST(ValueToFloat, ConvertsNumbersAndRefusesOthers) {
    EXPECT_EQ(*value_to_float(b(true)), 1.0);
    EXPECT_EQ(*value_to_float(big("9007199254740993")), 9007199254740992.0);
    EXPECT_EQ(*value_to_float(frac(1, 3)), 1.0 / 3.0);
    EXPECT_EQ(value_to_float(bigint_to_value(ten_to(309))).error().kind, PyErrKind::Overflow);
    EXPECT_EQ(value_to_float(new_fraction_value(mpq_class(ten_to(400), 7))).error().kind, PyErrKind::Overflow);
    EXPECT_EQ(value_to_float(new_fraction_value(mpq_class(-ten_to(400), 7))).error().kind, PyErrKind::Overflow);
    EXPECT_EQ(*value_to_float(new_fraction_value(mpq_class(1, ten_to(400)))), 0.0);
    EXPECT_EQ(value_to_float(PyValue()).error().message, "a number is required");
    EXPECT_EQ(value_to_float(c(1, 0)).error().message, "a number is required");
}

// Text is accepted here on top of the numbers, with surrounding spaces ignored. The message for
// bad text carries the repr of the argument, quotes included.
TEST(BuiltinFloat, ReadsTextAndQuotesBadText) {
    EXPECT_TRUE(std::isnan(builtin_float(s("nan"))->as_float()));
    EXPECT_EQ(builtin_float(s(" -2.5 "))->as_float(), -2.5);
    EXPECT_TRUE(fails_with(builtin_float(s("abc")), PyErrKind::Value, "could not convert string to float: 'abc'"));
    EXPECT_TRUE(fails_with(builtin_float(PyValue()), PyErrKind::Type, "a number is required"));
    EXPECT_EQ(builtin_float(b(true))->as_float(), 1.0);
}

// A finite double is an integer times a power of two, so the result needs no rounding: 0.1 is
// 3602879701896397 / 2**55. The expected fractions are written in lowest terms because mpq_class
// does not reduce its constructor arguments and its equality relies on reduced form.
TEST(FloatToFraction, GivesTheExactBinaryValue) {
    EXPECT_EQ(*float_to_fraction(0.5), mpq_class(1, 2));
    EXPECT_EQ(*float_to_fraction(-0.75), mpq_class(-3, 4));
    EXPECT_EQ(*float_to_fraction(0.0), mpq_class(0));
    EXPECT_EQ(*float_to_fraction(1e20), mpq_class(mpz_class("100000000000000000000", 10)));
    EXPECT_EQ(*float_to_fraction(5e-324), mpq_class(mpz_class(1), two_to(1074)));
    EXPECT_EQ(*float_to_fraction(0.1), mpq_class(mpz_class("3602879701896397", 10), two_to(55)));
    EXPECT_EQ(float_to_fraction(NAN).error().message, "cannot convert NaN to integer ratio");
    EXPECT_EQ(float_to_fraction(INFINITY).error().kind, PyErrKind::Overflow);
}

// The four values sit on both sides of each end of the signed 64-bit range, so a bound that is off
// by one fails here.
TEST(BigintToValue, KeepsTheIntRangeInPlace) {
    EXPECT_TRUE(bigint_to_value(two_to(63) - 1).is(PyTag::Int));
    EXPECT_TRUE(bigint_to_value(-two_to(63)).is(PyTag::Int));
    EXPECT_TRUE(bigint_to_value(two_to(63)).is(PyTag::BigInt));
    EXPECT_TRUE(bigint_to_value(-two_to(63) - 1).is(PyTag::BigInt));
    EXPECT_EQ(bigint_to_i64(two_to(63)).error().message, "an integer beyond 64 bits");
}

// +, -, *, / and % share one Fraction row: each gives an exact Fraction, the dividing ones
// refuse a zero divisor, and every one refuses a result past the integer bound unmade.
TEST(FractionRow, EveryOperatorKeepsTheSameRules) {
    using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);
    // The numerator has just over half of the allowed bits, so the product of two of them passes
    // MAX_INT_BITS.
    const PyValue huge = new_fraction_value(mpq_class(two_to(MAX_INT_BITS / 2 + 1), 3));
    const struct {
        const char* name;
        BinaryOp op;
        const char* two_thirds_and_a_quarter;
        bool divides;
    } rows[] = {
        {"+", binary_add, "Fraction(11, 12)", false}, {"-", binary_sub, "Fraction(5, 12)", false},
        {"*", binary_mul, "Fraction(1, 6)", false},   {"/", binary_div, "Fraction(8, 3)", true},
        {"%", binary_mod, "Fraction(1, 6)", true},
    };
    for (const auto& [name, op, two_thirds_and_a_quarter, divides] : rows) {
        // With 2/3 = 8/12 and 1/4 = 3/12, the remainder is 8/12 - 2 * 3/12 = 1/6, which happens to
        // equal the product 2/12.
        EXPECT_EQ(shown(op(frac(2, 3), frac(1, 4))), two_thirds_and_a_quarter) << name;
        // An int operand must act as the fraction n/1, giving the same Fraction text.
        EXPECT_EQ(shown(op(i(1), frac(1, 4))), shown(op(frac(1, 1), frac(1, 4)))) << name;
        const PyResult by_zero = op(frac(2, 3), i(0));
        if (divides) {
            EXPECT_TRUE(fails_with(by_zero, PyErrKind::ZeroDivision)) << name << ": " << shown(by_zero);
        } else {
            EXPECT_TRUE(by_zero) << name;
        }
        // huge - huge is 0 and huge / huge is 1, yet both must be refused. The bound therefore has
        // to be judged from the operands, not from the reduced answer.
        EXPECT_TRUE(fails_with(op(huge, huge), PyErrKind::Unsupported, "an integer beyond 64 bits")) << name;
    }
}

}  // namespace
}  // namespace ov

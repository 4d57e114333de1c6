// ** and %: exact integer and rational powers with their bounds, Python's float and
// complex power special cases, and floor remainders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/py/work_budget.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The one 64-bit value whose negation does not fit, which makes MIN % -1 a special case below.
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);

// The kind of the result depends on both operands. An int to a negative int gives a float (2 ** -2
// is 0.25), but to a whole negative Fraction it gives a Fraction, and to a whole positive Fraction
// an int. Bases 1 and -1 never grow, so huge exponents are allowed for them and only parity
// matters: 10**30 is even, so -1 gives 1. 3 ** 40 passes the signed 64-bit range while -3 ** 39
// still fits. A Fraction with an exponent of 2**64 falls back to floats and underflows to 0.0.
TEST(Power, WorkedExamples) {
    const struct {
        PyValue base;
        PyValue exponent;
        const char* expected;
    } cases[] = {
        {i(2), i(10), "1024"},
        {i(2), i(63), "9223372036854775808"},
        {i(-2), i(63), "-9223372036854775808"},
        {i(2), i(-2), "0.25"},
        {i(0), i(0), "1"},
        {i(-1), big("1" + std::string(30, '0')), "1"},
        {i(1), pow2(40), "1"},
        {i(-1), pow2(40), "1"},
        {i(3), i(40), "12157665459056928801"},
        {i(-3), i(39), "-4052555153018976267"},
        {pow2(64), i(2), "340282366920938463463374607431768211456"},
        {pow2(64), i(-1), "5.421010862427522e-20"},
        {f(2.0), f(0.5), "1.4142135623730951"},
        {f(NaN), i(0), "1.0"},
        {f(1.0), f(NaN), "1.0"},
        {frac(2, 3), i(2), "Fraction(4, 9)"},
        {frac(2, 3), i(-1), "Fraction(3, 2)"},
        {i(2), frac(-1, 1), "Fraction(1, 2)"},
        {i(2), frac(3, 1), "8"},
        {i(4), frac(1, 2), "2.0"},
        {f(4.0), frac(2, 1), "16.0"},
        {c(0, 1), i(2), "(-1+0j)"},
        {c(1, 1), i(0), "(1+0j)"},
        {c(0, 1), i(-1), "-1j"},
        {c(2, 0), f(0.5), "(1.4142135623730951+0j)"},
        {c(0, 0), c(2, 0), "0j"},
        {frac(2, 3), pow2(64), "0.0"},
        {frac(1, 2), f(0.5), "0.7071067811865476"},
        {b(true), b(true), "1"},
    };
    for (const auto& [base, exponent, expected] : cases)
        EXPECT_EQ(shown(binary_pow(base, exponent)), expected) << repr_value(base) << " ** " << repr_value(exponent);
}

TEST(Power, NegativeBaseToAFractionIsComplex) {
    const PyResult r = binary_pow(f(-8.0), f(1.0 / 3.0));
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->is(PyTag::Complex));
    EXPECT_NEAR(r->as_complex().re, 1.0, 1e-12);
    EXPECT_NEAR(r->as_complex().im, std::sqrt(3.0), 1e-12);
}

// Several rows guard against a tempting shortcut. 4294967296 is 2**32, so an exponent cut to 32
// bits would become 0 and give 1. 2**1100 to the power -1 overflows because the base does not fit
// a double, although the true result is tiny. 2/1 to the power 100001 meets the Fraction exponent
// limit even though the denominator is 1.
TEST(Power, Errors) {
    const struct {
        PyValue base;
        PyValue exponent;
        PyErrKind kind;
        const char* message;
    } cases[] = {
        {i(0), i(-1), PyErrKind::ZeroDivision, ""},
        {i(2), pow2(40), PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {i(2), i(4294967296), PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {i(2), i(4194305), PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {i(3), i(4194305), PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {pow2(64), pow2(64), PyErrKind::Unsupported, "an integer beyond 64 bits"},
        {pow2(1100), i(-1), PyErrKind::Overflow, ""},
        {f(0.0), f(-1.0), PyErrKind::ZeroDivision, ""},
        {f(10.0), i(400), PyErrKind::Overflow, ""},
        {frac(0, 1), i(-1), PyErrKind::ZeroDivision, ""},
        {frac(2, 1), i(100001), PyErrKind::Unsupported, "an exact power beyond 100000"},
        {c(0, 0), i(-1), PyErrKind::ZeroDivision, ""},
        {c(0, 0), c(1, 1), PyErrKind::ZeroDivision, ""},
        {c(1e300, 1e300), i(2), PyErrKind::Overflow, ""},
        {s("a"), i(2), PyErrKind::Type, "unsupported operand for **"},
        {s("a"), frac(1, 2), PyErrKind::Type, "unsupported operand for **"},
    };
    for (const auto& [base, exponent, kind, message] : cases) {
        const PyResult r = binary_pow(base, exponent);
        EXPECT_TRUE(fails_with(r, kind, message))
            << repr_value(base) << " ** " << repr_value(exponent) << ": " << shown(r);
    }
}

// 2 ** 4194304 is a one followed by 4194304 zeros, hence 4194305 bits. It is the largest power of
// two accepted; the exponent one higher is refused in the error rows above.
TEST(Power, TheBitBoundIsExact) {
    const PyResult largest = binary_pow(i(2), i(4194304));
    ASSERT_TRUE(largest);
    EXPECT_EQ(mpz_sizeinbase(largest->bigint().get_mpz_t(), 2), 4194305u);
}

TEST(Power, ARationalPowerIsBoundedByItsSizeToo) {
    // 100000 is within the exponent bound, but the numerator would need 10**8 bits.
    EXPECT_TRUE(fails_with(binary_pow(new_fraction_value(mpq_class(pow2(1000).bigint(), 3)), i(100000)),
                           PyErrKind::Unsupported, "an integer beyond 64 bits"));
    // The same exponent passes with a small base: 3 ** 100000 takes about 158500 bits, far under
    // the bound.
    EXPECT_TRUE(binary_pow(frac(3, 2), i(100000)));
}

// The remainder is a - b * floor(a / b), so it takes the sign of the divisor: -7 % 3 uses the
// quotient -3 and gives -7 + 9 = 2. A zero float result takes that sign too, hence -0.0 for 0.0 %
// -5.0. MIN % -1 needs its own handling because the quotient 2**63 does not fit and the C++
// operator is undefined there. For MIN % 7, 2**63 leaves 1, so its negation leaves 7 - 1 = 6.
TEST(Remainder, FloorRemainderFollowsTheDivisor) {
    const struct {
        PyValue a;
        PyValue b;
        const char* expected;
    } cases[] = {
        {i(-7), i(3), "2"},
        {i(7), i(-3), "-2"},
        {i(7), i(3), "1"},
        {i(-7), i(-3), "-1"},
        {i(MIN), i(-1), "0"},
        {i(MIN), i(1), "0"},
        {i(MIN), i(7), "6"},
        {f(7.5), i(2), "1.5"},
        {f(-1.0), f(3.0), "2.0"},
        {f(1.0), f(-3.0), "-2.0"},
        {f(-0.0), f(5.0), "0.0"},
        {f(0.0), f(-5.0), "-0.0"},
        {frac(7, 2), i(1), "Fraction(1, 2)"},
        {frac(-7, 2), i(2), "Fraction(1, 2)"},
        {frac(1, 2), f(0.3), "0.2"},
        {pow2(70), i(-3), "-2"},
        {i(-5), pow2(70), "1180591620717411303419"},
        {b(true), i(2), "1"},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(shown(binary_mod(a, b)), expected) << repr_value(a) << " % " << repr_value(b);
}

// A zero divisor is refused in int, float, big integer and Fraction arithmetic alike. Complex
// numbers have no floor, so % is a type error for them even with a nonzero divisor.
TEST(Remainder, Errors) {
    EXPECT_TRUE(fails_with(binary_mod(i(5), i(0)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_mod(f(5.0), f(0.0)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_mod(pow2(70), i(0)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_mod(frac(1, 2), frac(0, 1)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_mod(c(1, 0), i(2)), PyErrKind::Type, "unsupported operand for %"));
    EXPECT_TRUE(fails_with(binary_mod(s("a"), i(2)), PyErrKind::Type, "unsupported operand for %"));
}

// The pair is quotient first, then remainder, and quotient * divisor + remainder gives back the
// dividend: -4 * 2 + 1 = -7.
TEST(FloatDivmod, FloorQuotientAndSignedZeros) {
    EXPECT_EQ(*float_divmod(7.0, 2.0), (std::pair{3.0, 1.0}));
    EXPECT_EQ(*float_divmod(-7.0, 2.0), (std::pair{-4.0, 1.0}));
    const auto zero = *float_divmod(0.0, -3.0);
    // The sign bit is read directly because comparing with 0.0 would accept either zero.
    EXPECT_TRUE(std::signbit(zero.first));
    EXPECT_TRUE(std::signbit(zero.second));
}

TEST(PowerAndRemainder, TakeNoWorkStep) {
    // The counter is global and other tests may have moved it, so the test compares it with its
    // own starting value and not with zero.
    const std::uint64_t before = WORK_STEPS;
    (void)binary_pow(i(2), i(3));
    (void)binary_mod(i(7), i(3));
    EXPECT_EQ(WORK_STEPS, before);
}

}  // namespace
}  // namespace ov

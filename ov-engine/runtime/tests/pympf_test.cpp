// mpf operands in the operators, conversions to mpf and the rounding back to floats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/pyfmt/text_form.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyValue mpf_text(const char* decimal) {
    MpfNumber n(MPF_OPERAND_BITS);
    mpfr_set_str(n.get(), decimal, 10, MPFR_RNDN);
    return new_mpf_value(n);
}

MpfNumber mpf_of_integer(const mpz_class& z) {
    MpfNumber n(MPF_OPERAND_BITS);
    mpfr_set_z(n.get(), z.get_mpz_t(), MPFR_RNDN);
    return n;
}

TEST(Mpf, OperatorsGiveFloats) {
    const PyResult sum = binary_add(mpf_text("0.1"), f(0.2));
    ASSERT_TRUE(sum);
    EXPECT_TRUE(sum->is(PyTag::Float));
    // The 117-bit sum of 0.1 at 64 bits and the float 0.2, rounded once: not 0.1 + 0.2
    // in doubles.
    EXPECT_EQ(sum->as_float(), 0.3);
    EXPECT_EQ(binary_mul(mpf_text("3"), i(2))->as_float(), 6.0);
    EXPECT_EQ(binary_div(i(1), mpf_text("4"))->as_float(), 0.25);
    EXPECT_EQ(repr_value(mpf_text("0.5")), "mpf('0.5')");
    EXPECT_EQ(binary_pow(mpf_text("-8"), i(3))->as_float(), -512.0);
    EXPECT_EQ(binary_pow(mpf_text("0"), i(0))->as_float(), 1.0);
    EXPECT_EQ(binary_pow(mpf_text("0"), f(0.5))->as_float(), 0.0);
    EXPECT_EQ(binary_pow(mpf_text("2"), f(0.5))->as_float(), std::sqrt(2.0));
    EXPECT_EQ(binary_pow(mpf_text("2"), i(-2))->as_float(), 0.25);
    const PyResult negated = unary_neg(mpf_text("0"));
    EXPECT_TRUE(negated->is(PyTag::Float));
    EXPECT_FALSE(std::signbit(negated->as_float()));
}

TEST(Mpf, Errors) {
    EXPECT_TRUE(fails_with(binary_div(mpf_text("1"), i(0)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_div(mpf_text("1"), f(-0.0)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_mul(mpf_text("1"), s("a")), PyErrKind::Type, "unsupported operand type(s) for *"));
    EXPECT_TRUE(fails_with(binary_pow(mpf_text("-8"), f(1.0 / 3.0)), PyErrKind::Unsupported,
                           "a complex power (mpc) of a negative mpf"));
    EXPECT_TRUE(fails_with(binary_pow(mpf_text("0"), i(-1)), PyErrKind::ZeroDivision));
    EXPECT_TRUE(fails_with(binary_pow(mpf_text("0"), f(-0.5)), PyErrKind::ZeroDivision));
}

TEST(Mpf, AComplexOperandTakesTheComplexRule) {
    const PyResult r = binary_mul(mpf_text("2"), c(1, 1));
    ASSERT_TRUE(r);
    EXPECT_EQ(repr_value(*r), "(2+2j)");
}

TEST(Mpf, RoundingToDoubleIsHalfToEven) {
    mpz_class two_53;
    mpz_ui_pow_ui(two_53.get_mpz_t(), 2, 53);
    EXPECT_EQ(mpf_to_f64(mpf_of_integer(two_53 + 1)), 9007199254740992.0);
    EXPECT_EQ(mpf_to_f64(mpf_of_integer(two_53 + 3)), 9007199254740996.0);
    MpfNumber negative_zero(MPF_OPERAND_BITS);
    mpfr_set_d(negative_zero.get(), -0.0, MPFR_RNDN);
    EXPECT_FALSE(std::signbit(mpf_to_f64(negative_zero)));
    MpfNumber tiny(MPF_OPERAND_BITS);
    mpfr_set_si_2exp(tiny.get(), 3, -1076, MPFR_RNDN);  // 0.75 of the least subnormal
    EXPECT_EQ(mpf_to_f64(tiny), 5e-324);
    MpfNumber huge(MPF_OPERAND_BITS);
    mpfr_set_si_2exp(huge.get(), 1, 1024, MPFR_RNDN);
    EXPECT_TRUE(std::isinf(mpf_to_f64(huge)));
}

TEST(Mpf, ConversionsOfOperands) {
    EXPECT_FALSE(value_to_mpf(s("1")));
    EXPECT_EQ(mpf_to_f64(*value_to_mpf(frac(1, 3))), 1.0 / 3.0);
    EXPECT_EQ(mpf_to_f64(*value_to_mpf(pow2(100))), std::ldexp(1.0, 100));
    EXPECT_TRUE(std::isnan(mpf_to_f64(*value_to_mpf(f(NAN)))));
}

TEST(Mpf, GeneralPowersWorkOnFreshThreads) {
    double on_thread = 0.0;
    std::thread worker([&] { on_thread = binary_pow(mpf_text("2"), f(0.5))->as_float(); });
    worker.join();
    EXPECT_EQ(on_thread, std::sqrt(2.0));
}

}  // namespace
}  // namespace ov

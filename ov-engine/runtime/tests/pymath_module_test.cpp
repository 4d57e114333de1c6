// The math module: each name's domain rules and results, exact integer rounding, big-int
// logarithms, and gamma and log-gamma against the reference values of Lanczos' method.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/num/float_text.h"
#include "runtime/pymath/gamma.h"
#include "runtime/pymath/math_module.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

mpz_class power(unsigned long base, unsigned long exponent) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), base, exponent);
    return x;
}

// The repr of the result, or "Value: text", "Overflow", ... for an error.
std::string outcome(const PyResult& r) {
    if (r) return repr_value(*r);
    static const char* const KINDS[] = {"Value", "ZeroDivision", "Overflow",    "Type",
                                        "Key",   "Index",        "Unsupported", "Other"};
    std::string text = KINDS[static_cast<int>(r.error().kind)];
    if (!r.error().message.empty()) text += ": " + r.error().message;
    return text;
}

const std::string DOMAIN = "Value: math domain error";

TEST(MathCall, FloatFunctionsAndTheirDomains) {
    const struct {
        const char* name;
        PyValue x;
        std::string expected;
    } cases[] = {
        {"sqrt", f(2.25), "1.5"},
        {"sqrt", i(-1), DOMAIN},
        {"sqrt", f(-0.0), "-0.0"},
        {"sqrt", f(NaN), "nan"},
        {"exp", i(1), "2.718281828459045"},
        {"exp", i(1000), "Overflow"},
        {"exp", f(INF), "inf"},
        {"exp", f(-INF), "0.0"},
        {"exp", f(NaN), "nan"},
        {"exp", i(-1000), "0.0"},
        {"expm1", f(1e-10), "1.00000000005e-10"},
        {"expm1", i(1000), "Overflow"},
        {"log", i(0), DOMAIN},
        {"log", i(-1), DOMAIN},
        {"log", f(NaN), "nan"},
        {"log", f(INF), "inf"},
        {"log", i(1), "0.0"},
        {"log2", i(8), "3.0"},
        {"log2", f(-0.0), DOMAIN},
        {"log10", i(1000), "3.0"},
        {"log10", i(0), DOMAIN},
        {"log1p", i(-1), DOMAIN},
        {"log1p", f(1e-20), "1e-20"},
        {"sin", f(INF), DOMAIN},
        {"sin", f(NaN), "nan"},
        {"sin", f(-0.0), "-0.0"},
        {"cos", f(-INF), DOMAIN},
        {"cos", i(0), "1.0"},
        {"tan", f(INF), DOMAIN},
        {"asin", i(2), DOMAIN},
        {"asin", f(NaN), DOMAIN},
        {"acos", f(-1.0000001), DOMAIN},
        {"acos", f(NaN), DOMAIN},
        {"acos", i(-1), "3.141592653589793"},
        {"atan", f(INF), "1.5707963267948966"},
        {"sinh", i(1000), "Overflow"},
        {"sinh", f(-INF), "-inf"},
        {"cosh", i(1000), "Overflow"},
        {"cosh", f(-INF), "inf"},
        {"tanh", i(1000), "1.0"},
        {"asinh", i(1), "0.881373587019543"},
        {"acosh", f(0.5), DOMAIN},
        {"acosh", f(NaN), "nan"},
        {"acosh", i(1), "0.0"},
        {"atanh", i(1), DOMAIN},
        {"atanh", i(-1), DOMAIN},
        {"atanh", f(NaN), "nan"},
        {"atanh", f(0.5), "0.5493061443340548"},
        {"erf", f(INF), "1.0"},
        {"erfc", f(-INF), "2.0"},
        {"fabs", f(-0.0), "0.0"},
        {"fabs", big("-12345678901234567890123"), "1.2345678901234568e+22"},
        {"radians", i(180), "3.141592653589793"},
        {"degrees", f(3.141592653589793), "180.0"},
        {"isnan", f(NaN), "True"},
        {"isnan", i(1), "False"},
        {"isinf", f(-INF), "True"},
        {"isinf", f(1e308), "False"},
        {"isfinite", f(1e308), "True"},
        {"isfinite", f(NaN), "False"},
        {"isfinite", f(INF), "False"},
        {"sqrt", frac(1, 4), "0.5"},
        {"sqrt", b(true), "1.0"},
    };
    for (const auto& [name, x, expected] : cases)
        EXPECT_EQ(outcome(math_call(name, x)), expected) << name << "(" << repr_value(x) << ")";
}

TEST(MathCall, FloorCeilTruncGiveExactIntegers) {
    mpz_class huge_floor(1e300);  // exact: every double this large is an integer
    const struct {
        const char* name;
        PyValue x;
        std::string expected;
    } cases[] = {
        {"floor", f(2.5), "2"},
        {"ceil", f(-2.5), "-2"},
        {"trunc", f(-2.5), "-2"},
        {"floor", f(-2.5), "-3"},
        {"ceil", f(2.1), "3"},
        {"trunc", f(2.9), "2"},
        {"floor", f(-0.5), "-1"},
        {"floor", f(1e300), huge_floor.get_str()},
        {"ceil", f(-1e300), mpz_class(-huge_floor).get_str()},
        {"floor", f(9.2e18), "9200000000000000000"},
        {"floor", f(-9223372036854775808.0), "-9223372036854775808"},
        {"floor", f(9223372036854775808.0), "9223372036854775808"},
        {"floor", f(NaN), "Value: cannot convert float NaN to integer"},
        {"ceil", f(NaN), "Value: cannot convert float NaN to integer"},
        {"floor", f(INF), "Overflow"},
        {"trunc", f(-INF), "Overflow"},
        {"floor", b(true), "1"},
        {"ceil", i(-7), "-7"},
        {"floor", big("123456789012345678901234567890"), "123456789012345678901234567890"},
        {"floor", frac(-7, 2), "-4"},
        {"ceil", frac(-7, 2), "-3"},
        {"trunc", frac(-7, 2), "-3"},
        {"trunc", frac(7, 2), "3"},
        {"floor", new_fraction_value(mpq_class(power(10, 30) + 1, 7)), "142857142857142857142857142857"},
    };
    for (const auto& [name, x, expected] : cases)
        EXPECT_EQ(outcome(math_call(name, x)), expected) << name << "(" << repr_value(x) << ")";

    const PyResult small = math_call("floor", f(-3.5));
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->is(PyTag::Int));
    const PyResult large = math_call("floor", f(1e300));
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->is(PyTag::BigInt));
}

TEST(MathCall, LogarithmsOfIntegersPastTheFloatRange) {
    const PyValue ten_400 = bigint_to_value(power(10, 400));
    const PyResult log10 = math_call("log10", ten_400);
    ASSERT_TRUE(log10);
    EXPECT_NEAR(log10->as_float(), 400.0, 1e-12);
    EXPECT_EQ(outcome(math_call("log2", bigint_to_value(power(2, 2000)))), "2000.0");
    const PyResult ln = math_call("log", ten_400);
    ASSERT_TRUE(ln);
    EXPECT_NEAR(ln->as_float(), 400.0 * std::log(10.0), 1e-10);
    // One below a power of two rounds its mantissa up to 1.0.
    EXPECT_EQ(outcome(math_call("log2", bigint_to_value(power(2, 2000) - 1))), "2000.0");
    EXPECT_EQ(outcome(math_call("log", bigint_to_value(-power(10, 400)))), DOMAIN);
    // Other functions of such an integer still need its float.
    EXPECT_EQ(outcome(math_call("sqrt", ten_400)), "Overflow");
    // Within the float range the float is used.
    EXPECT_EQ(outcome(math_call("log10", bigint_to_value(power(10, 300)))), "300.0");
    EXPECT_EQ(outcome(math_call("log", bigint_to_value(-power(10, 300)))), DOMAIN);
}

TEST(MathCall, UnknownNamesAndNonNumbers) {
    EXPECT_EQ(outcome(math_call("cbrt", f(8.0))), "Unsupported: math.cbrt");
    EXPECT_EQ(outcome(math_call("", f(8.0))), "Unsupported: math.");
    EXPECT_EQ(outcome(math_call("sqrtx", f(8.0))), "Unsupported: math.sqrtx");
    // The argument is converted before the name is judged.
    EXPECT_EQ(outcome(math_call("cbrt", s("8"))), "Type: a number is required");
    EXPECT_EQ(outcome(math_call("sqrt", s("4"))), "Type: a number is required");
    EXPECT_EQ(outcome(math_call("floor", list({}))), "Type: a number is required");
    EXPECT_EQ(outcome(math_call("sin", c(1.0, 0.0))), "Type: a number is required");
}

TEST(MathAtan2, ConvertsBothArguments) {
    EXPECT_EQ(outcome(math_atan2(i(1), i(0))), "1.5707963267948966");
    EXPECT_EQ(outcome(math_atan2(f(-0.0), f(-1.0))), "-3.141592653589793");
    EXPECT_EQ(outcome(math_atan2(f(INF), f(INF))), "0.7853981633974483");
    EXPECT_EQ(outcome(math_atan2(s("1"), i(0))), "Type: a number is required");
    EXPECT_EQ(outcome(math_atan2(i(1), s("0"))), "Type: a number is required");
}

// Expected values are those of the reference implementation of the same algorithm.
TEST(MathGamma, MatchesTheReferenceAlgorithm) {
    const struct {
        double x;
        const char* gamma;
        const char* lgamma;
    } cases[] = {
        {0.5, "1.7724538509055159", "0.5723649429247004"},
        {1.5, "0.886226925452758", "-0.12078223763524543"},
        {2.5, "1.3293403881791372", "0.2846828704729196"},
        {-0.5, "-3.544907701811032", "1.265512123484645"},
        {-1.5, "2.3632718012073544", "0.8600470153764812"},
        {-2.5, "-0.9453087204829417", "-0.05624371649767457"},
        {3.7, "4.170651783796603", "1.4280723266653883"},
        {10.1, "454760.7514415857", "13.027526738633238"},
        {0.001, "999.4237724845954", "6.907178885383854"},
        {1e-21, "1.0000000000000001e+21", "48.35428695287496"},
        {-1e-21, "-1.0000000000000001e+21", "48.35428695287496"},
        {4.99, "23.64150202490422", "3.1630037279519767"},
        {5.0001, "24.003614981187308", "3.178204443221396"},
        {23.5, "5.361303587544413e+21", "50.03349410501915"},
        {24.0, "2.585201673888497e+22", "51.60667556776438"},
        {100.3, "3.711481867182676e+156", "360.51470572905816"},
        {139.9, "5.868674318263198e+238", "549.7848809007576"},
        {140.5, "1.1367323214599712e+240", "552.7485800803454"},
        {171.5, "9.483367566824801e+307", "709.1431630309282"},
        {-150.25, "-2.219713930949431e-263", "-604.7825011297857"},
        {-170.6, "-2.0829008361502995e-308", "-708.4624470872853"},
        {-199.9, "0.0", "-860.3828417143654"},
        {-200.5, "-0.0", "-864.7382878706798"},
        {-201.5, "0.0", "-870.0440772520664"},
        {1e-300, "9.999999999999999e+299", "690.7755278982137"},
        {7.0, "720.0", "6.579251212010102"},
        {30.0, "8.841761993739703e+30", "71.257038967168"},
    };
    for (const auto& [x, gamma, lgamma] : cases) {
        EXPECT_EQ(outcome(math_call("gamma", f(x))), gamma) << "gamma(" << float_repr(x) << ")";
        EXPECT_EQ(outcome(math_call("lgamma", f(x))), lgamma) << "lgamma(" << float_repr(x) << ")";
    }
}

TEST(MathGamma, PolesOverflowAndSpecialValues) {
    const struct {
        const char* name;
        PyValue x;
        std::string expected;
    } cases[] = {
        {"gamma", i(5), "24.0"},
        {"gamma", i(23), "1.1240007277776077e+21"},
        {"gamma", i(0), DOMAIN},
        {"gamma", f(-0.0), DOMAIN},
        {"gamma", i(-3), DOMAIN},
        {"gamma", f(-INF), DOMAIN},
        {"gamma", f(INF), "inf"},
        {"gamma", f(NaN), "nan"},
        {"gamma", i(172), "Overflow"},
        {"gamma", i(201), "Overflow"},
        {"gamma", f(5e-324), "Overflow"},
        {"lgamma", i(1), "0.0"},
        {"lgamma", i(2), "0.0"},
        {"lgamma", i(0), DOMAIN},
        {"lgamma", i(-4), DOMAIN},
        {"lgamma", f(-INF), "inf"},
        {"lgamma", f(INF), "inf"},
        {"lgamma", f(NaN), "nan"},
        {"lgamma", f(1e305), "7.01288453363184e+307"},
        {"lgamma", f(1e306), "Overflow"},
        {"lgamma", f(5e-324), "744.4400719213812"},
    };
    for (const auto& [name, x, expected] : cases)
        EXPECT_EQ(outcome(math_call(name, x)), expected) << name << "(" << repr_value(x) << ")";

    // Exact factorials, and the square root of pi at one half.
    EXPECT_EQ(*math_gamma(5.0), 24.0);
    EXPECT_NEAR(*math_gamma(0.5), std::sqrt(3.141592653589793), 1e-15);
    EXPECT_TRUE(std::isfinite(*math_gamma(171.5)));
    EXPECT_TRUE(std::signbit(*math_gamma(-200.5)));
}

TEST(MathGamma, SinpiIsExactAtIntegersAndHalves) {
    const struct {
        double x;
        double expected;
    } cases[] = {
        {0.0, 0.0},   {0.5, 1.0},  {1.0, 0.0},        {1.5, -1.0},  {2.0, 0.0},
        {-0.5, -1.0}, {-1.5, 1.0}, {1e15 + 0.5, 1.0}, {-3.0, -0.0},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(sinpi(x), expected) << float_repr(x);
        EXPECT_EQ(std::signbit(sinpi(x)), std::signbit(expected)) << float_repr(x);
    }
    EXPECT_NEAR(sinpi(0.25), std::sqrt(0.5), 4e-16);
    EXPECT_NEAR(sinpi(-1.75), std::sqrt(0.5), 4e-16);
}

TEST(MathGamma, LanczosSumAgreesAcrossItsTwoEvaluations) {
    // Horner in x below 5 and in 1/x from 5 up approximate the same function.
    EXPECT_NEAR(lanczos_sum(4.999999) / lanczos_sum(5.0), 1.0, 1e-6);
    EXPECT_GT(lanczos_sum(0.0), 0.0);
    EXPECT_TRUE(std::isfinite(lanczos_sum(1e300)));
}

}  // namespace
}  // namespace ov

// format(value, spec): the ".12g" rounding road, integers, floats, complex numbers and
// fractions under each presentation, padding and grouping, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/num/float_text.h"
#include "runtime/pyfmt/format_float.h"
#include "runtime/pyfmt/format_spec.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pympf/mpf.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

mpz_class ten_to(unsigned long n) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 10, n);
    return x;
}

// The text, or "Value: message", "Overflow", ... for an error.
std::string formatted(const PyValue& value, const std::string& spec) {
    const Expected<std::string, PyErr> r = format_value(value, spec);
    if (r) return *r;
    static const char* const KINDS[] = {"Value", "ZeroDivision", "Overflow",    "Type",
                                        "Key",   "Index",        "Unsupported", "Other"};
    std::string text = KINDS[static_cast<int>(r.error().kind)];
    if (!r.error().message.empty()) text += ": " + r.error().message;
    return text;
}

struct Case {
    PyValue value;
    std::string spec;
    std::string expected;
};

void expect_all(const std::vector<Case>& cases) {
    for (const auto& [value, spec, expected] : cases)
        EXPECT_EQ(formatted(value, spec), expected) << repr_value(value) << " with \"" << spec << "\"";
}

TEST(FormatValue, TwelveDigitRoundingRoad) {
    expect_all({
        {f(0.1 + 0.2), ".12g", "0.3"},
        {f(1234567.891234567), ".12g", "1234567.89123"},
        {f(1e-7), ".12g", "1e-07"},
        {f(123456789012345.0), ".12g", "1.23456789012e+14"},
        {f(-0.0), ".12g", "-0"},
        {f(NaN), ".12g", "nan"},
        {f(-INF), ".12g", "-inf"},
        {f(999999999999.5), ".12g", "1e+12"},
        {f(0.00012345678901234), ".12g", "0.000123456789012"},
        {f(2.0 / 3.0), ".12g", "0.666666666667"},
    });
    // The road must agree with the engine's own significant-digit text for any float.
    for (double x : {1.0 / 7.0, 6.02214076e23, -1.602176634e-19, 299792458.0, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(formatted(f(x), ".12g"), format_significant(x, 12)) << float_repr(x);
}

TEST(FormatValue, ShortGeneralForm) {
    expect_all({
        {f(-1.0), "g", "-1"},
        {f(0.5), "g", "0.5"},
        {f(8.0), "g", "8"},
        {f(0.01), "g", "0.01"},
        {f(15.0), "g", "15"},
        {f(0.0), "g", "0"},
        {f(10.0), "g", "10"},
        {f(100.0), "g", "100"},
        {f(6000.0), "g", "6000"},
        {f(100000.0), "g", "100000"},
        {f(1000000.0), "g", "1e+06"},
        {f(1234.5), "G", "1234.5"},
        {f(1e-5), "G", "1e-05"},
        {f(INF), "G", "inf"},
    });
}

TEST(FormatValue, EmptySpecificationGivesPlainText) {
    expect_all({
        {i(-42), "", "-42"},
        {f(1e16), "", "1e+16"},
        {f(1.5), "", "1.5"},
        {b(true), "", "True"},
        {b(false), "", "False"},
        {c(1.0, 2.0), "", "(1+2j)"},
        {frac(1, 3), "", "1/3"},
        {s("héllo"), "", "héllo"},
        {PyValue(), "", "None"},
        {list({i(1), s("a")}), "", "[1, 'a']"},
        {big("123456789012345678901234567890"), "", "123456789012345678901234567890"},
        {bigint_to_value(ten_to(4300)), "",
         "Value: Exceeds the limit (4300 digits) for integer string conversion; use "
         "sys.set_int_max_str_digits() to increase the limit"},
    });
}

TEST(FormatValue, IntegerPresentations) {
    expect_all({
        {i(1234567), ",", "1,234,567"},
        {i(1234567), "_", "1_234_567"},
        {i(-1234567), ",d", "-1,234,567"},
        {i(255), "#x", "0xff"},
        {i(255), "#X", "0XFF"},
        {i(255), "#b", "0b11111111"},
        {i(255), "#o", "0o377"},
        {i(255), "x", "ff"},
        {i(-255), "#x", "-0xff"},
        {i(1193046), "_x", "12_3456"},
        {i(255), "_b", "1111_1111"},
        {i(-42), "08d", "-0000042"},
        {i(42), "+d", "+42"},
        {i(42), " d", " 42"},
        {i(-42), " d", "-42"},
        {i(42), "*^7", "**42***"},
        {i(42), "=+5", "+  42"},
        {i(42), "<05", "42   "},
        {i(1234), "010,d", "000001,234"},
        {i(255), "#010x", "0x000000ff"},
        {i(42), "n", "42"},
        {i(0), "x", "0"},
        {i(0), "#b", "0b0"},
        {i(65), "c", "A"},
        {i(65), "3c", "A  "},
        {i(65), "+#c", "A"},
        {i(0xE9), ">3c", "  é"},
        {i(0x1F600), "c", "\U0001F600"},
        {i(0x10FFFF), "c", "\U0010FFFF"},
        {b(true), ">3", "  1"},
        {b(false), "d", "0"},
        {i(7), "é^5", "éé7éé"},
        {i(std::numeric_limits<std::int64_t>::min()), "", "-9223372036854775808"},
    });
}

TEST(FormatValue, IntegerRefusals) {
    const std::string limit =
        "Value: Exceeds the limit (4300 digits) for integer string conversion; use "
        "sys.set_int_max_str_digits() to increase the limit";
    expect_all({
        {i(5), ".2d", "Value: Precision not allowed in integer format specifier"},
        {i(5), ".2", "Value: Precision not allowed in integer format specifier"},
        {i(255), ",x", "Value: Cannot specify ',' with 'x'."},
        {i(255), ",b", "Value: Cannot specify ',' with 'b'."},
        {i(255), ",X", "Value: Cannot specify ',' with 'X'."},
        {i(-1), "c", "Value: %c arg not in range(0x110000)"},
        {i(0x110000), "c", "Value: %c arg not in range(0x110000)"},
        {i(0xD800), "c", "Value: %c arg not in range(0x110000)"},
        {i(0xDFFF), "c", "Value: %c arg not in range(0x110000)"},
        {bigint_to_value(ten_to(4300)), "d", limit},
        {bigint_to_value(ten_to(4300)), ",", limit},
        {bigint_to_value(ten_to(4300)), "+d", limit},
        {bigint_to_value(-ten_to(4300)), ">10", limit},
        {bigint_to_value(ten_to(5000)), "x", mpz_class(ten_to(5000)).get_str(16)},
    });
    // 10^4300 - 1 has exactly 4300 digits.
    const std::string nines(4300, '9');
    EXPECT_EQ(formatted(bigint_to_value(ten_to(4300) - 1), "d"), nines);
    EXPECT_EQ(formatted(bigint_to_value(ten_to(4300) - 1), "+"), "+" + nines);
    EXPECT_EQ(formatted(bigint_to_value(-(ten_to(4300) - 1)), "d"), "-" + nines);
}

TEST(FormatValue, BigIntegers) {
    expect_all({
        {big("12345678901234567890123"), ",", "12,345,678,901,234,567,890,123"},
        {big("-12345678901234567890123"), ",d", "-12,345,678,901,234,567,890,123"},
        {big("-12345678901234567890123"), "d", "-12345678901234567890123"},
        {big("12345678901234567890123"), "_", "12_345_678_901_234_567_890_123"},
        {big("18446744073709551616"), "#x", "0x10000000000000000"},
        {big("-18446744073709551616"), "30", "         -18446744073709551616"},
        {big("12345678901234567890123"), "e", "1.234568e+22"},
        {big("12345678901234567890123"), ".3g", "1.23e+22"},
        {bigint_to_value(ten_to(400)), "f", "Overflow"},
        {bigint_to_value(-ten_to(400)), "e", "Overflow"},
        {big("12345678901234567890123"), ".2d", "Value: Precision not allowed in integer format specifier"},
    });
}

TEST(FormatValue, IntegersUnderFloatPresentations) {
    expect_all({
        {i(5), "f", "5.000000"},
        {i(5), ".2%", "500.00%"},
        {i(5), "e", "5.000000e+00"},
        {i(5), "s", "5.0"},
        {i(5), "abc", "5.0"},
        {i(5), "g", "5"},
        {i(-5), "+.1f", "-5.0"},
        {i(1234567), ",.1f", "1,234,567.0"},
        {b(true), ".1f", "1.0"},
        {i(5), "3000000", "5"},  // a width past the bound makes the format invalid
    });
}

TEST(FormatValue, FloatPresentations) {
    expect_all({
        {f(1234.5678), ".2f", "1234.57"},
        {f(1234.5678), ",.2f", "1,234.57"},
        {f(1234.5678), "+.2f", "+1234.57"},
        {f(1234.5678), "10.2f", "   1234.57"},
        {f(1234.5678), "010.2f", "0001234.57"},
        {f(1234.5678), " .2f", " 1234.57"},
        {f(-1.5), "^9.1f", "  -1.5   "},
        {f(1.5), ">10", "       1.5"},
        {f(1.5), "+10", "      +1.5"},
        {f(-1.5), "010", "-0000001.5"},
        {f(1.5), "*<6", "1.5***"},
        {f(1234.5), ".2e", "1.23e+03"},
        {f(1.5), "E", "1.500000e+00"},
        {f(0.25), ".1%", "25.0%"},
        {f(123456.0), ",g", "123,456"},
        {f(1234.5), ",", "1,234.5"},
        {f(2.5), ".0f", "2"},
        {f(3.5), ".0f", "4"},
        {f(0.125), ".2f", "0.12"},
        {f(2.675), ".2f", "2.67"},
        {f(1.0), "n", "1.0"},
        {f(INF), "F", "inf"},
        {f(-INF), "f", "-inf"},
        {f(NaN), "+.2f", "+nan"},
        {f(INF), "+e", "+inf"},
        {f(NaN), "%", "nan%"},
        {f(-0.0), "z.1f", "-0.0"},
        {f(-0.0), ".2f", "-0.00"},
        {f(-0.0), "e", "-0.000000e+00"},
        {f(-3.14159), "-.2f", "-3.14"},
        {f(5e-7), "e", "5.000000e-07"},
        {f(1e100), ".1e", "1.0e+100"},
        {f(1e-300), ".0e", "1e-300"},
        {f(12345.678), ".0e", "1e+04"},
        {f(1234567.0), ",.2%", "123,456,700.00%"},
        {f(1234.5), "_.1f", "1_234.5"},
        {f(1e16), "+", "+1e+16"},
        {f(1.5), "abc", "1.5"},
        {f(1.5), "+x", "+1.5"},
        {f(1.5), ".+2f", "1.50"},
        {f(1.5), "#.3g", "1.5"},
    });
}

TEST(FormatValue, ComplexPartsEachFormatted) {
    expect_all({
        {c(1.0, 2.0), ".1f", "1.0+2.0j"},
        {c(1.0, -2.0), ".1f", "1.0-2.0j"},
        {c(0.5, 0.25), "g", "0.5+0.25j"},
        {c(NaN, INF), ".2f", "nan+infj"},
        {c(1.0, 2.0), ".99999999f", "Value: precision too big"},
    });
}

TEST(FormatValue, FractionsExactlyUnderFixedPoint) {
    mpq_class third_of_huge(ten_to(60), 3);
    expect_all({
        {frac(1, 3), ".5f", "0.33333"},
        {frac(5, 2), ".0f", "2"},
        {frac(7, 2), ".0f", "4"},
        {frac(1, 8), ".2f", "0.12"},
        {frac(3, 8), ".2f", "0.38"},
        {frac(-1, 3), ".2f", "-0.33"},
        {frac(-1, 1000), ".2f", "-0.00"},
        {frac(-5, 2), ".0f", "-2"},
        {frac(1, 3), ".+3f", "0.333"},
        {frac(2, 3), ".20f", "0.66666666666666666667"},
        {new_fraction_value(third_of_huge), ".1f", std::string(60, '3') + ".3"},
        {frac(1, 3), "g", "0.333333"},
        {new_fraction_value(mpq_class(ten_to(400), 3)), "g", "Overflow"},
        {frac(1, 3), ".2F", "0.33"},
        {frac(-1, 3), "8.2f", "   -0.33"},
        {frac(1, 3), ".70000f", "Value: precision too big"},
    });
}

TEST(FormatValue, OtherKindsAcceptOnlyTheEmptySpecification) {
    MpfNumber one(MPF_RESULT_BITS);
    mpfr_set_d(one.get(), 1.0, MPFR_RNDN);
    expect_all({
        {s("abc"), ">5", "Unsupported: format spec >5 for this value"},
        {new_mpf_value(one), ".3f", "Unsupported: format spec .3f for this value"},
        {PyValue(), "d", "Unsupported: format spec d for this value"},
        {list({}), "s", "Unsupported: format spec s for this value"},
        {tuple({i(1)}), " ", "Unsupported: format spec   for this value"},
    });
}

// Widths are bounded by the parser; precisions that would write an unbounded number of
// digits are refused rather than allocated.
TEST(FormatValue, UnboundedPrecisionsAreRefused) {
    const std::string refused = "Value: precision too big";
    expect_all({
        {f(1.5), ".65536f", refused},
        {f(1.5), ".99999999999e", refused},
        {f(1.5), ".4000000000g", refused},
        {f(1.5), ".100000000%", refused},
        {f(1.5), ".+100000000f", refused},
        {f(1.5), "20.100000000", refused},
        {i(5), ".100000000f", refused},
        {f(1.5), ".99999999999999999999999f", "1.500000"},  // no machine-word precision: the default
        {f(1.5), ".100000000x", "1.5"},                     // the precision is not used
        {f(1.5), "9999999999.2f", "1.500000"},              // the width invalidates the format; read leniently
    });
    const Expected<std::string, PyErr> widest = format_value(f(1e308), ".65535f");
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->size(), 309 + 1 + 65535);
    const Expected<std::string, PyErr> tiny = format_value(f(5e-324), ".65535e");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->substr(0, 10), "4.94065645");
    EXPECT_EQ(tiny->substr(tiny->size() - 5), "e-324");
    const Expected<std::string, PyErr> padded = format_value(i(1), "1048576");
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->size(), MAX_FORMAT_WIDTH);
}

// Significant digits ("g", no type) reach one further than digits after the point ("e", "f").
TEST(FormatValue, PrecisionBoundsDependOnTheType) {
    const std::string refused = "Value: precision too big";
    expect_all({
        {f(1.5), ".65535g", "1.5"},
        {f(1.5), ".65536g", "1.5"},
        {f(1.5), ".65536G", "1.5"},
        {f(1.5), ".65536", "1.5"},
        {f(1.5), ".65537g", refused},
        {f(1.5), ".65537", refused},
        {f(1.5), ".65536e", refused},
        {f(1.5), ".65537e", refused},
        {f(1.5), ".65536f", refused},
        {f(1.5), ".65537f", refused},
        {f(1.5), ".65536%", refused},
    });
    const Expected<std::string, PyErr> exponent = format_value(f(1.5), ".65535e");
    ASSERT_TRUE(exponent);
    EXPECT_EQ(exponent->size(), 2 + 65535 + 4);
    const Expected<std::string, PyErr> fixed = format_value(f(1.5), ".65535f");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->size(), 2 + 65535);
}

TEST(FormatSpec, ParsesEveryField) {
    const std::optional<FormatSpec> spec = parse_format_spec("é^+z#012,.3f");
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->fill, "é");
    EXPECT_EQ(spec->align, '^');
    EXPECT_EQ(spec->sign_option, '+');
    EXPECT_TRUE(spec->alternate);
    EXPECT_TRUE(spec->zero);
    EXPECT_EQ(spec->width, 12u);
    EXPECT_EQ(spec->grouping, ',');
    EXPECT_EQ(spec->precision, 3u);
    EXPECT_EQ(spec->presentation, "f");

    const std::optional<FormatSpec> zero = parse_format_spec("07");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->fill, "0");
    EXPECT_EQ(zero->align, '=');

    for (const char* invalid :
         {".", ".f", "fx", "1048577", "99999999999999999999999", ".99999999999999999999999f", "\xff<"})
        EXPECT_FALSE(parse_format_spec(invalid)) << invalid;
    for (const char* valid : {"", "<", "<<", "<<<", "1048576", "_", "z", "é", "=", "5é"})
        EXPECT_TRUE(parse_format_spec(valid)) << valid;
}

}  // namespace
}  // namespace ov

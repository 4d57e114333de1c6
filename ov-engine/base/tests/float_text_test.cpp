// Float texts: repr, significant-digit rounding and the float() reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"

namespace ov {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReprCase {
    double value;
    const char* text;
};

TEST(FloatRepr, MatchesPythonRepr) {
    const ReprCase cases[] = {
        {0.1, "0.1"},
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {-2.5, "-2.5"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-kInf, "-inf"},
        {kInf, "inf"},
        {0.001234, "0.001234"},
        {123.456, "123.456"},
        {2.0, "2.0"},
        {10.0, "10.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1.5e300, "1.5e+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(float_repr(c.value), c.text) << c.text;
}

struct SignificantCase {
    double value;
    unsigned digits;
    const char* text;
};

TEST(FormatSignificant, RoundsTheExactBinaryValue) {
    const SignificantCase cases[] = {
        {1234567.0, 6, "1.23457e+06"},
        {123456.0, 6, "123456"},
        {100.0, 6, "100"},
        {0.000123, 6, "0.000123"},
        {0.00001, 6, "1e-05"},
        {9.9999999, 6, "10"},
        {999999.5, 6, "1e+06"},
        {0.0, 6, "0"},
        {-0.0, 6, "-0"},
        {-0.5, 6, "-0.5"},
        {1.0625, 4, "1.062"},
        {1.0635, 4, "1.063"},
        {12345.0, 4, "1.234e+04"},
        {0.5, 4, "0.5"},
        {123.0, 0, "1e+02"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {2.675, 3, "2.67"},
        {0.1, 30, "0.100000000000000005551115123126"},
        {0.5, 20, "0.5"},
        {123456789.0, 20, "123456789"},
        {5e-324, 6, "4.94066e-324"},
        {1.5e-7, 4, "1.5e-07"},
        {1e100, 6, "1e+100"},
        {123.5, 6, "123.5"},
        {std::nan(""), 6, "nan"},
        {-kInf, 6, "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_significant(c.value, c.digits), c.text) << c.text;
}

TEST(FormatSignificant, HandlesTheLargestPrecision) {
    const std::string text = format_significant(0.1, 65536);
    EXPECT_EQ(text.substr(0, 20), "0.100000000000000005");
    EXPECT_LT(text.size(), 70u);  // trailing zeros of the exact expansion are dropped
}

TEST(ParseFloatText, ReadsFloatSyntax) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"1_000.5", 1000.5}, {"-INF", -kInf}, {"1e5", 100000.0}, {".5", 0.5},       {"  +1.5e3 ", 1500.0},
        {"Infinity", kInf},  {"5.", 5.0},     {"1e400", kInf},   {"-1e-400", -0.0}, {"\u00a01\u2003", 1.0},
    };
    for (const auto& c : accepted) {
        const auto value = parse_float_text(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << c.text;
    }
    EXPECT_TRUE(std::isnan(*parse_float_text("-nan")));

    for (const char* text : {"", "+", "1_", "_1", "1e", "e5", "0x10", "1.2.3", "1__0", "--1", ".", "1_.5", " "}) {
        EXPECT_FALSE(parse_float_text(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace ov

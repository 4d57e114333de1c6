// Unit texts: normalising, tokens, products, quotients, parentheses, powers and the error texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/units/unit.h"
#include "engine/units/unit_tokens.h"

namespace ov {
namespace {

// Bases left out of the list keep the exponent of a default Dimension, so an expected value names
// just the bases that matter.
Dimension dimension_of(std::initializer_list<std::pair<BaseDimension, Rational>> exponents) {
    Dimension dim;
    for (const auto& [base, exponent] : exponents) dim.exponents[base] = exponent;
    return dim;
}

// Reports a failed parse with its text and error, then returns a default Unit so the remaining
// checks of the test still run.
Unit parsed(const std::string& text) {
    const Expected<Unit, std::string> unit = parse_unit(text);
    EXPECT_TRUE(unit.has_value()) << text << ": " << (unit ? "" : unit.error());
    return unit ? *unit : Unit{};
}

// Gives "accepted" for a text that parses, so a wrongly accepted text shows up as a plain string
// mismatch.
std::string error_of(const std::string& text) {
    const Expected<Unit, std::string> unit = parse_unit(text);
    return unit ? "accepted" : unit.error();
}

TEST(ParseUnit, ProductsQuotientsAndPowers) {
    const Dimension acceleration = dimension_of({{LENGTH, {1, 1}}, {TIME, {-2, 1}}});
    EXPECT_EQ(parsed("m/s^2").dim, acceleration);
    EXPECT_EQ(parsed("m/s^2").factor, 1.0);
    // Quotients group from the left: (m/s)/s gives LENGTH 1 and TIME -2, while m/(s/s) would leave
    // just LENGTH 1.
    EXPECT_EQ(parsed("m/s/s").dim, acceleration);

    const Unit kmh = parsed("km/h");
    EXPECT_EQ(kmh.dim, dimension_of({{LENGTH, {1, 1}}, {TIME, {-1, 1}}}));
    // Factors are compared bit for bit, so the expected value is written as the same single
    // division; an equivalent such as 1/3.6 could round differently.
    EXPECT_EQ(kmh.factor, 1000.0 / 3600.0);

    const Dimension mass_area = dimension_of({{MASS, {1, 1}}, {LENGTH, {2, 1}}});
    for (const char* text : {"kg*m**2", "kg·m²", "kg⋅m^2"}) EXPECT_EQ(parsed(text).dim, mass_area) << text;

    const Dimension molar_heat =
        dimension_of({{MASS, {1, 1}}, {LENGTH, {2, 1}}, {TIME, {-2, 1}}, {TEMPERATURE, {-1, 1}}, {AMOUNT, {-1, 1}}});
    EXPECT_EQ(parsed("J/(mol*K)").dim, molar_heat);
    EXPECT_EQ(parsed("J/mol/K").dim, molar_heat);

    const Dimension torque = dimension_of({{MASS, {1, 1}}, {LENGTH, {2, 1}}, {TIME, {-2, 1}}});
    // "Nm" is one table symbol and the others are products; both routes must reach the same
    // dimension. Spaces are fine around an operator, but "N m" is refused in ErrorTexts.
    for (const char* text : {"N*m", "N·m", "Nm", " N * m "}) EXPECT_EQ(parsed(text).dim, torque) << text;

    EXPECT_EQ(parsed("m³").dim, dimension_of({{LENGTH, {3, 1}}}));
    EXPECT_EQ(parsed("s^−1").dim, dimension_of({{TIME, {-1, 1}}}));
    EXPECT_EQ(parsed("1/s").dim, dimension_of({{TIME, {-1, 1}}}));
    // N is kg·m·s^-2, so N*s is kg·m·s^-1. Dividing kg by it cancels MASS to zero, which must
    // equal an exponent that was never set.
    EXPECT_EQ(parsed("kg/(N*s)").dim, dimension_of({{TIME, {1, 1}}, {LENGTH, {-1, 1}}}));
}

TEST(ParseUnit, RationalPowers) {
    const Dimension root_length = dimension_of({{LENGTH, {1, 2}}});
    // All four spellings must reduce to 1/2, because the dimension stores exact rationals: 0.5 is
    // 5/10 and 2/4 divides by 2.
    for (const char* text : {"m^0.5", "m^(1/2)", "m^( 1 / 2 )", "m^(2/4)"}) {
        EXPECT_EQ(parsed(text).dim, root_length) << text;
    }
    EXPECT_EQ(parsed("m^-2").dim, dimension_of({{LENGTH, {-2, 1}}}));
    EXPECT_EQ(parsed("m^(-3)").dim, dimension_of({{LENGTH, {-3, 1}}}));
    EXPECT_EQ(parsed("m^2.5").dim, dimension_of({{LENGTH, {5, 2}}}));
    EXPECT_EQ(parsed("m^0").dim, Dimension{});
    // The factor is raised with the exponent as a double, while the dimension keeps the exact 1/3.
    EXPECT_EQ(parsed("km^(1/3)").factor, std::pow(1000.0, 1.0 / 3.0));
    EXPECT_EQ(parsed("(m/s)^2").dim, dimension_of({{LENGTH, {2, 1}}, {TIME, {-2, 1}}}));
    EXPECT_EQ(parsed("cm^2").factor, std::pow(1e-2, 2.0));
}

TEST(ParseUnit, DimensionlessAndAngles) {
    const Unit percent = parsed("%");
    EXPECT_EQ(percent.dim, Dimension{});
    EXPECT_EQ(percent.factor, 0.01);
    const Unit one = parsed("1");
    EXPECT_EQ(one.dim, Dimension{});
    EXPECT_EQ(one.factor, 1.0);

    const Unit rpm = parsed("rpm");
    // Angle is a base dimension here, so rpm is 2π/60 rad/s and not a plain frequency. That is
    // also why rad/s and Hz must differ below.
    EXPECT_EQ(rpm.dim, dimension_of({{TIME, {-1, 1}}, {ANGLE, {1, 1}}}));
    EXPECT_EQ(rpm.factor, 0.10471975511965977);
    EXPECT_NE(parsed("rad/s").dim, parsed("Hz").dim);
    EXPECT_EQ(parsed("rev/min").dim, rpm.dim);
}

// A unit text without a unit is "" or "1"; a parsed "%" or "rad" stays a unit to show.
TEST(IsDimensionless, NoUnitTextAndNoDimension) {
    // The text overload compares the text as given: " 1" is not trimmed and so counts as a unit.
    for (const std::string_view none : {"", "1"}) EXPECT_TRUE(is_dimensionless(none)) << none;
    for (const std::string_view unit : {"m", "%", "rad", "1/s", " 1"}) EXPECT_FALSE(is_dimensionless(unit)) << unit;
    // The dimension overload looks at exponents alone, so "%" passes here though its text does
    // not.
    EXPECT_TRUE(is_dimensionless(parsed("%").dim));
    EXPECT_FALSE(is_dimensionless(parsed("rad").dim));
    EXPECT_FALSE(is_dimensionless(parsed("m/m^2").dim));
}

TEST(ParseUnit, CelsiusKeepsItsOffsetOnlyAlone) {
    // Parentheses around a lone unit do not count as combining it, so the offset survives.
    const Unit celsius = parsed("(degC)");
    EXPECT_EQ(celsius.offset, 273.15);
    EXPECT_EQ(parsed(" °C ").offset, 273.15);
    for (const char* text : {"degC/s", "J/degC", "°C*°C", "(degC)*m"}) {
        EXPECT_EQ(error_of(text), "an offset unit cannot be combined with another unit") << text;
    }
    // Writing a power is enough to be refused, even the exponent 1.
    for (const char* text : {"degC^2", "°C²", "(degC)^1"}) {
        EXPECT_EQ(error_of(text), "an offset unit cannot be raised to a power") << text;
    }
    EXPECT_EQ(parsed("K").offset, 0.0);
    EXPECT_EQ(error_of("degF*s"), "an offset unit cannot be combined with another unit");
}

TEST(ParseUnit, FactorOutsideTheDoubleRangeIsNoUnit) {
    // Intermediate factors count too: km^103 is 1e309 and overflows although the whole quotient
    // would be 1000. fm^21 is 1e-315, which a double holds only as a subnormal, and that is
    // refused as well.
    for (const char* text : {"fm^25/m^24", "km^103/km^102", "Gm^40", "(fm^21)", "m/fm^21"}) {
        EXPECT_EQ(error_of(text), std::string("not a unit: ") + text) << text;
    }
    // 1e-300 is still a normal double, so this is just inside the range.
    EXPECT_EQ(parsed("fm^20").factor, std::pow(1e-15, 20.0));
}

TEST(ParseUnit, ErrorTexts) {
    // The placeholder is the caller's text before normalising and trimming.
    const char* not_units[] = {
        "10",   "1m",  "1.5", "1_m",  "N m",   "m2",   "m^ 2",  "m^2^3", "m^(0.5)", "m^(+1)",
        "m^(1", "m^",  "m^-", "m/s)", "m/",    "*m",   "m*",    ")",     "m^.5",    "kg m",
        "m.s",  "m-s", "m+s", "$",    "Ω·Ω ·", " m/ ", "m\xff", "\xc3",
    };
    // An exponent follows "^" directly and cannot be chained. A decimal needs a leading digit and
    // no parentheses, which is narrower than parse_rational, where ".5" is valid. The last two
    // texts are malformed UTF-8 and must come back byte for byte in the message.
    for (const char* text : not_units) {
        EXPECT_EQ(error_of(text), std::string("not a unit: ") + text) << text;
    }
    // A missing ")" has its own message, while a surplus one, as in "m/s)" above, is just not a
    // unit.
    EXPECT_EQ(error_of("(m/s"), "unbalanced parenthesis");
    EXPECT_EQ(error_of("((m)"), "unbalanced parenthesis");
    EXPECT_EQ(error_of("xyz"), "unknown unit: xyz");
    // The message names the unknown word alone, not the whole text.
    EXPECT_EQ(error_of("m/Ft"), "unknown unit: Ft");
    EXPECT_EQ(error_of("kg*m^2/mkg"), "unknown unit: mkg");
}

TEST(ParseUnit, LengthLimitCountsCharactersAfterTrimming) {
    EXPECT_EQ(error_of(""), "empty or oversized unit");
    EXPECT_EQ(error_of("   "), "empty or oversized unit");
    EXPECT_EQ(error_of("\u3000"), "empty or oversized unit");

    // 1 + 29 * 2 + 1 = 60 characters. The closing "ms" reads as milliseconds, so the text is valid
    // right at the limit, and the spaces around it are not counted.
    std::string sixty = "m";
    for (int i = 0; i < 29; ++i) sixty += "*m";
    sixty += "s";  // m*m*...*ms
    ASSERT_EQ(sixty.size(), 60u);
    EXPECT_TRUE(parse_unit("  " + sixty + "  ").has_value());
    // "msm" would also be an unknown unit; the length error shows that the limit is tested first.
    EXPECT_EQ(error_of(sixty + "m"), "empty or oversized unit");

    // Ω is two bytes but one character.
    std::string ohms = "kΩ";
    // 2 + 29 * 2 = 60 characters, but 90 bytes, so a byte count would refuse this text.
    for (int i = 0; i < 29; ++i) ohms += "*Ω";
    EXPECT_TRUE(parse_unit(ohms).has_value());
    EXPECT_EQ(error_of(ohms + "*"), "empty or oversized unit");

    // The count is taken after "²" became "^2": 31 characters given, 61 counted.
    std::string squares = "m";
    for (int i = 0; i < 30; ++i) squares += "²";
    EXPECT_EQ(error_of(squares), "empty or oversized unit");
    // Drops one two-byte "²". The 59 characters left pass the limit, and the chained powers are
    // then what fails.
    squares.resize(squares.size() - 2);
    EXPECT_EQ(error_of(squares), "not a unit: " + squares);
}

TEST(ParseUnit, ExponentOverflowIsNotAUnit) {
    const char* overflowing[] = {
        "m^99999999999999999999",
        "m^(1/99999999999999999999)",
        "m^9223372036854775807*m",
        "m^(-9223372036854775808)/m",
        "(m^(1/3037000500)*s)^(1/3037000500)",
        "m^(1/4294967296)*m^(1/4294967297)*m^(1/4294967298)",
    };
    // Each text fails in a different step: reading the number, adding or subtracting exponents at
    // the 64-bit ends, multiplying denominators (3037000500 squared is just above 2^63 - 1), or
    // finding a common denominator for 1/2^32 and 1/(2^32 + 1).
    for (const char* text : overflowing) {
        EXPECT_EQ(error_of(text), std::string("not a unit: ") + text) << text;
    }
    // The largest exponent is accepted because the metre's factor is 1.0, which stays 1.0 under
    // any power.
    EXPECT_EQ(parsed("m^9223372036854775807").dim.exponents[LENGTH], (Rational{9223372036854775807, 1}));
}

TEST(NormaliseUnitText, ReplacesTheTypographicCharacters) {
    EXPECT_EQ(normalise_unit_text(U'²'), "^2");
    EXPECT_EQ(normalise_unit_text(U'³'), "^3");
    EXPECT_EQ(normalise_unit_text(U'·'), "*");
    EXPECT_EQ(normalise_unit_text(U'⋅'), "*");
    EXPECT_EQ(normalise_unit_text(U'−'), "-");
    EXPECT_EQ(normalise_unit_text(U'µ'), "µ");
    EXPECT_EQ(normalise_unit_text(U'm'), "m");
    // 0x110000 is one past the last Unicode code point, so it becomes the replacement character.
    EXPECT_EQ(normalise_unit_text(char32_t{0x110000}), "\uFFFD");
}

}  // namespace
}  // namespace ov

// The unit table, the SI prefixes, the special names and the order in which a word is tried.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/units/unit.h"

namespace ov {
namespace {

using IntegerExponents = std::array<int64_t, DIMENSION_COUNT>;

// Copies by position, so the order of the columns below must match the order of BaseDimension.
// Zeros become 0/1, which must equal the exponent of a base that the parser never touched.
Dimension integer_dimension(const IntegerExponents& exponents) {
    Dimension dim;
    for (size_t i = 0; i < DIMENSION_COUNT; ++i) dim.exponents[i] = Rational{exponents[i], 1};
    return dim;
}

//                                 M   L   T   I   Θ   N   J  angle
constexpr IntegerExponents NONE{0, 0, 0, 0, 0, 0, 0, 0};
// The trailing underscore keeps these arrays apart from enumerators such as MASS and LENGTH.
constexpr IntegerExponents MASS_{1, 0, 0, 0, 0, 0, 0, 0};
constexpr IntegerExponents LENGTH_{0, 1, 0, 0, 0, 0, 0, 0};
constexpr IntegerExponents TIME_{0, 0, 1, 0, 0, 0, 0, 0};
constexpr IntegerExponents TEMP_{0, 0, 0, 0, 1, 0, 0, 0};
constexpr IntegerExponents ANGLE_{0, 0, 0, 0, 0, 0, 0, 1};
// Force times length: {1, 1, -2} plus one more L gives {1, 2, -2}. Power takes off one more T.
constexpr IntegerExponents ENERGY_{1, 2, -2, 0, 0, 0, 0, 0};
constexpr IntegerExponents POWER_{1, 2, -3, 0, 0, 0, 0, 0};
constexpr IntegerExponents PRESS_{1, -1, -2, 0, 0, 0, 0, 0};
constexpr IntegerExponents FORCE_{1, 1, -2, 0, 0, 0, 0, 0};
constexpr IntegerExponents SPEED_{0, 1, -1, 0, 0, 0, 0, 0};
constexpr IntegerExponents OHM_{1, 2, -3, -2, 0, 0, 0, 0};
constexpr IntegerExponents MHO_{-1, -2, 3, 2, 0, 0, 0, 0};

// One expected row of the unit table. The first two tests walk the same rows, so a new row is
// checked both alone and with a "k" in front.
struct TableCase {
    const char* symbol;
    IntegerExponents exponents;
    // Scale to the SI base unit, compared exactly; the gram is 0.001 because the base of mass is
    // the kilogram.
    double factor;
    bool prefixable;
};

// Some rows look like a prefix plus a unit but are symbols of their own: "kg", "hPa", "nmi" and
// "kt". They are not prefixable, so a second prefix such as in "kkg" is refused.
const TableCase TABLE[] = {
    {"%", NONE, 0.01, false},
    {"A", {0, 0, 0, 1, 0, 0, 0, 0}, 1.0, true},
    {"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1.0, true},
    {"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1.0, true},
    {"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1.0, true},
    {"J", ENERGY_, 1.0, true},
    {"K", TEMP_, 1.0, true},
    {"L", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"N", FORCE_, 1.0, true},
    {"S", MHO_, 1.0, true},
    {"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1.0, true},
    {"W", POWER_, 1.0, true},
    {"g", MASS_, 0.001, true},
    {"h", TIME_, 3600.0, false},
    {"m", LENGTH_, 1.0, true},
    {"s", TIME_, 1.0, true},
    {"t", MASS_, 1000.0, false},
    {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1.0, true},
    {"Nm", ENERGY_, 1.0, false},
    {"Pa", PRESS_, 1.0, true},
    {"VA", POWER_, 1.0, true},
    {"Wb", {1, 2, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"Wh", ENERGY_, 3600.0, true},
    {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1.0, false},
    {"eV", ENERGY_, 1.602176634e-19, true},
    {"ft", LENGTH_, 0.3048, false},
    {"hp", POWER_, 745.6998715822702, false},
    {"hr", TIME_, 3600.0, false},
    {"kg", MASS_, 1.0, false},
    {"mi", LENGTH_, 1609.344, false},
    {"yd", LENGTH_, 0.9144, false},
    {"yr", TIME_, 31557600.0, false},
    {"Ω", OHM_, 1.0, true},
    {"Cal", ENERGY_, 4184.0, false},
    {"VAr", POWER_, 1.0, true},
    {"atm", PRESS_, 101325.0, false},
    {"bar", PRESS_, 100000.0, true},
    {"cal", ENERGY_, 4.184, true},
    {"day", TIME_, 86400.0, false},
    {"mho", MHO_, 1.0, false},
    {"min", TIME_, 60.0, false},
    {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1.0, true},
    {"mph", SPEED_, 0.44704, false},
    {"ohm", OHM_, 1.0, true},
    {"rad", ANGLE_, 1.0, true},
    {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, false},
    {"var", POWER_, 1.0, true},
    {"mmHg", PRESS_, 133.322387415, false},
    {"kt", SPEED_, 0.5144444444444445, false},
    {"nmi", LENGTH_, 1852.0, false},
    {"lbf", FORCE_, 4.4482216152605, false},
    {"lb", MASS_, 0.45359237, false},
    {"psi", PRESS_, 6894.757293168361, false},
    {"psia", PRESS_, 6894.757293168361, false},
    {"in", LENGTH_, 0.0254, false},
    {"fpm", SPEED_, 0.00508, false},
    {"inHg", PRESS_, 3386.388640341, false},
    {"hPa", PRESS_, 100.0, false},
    {"slug", MASS_, 14.593902937206364, false},
};

TEST(UnitTable, EverySymbolHasItsDimensionAndFactor) {
    for (const TableCase& c : TABLE) {
        const Expected<Unit, std::string> unit = parse_unit(c.symbol);
        // Stops the test at a failed parse, because the checks below read the unit.
        ASSERT_TRUE(unit.has_value()) << c.symbol << ": " << unit.error();
        EXPECT_EQ(unit->dim, integer_dimension(c.exponents)) << c.symbol;
        EXPECT_EQ(unit->factor, c.factor) << c.symbol;
        EXPECT_EQ(unit->offset, 0.0) << c.symbol;
    }
}

TEST(UnitTable, OnlyPrefixableSymbolsTakeAPrefix) {
    for (const TableCase& c : TABLE) {
        const std::string symbol = c.symbol;
        // "%" is a token of its own, and "kt" and "kg" are table symbols themselves.
        if (symbol == "%" || symbol == "t" || symbol == "g") continue;
        // One prefix stands for all here; EveryPrefixScalesTheMetre covers the others.
        const std::string prefixed = "k" + symbol;
        const Expected<Unit, std::string> unit = parse_unit(prefixed);
        if (c.prefixable) {
            ASSERT_TRUE(unit.has_value()) << prefixed << ": " << unit.error();
            EXPECT_EQ(unit->dim, integer_dimension(c.exponents)) << prefixed;
            // Written as table factor times prefix, the form that has to match bit for bit: kWh is
            // 3600.0 * 1e3.
            EXPECT_EQ(unit->factor, c.factor * 1e3) << prefixed;
        } else {
            ASSERT_FALSE(unit.has_value()) << prefixed;
            // The error names the whole word with its prefix: "kmin" is reported, not "min".
            EXPECT_EQ(unit.error(), "unknown unit: " + prefixed);
        }
    }
}

// The metre has factor 1.0, so the result is the prefix value itself. Micro has three spellings:
// the letter u, the micro sign and the Greek mu, which look alike but are different code points.
TEST(UnitTable, EveryPrefixScalesTheMetre) {
    const std::pair<const char*, double> prefixes[] = {
        {"G", 1e9},  {"M", 1e6},  {"k", 1e3},  {"c", 1e-2},  {"m", 1e-3},  {"u", 1e-6},
        {"µ", 1e-6}, {"μ", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15},
    };
    for (const auto& [prefix, factor] : prefixes) {
        const std::string text = std::string(prefix) + "m";
        const Expected<Unit, std::string> unit = parse_unit(text);
        ASSERT_TRUE(unit.has_value()) << text;
        EXPECT_EQ(unit->dim, integer_dimension(LENGTH_)) << text;
        EXPECT_EQ(unit->factor, factor) << text;
    }
    // Prefixes are case-sensitive, so "Km" fails where "km" parses. "hm" fails although "hPa" is a
    // unit, since that one comes from its own table row.
    for (const char* not_a_prefix : {"dm", "hm", "Pm", "Km", "xm"}) {
        EXPECT_EQ(parse_unit(not_a_prefix).error(), std::string("unknown unit: ") + not_a_prefix);
    }
}

TEST(UnitTable, SpecialNames) {
    // A bare degree is an angle, π/180 rad, while the same start followed by C or F is a
    // temperature, so the longer names must be told apart from it.
    for (const char* degree : {"°", "deg"}) {
        const Unit unit = *parse_unit(degree);
        EXPECT_EQ(unit.dim, integer_dimension(ANGLE_)) << degree;
        EXPECT_EQ(unit.factor, 0.017453292519943295) << degree;
    }
    const Unit revolution = *parse_unit("rev");
    EXPECT_EQ(revolution.dim, integer_dimension(ANGLE_));
    // One turn is 2π rad.
    EXPECT_EQ(revolution.factor, 6.283185307179586);
    for (const char* celsius : {"°C", "degC"}) {
        const Unit unit = *parse_unit(celsius);
        EXPECT_EQ(unit.dim, integer_dimension(TEMP_)) << celsius;
        EXPECT_EQ(unit.factor, 1.0) << celsius;
        // The offset is added after scaling: kelvin = value * factor + offset, so 0 °C is 273.15
        // K.
        EXPECT_EQ(unit.offset, 273.15) << celsius;
    }
    for (const char* fahrenheit : {"°F", "degF"}) {
        const Unit unit = *parse_unit(fahrenheit);
        EXPECT_EQ(unit.dim, integer_dimension(TEMP_)) << fahrenheit;
        // 59 °F is 15 °C, or 288.15 K. The Fahrenheit factor of 5/9 has no exact double, hence the
        // comparison with a small tolerance.
        EXPECT_DOUBLE_EQ(59.0 * unit.factor + unit.offset, 288.15) << fahrenheit;
        // Both scales meet at -40, so this checks the Fahrenheit offset against the Celsius one:
        // 233.15 K either way.
        EXPECT_DOUBLE_EQ(-40.0 * unit.factor + unit.offset, parse_unit("°C")->offset - 40.0) << fahrenheit;
    }
}

// Like TableCase, but for whole words, which may already carry a prefix.
struct TrialCase {
    const char* text;
    IntegerExponents exponents;
    double factor;
};

// A word is looked up whole first and split into prefix and symbol only if that fails. So "kt" is
// 0.514 m/s, where a split would give 1e6 kg.
TEST(UnitTable, OrderOfTrial) {
    const TrialCase accepted[] = {
        {"min", TIME_, 60.0},  // the table before any prefix
        {"mm", LENGTH_, 1e-3},
        {"kg", MASS_, 1.0},
        {"mg", MASS_, 0.001 * 1e-3},
        {"µg", MASS_, 0.001 * 1e-6},
        {"kt", SPEED_, 0.5144444444444445},  // the knot, not a kilotonne
        {"hPa", PRESS_, 100.0},
        {"lb", MASS_, 0.45359237},
        {"nmi", LENGTH_, 1852.0},  // not nano-miles
        {"kWh", ENERGY_, 3600.0 * 1e3},
        {"kPa", PRESS_, 1e3},
        {"MPa", PRESS_, 1e6},
        {"kN", FORCE_, 1e3},
        {"mL", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001 * 1e-3},
        {"kΩ", OHM_, 1e3},
        {"mrad", ANGLE_, 1e-3},
        {"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1.0},
    };
    for (const TrialCase& c : accepted) {
        const Expected<Unit, std::string> unit = parse_unit(c.text);
        ASSERT_TRUE(unit.has_value()) << c.text << ": " << unit.error();
        EXPECT_EQ(unit->dim, integer_dimension(c.exponents)) << c.text;
        // Products such as 0.001 * 1e-3 are left unsimplified in the cases, because 1e-6 may
        // differ in the last bit and this comparison is exact.
        EXPECT_EQ(unit->factor, c.factor) << c.text;
    }
    // "t", "ft" and the new aviation symbols take no prefix; "d" and "h" are no prefixes.
    for (const char* unknown : {"mkg", "Mt", "dPa", "dm", "klb", "kkt", "mpsi", "xyz", "Kt", "HPA"}) {
        EXPECT_EQ(parse_unit(unknown).error(), std::string("unknown unit: ") + unknown);
    }
}

}  // namespace
}  // namespace ov

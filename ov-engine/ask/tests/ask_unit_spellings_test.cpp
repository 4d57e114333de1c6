// Unit spellings as people type them after a number, grouped by the kind of quantity: each
// reads as the unit written beside it in the engine's own notation, over the tokens it spans.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/unit_run.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

struct SpellingCase {
    std::string_view typed;  // a number, its unit, then what follows
    std::string_view means;  // the same unit in the engine's notation
    size_t count;            // tokens the unit spans after the number
};

void expect_spellings(std::span<const SpellingCase> cases) {
    for (const SpellingCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(c.typed), 0);
        ASSERT_TRUE(run.has_value());
        const Unit meant = *parse_unit(c.means);
        EXPECT_EQ(run->unit.dim, meant.dim);
        EXPECT_NEAR(run->unit.factor, meant.factor, 1e-9 * meant.factor);
        EXPECT_EQ(run->unit.offset, meant.offset);
        EXPECT_EQ(run->count, c.count);
    }
}

TEST(AskUnitSpellings, Pressures) {
    const SpellingCase cases[] = {
        {"10 psi", "lbf/in^2", 1},
        {"10 psia", "lbf/in^2", 1},
        {"10 lbf/in² x", "lbf/in^2", 3},
        {"9 psf", "lbf/ft^2", 1},
        {"20 inHg", "inHg", 1},
        {"20 in Hg", "inHg", 2},
        {"20 in. Hg", "inHg", 3},
        {"20 inches Hg", "inHg", 2},
        {"20 inches of mercury", "inHg", 3},
        {"700 hPa", "hPa", 1},
        {"700 hectopascals", "hPa", 1},
        {"700 mbar", "hPa", 1},
        {"700 mb", "hPa", 1},
        {"700 millibars", "hPa", 1},
        {"0.7 atm", "atm", 1},
        {"0.7 atmospheres", "atm", 1},
        {"0.7 bar", "bar", 1},
        {"0.7 bars", "bar", 1},
        {"70 kPa", "kPa", 1},
        {"0.07 MPa", "MPa", 1},
        {"7 megapascals", "MPa", 1},
        {"70kpa", "kPa", 1},
        {"7mpa", "MPa", 1},
        {"20.58 inhg", "inHg", 1},
        {"500 torr", "Torr", 1},
        {"500 Torr", "Torr", 1},
        {"500 mmHg", "mmHg", 1},
        {"500 mm Hg", "mmHg", 2},
        {"10 pounds per square inch", "lb/in^2", 4},
    };
    expect_spellings(cases);
}

TEST(AskUnitSpellings, Speeds) {
    const SpellingCase cases[] = {
        {"250 kt", "kt", 1},
        {"250 kts", "kt", 1},
        {"250 knots", "kt", 1},
        {"250 KT", "kt", 1},
        {"250 mph", "mph", 1},
        {"250 MPH", "mph", 1},
        {"400 ft/s", "ft/s", 3},
        {"400 fps", "ft/s", 1},
        {"400 ft/sec", "ft/s", 3},
        {"400 km/h", "km/h", 3},
        {"400 kph", "km/h", 1},
        {"400 kmh", "km/h", 1},
        {"400 kmph", "km/h", 1},
        {"120 m/s", "m/s", 3},
        {"120 mps", "m/s", 1},
        {"400 feet per second", "ft/s", 3},
        {"250 miles per hour", "mi/h", 3},
    };
    expect_spellings(cases);
}

TEST(AskUnitSpellings, LengthsAndAltitudes) {
    const SpellingCase cases[] = {
        {"10000 ft", "ft", 1},  {"10000 feet", "ft", 1},          {"10000 FT", "ft", 1},
        {"3 km", "km", 1},      {"3000 metres", "m", 1},          {"2 mi", "mi", 1},
        {"2 sm", "mi", 1},      {"2 statute miles", "mi", 2},     {"1.5 nmi", "nmi", 1},
        {"1.5 NMI", "nmi", 1},  {"1.5 nautical miles", "nmi", 2}, {"1000 yards", "yd", 1},
        {"30 inches", "in", 1},
    };
    expect_spellings(cases);
}

// A prime right after the digits is the foot's symbol, as pilots write an elevation.
TEST(AskUnitSpellings, APrimeAfterTheDigitsIsFeet) {
    const SpellingCase cases[] = {{"5900' x", "ft", 1}, {"5900′, x", "ft", 1}, {"5900’ x", "ft", 1}};
    expect_spellings(cases);
}

TEST(AskUnitSpellings, MassesAndForces) {
    const SpellingCase cases[] = {
        {"100 kg", "kg", 1},
        {"100 kilos", "kg", 1},
        {"1 kilo x", "kg", 1},
        {"100 kgs", "kg", 1},
        {"100 lbm", "lb", 1},
        {"100 lbs", "lb", 1},
        {"100 slugs", "slug", 1},
        {"0.1 t", "t", 1},
        {"0.1 tonnes", "t", 1},
        {"0.1 metric tons", "t", 2},
        {"20 tons", "t", 1},
        {"20 ton", "t", 1},
        {"100000 grams", "g", 1},
        {"10 kN", "kN", 1},
        {"10 kilonewtons", "kN", 1},
        {"2000 lbf", "lbf", 1},
        {"2000 pounds force", "lbf", 2},
        {"2000 pound-force", "lbf", 1},
        {"1000 kgf", "kgf", 1},
        {"1000 kilograms-force", "kgf", 1},
    };
    expect_spellings(cases);
}

TEST(AskUnitSpellings, Temperatures) {
    const SpellingCase cases[] = {
        {"30 °C", "degC", 2},
        {"30 degC", "degC", 1},
        {"30 deg C", "degC", 2},
        {"30 degrees C", "degC", 2},
        {"30 degrees Celsius", "degC", 2},
        {"30 celsius", "degC", 1},
        {"30 ° C", "degC", 2},
        {"86 °F", "degF", 2},
        {"86 deg F", "degF", 2},
        {"86 degrees Fahrenheit", "degF", 2},
        {"300 K", "K", 1},
        {"300 kelvin", "K", 1},
        {"300 kelvins", "K", 1},
        {"540 °R", "degR", 2},
        {"540 degR", "degR", 1},
        {"540 deg R", "degR", 2},
        {"540 Rankine", "degR", 1},
        {"540 degrees Rankine", "degR", 2},
        // A scale's letter typed in lower case against the number, as in a quick message.
        {"20c", "degC", 1},
        {"-56c", "degC", 1},
        {"86f", "degF", 1},
        {"3200k", "K", 1},
    };
    expect_spellings(cases);
}

TEST(AskUnitSpellings, DensitiesAreasAnglesAndTimes) {
    const SpellingCase cases[] = {
        {"1.225 kg/m^3", "kg/m^3", 5},
        {"1.225 kg/m³", "kg/m^3", 3},
        {"1.225 kg/m3", "kg/m^3", 3},
        {"0.0024 slug/ft³", "slug/ft^3", 3},
        {"0.0024 slugs/ft3", "slug/ft^3", 3},
        {"0.08 lb/ft³", "lb/ft^3", 3},
        {"0.001 g/cm³", "g/cm^3", 3},
        {"20 m²", "m^2", 1},
        {"20 m2", "m^2", 1},
        {"20 sq m", "m^2", 2},
        {"20 sq. m", "m^2", 3},
        {"20 sqm", "m^2", 1},
        {"200 sq ft", "ft^2", 2},
        {"200 sq. ft", "ft^2", 3},
        {"200 sq.ft", "ft^2", 3},
        {"200 sqft", "ft^2", 1},
        {"200 square feet", "ft^2", 2},
        {"200 SQ FT", "ft^2", 2},
        {"10 square centimetres", "cm^2", 2},
        {"5 square millimeter", "mm^2", 2},
        {"31 in²", "in^2", 1},
        {"31 sq in", "in^2", 2},
        {"45 deg", "deg", 1},
        {"45 °", "deg", 1},
        {"45 degs", "deg", 1},
        {"45º", "deg", 1},
        {"1 rad", "rad", 1},
        {"5400 secs", "s", 1},
        {"90 mins", "min", 1},
        {"1.5 hrs", "h", 1},

        {"2 days", "day", 1},
        {"8 years", "yr", 1},
        {"1 year", "yr", 1},
        {"5 yrs", "yr", 1},
        {"9.81 m/s²", "m/s^2", 3},
        {"32.2 ft/sec²", "ft/s^2", 3},
        {"32.2 ft/sec2", "ft/s^2", 3},
    };
    expect_spellings(cases);
}

// Compound units written with spaces, dots, hyphens, "per" and parentheses.
TEST(AskUnitSpellings, CompoundUnits) {
    const SpellingCase cases[] = {
        {"0.6 lb/lbf/h", "lb/lbf/h", 5},
        {"0.6 lb/(lbf·h)", "lb/lbf/h", 7},
        {"0.6 lb/(lbf h)", "lb/lbf/h", 6},
        {"0.6 lbm/(lbf hr)", "lb/lbf/h", 6},
        {"0.6 lb/lbf-hr", "lb/lbf/h", 3},
        {"0.6 lb/lbf.h", "lb/lbf/h", 5},
        {"0.6 lb/lbf·h", "lb/lbf/h", 5},
        {"0.6 1/h", "1/h", 3},
        {"2e-5 kg/(N·s)", "kg/N/s", 7},
        {"2e-5 kg/N-s", "kg/N/s", 3},
        {"2e-5 kg/Ns", "kg/N/s", 3},
        {"2e-5 kg/kNh", "kg/kN/h", 3},
        {"20 mg/(N s)", "mg/N/s", 6},
        {"20 g/(kN·s)", "g/kN/s", 7},
        {"0.45 lb/(hp h)", "lb/hp/h", 6},
        {"0.45 lb/bhp-hr", "lb/hp/h", 3},
        {"0.45 lb/hp.hr", "lb/hp/h", 5},
        {"0.45 lb/shp/hr", "lb/hp/h", 5},
        {"0.45 lb per hp per hour", "lb/hp/h", 5},
        {"0.3 kg per kilowatt hour", "kg/kW/h", 4},
        {"0.25 kg per kW hour, CL 1", "kg/kW/h", 4},
        {"2e-5 kg per newton second", "kg/N/s", 4},
        {"0.5 lb per hp per hour per", "lb/hp/h", 5},
        {"0.5 kilo of propellant per second", "kg/s", 5},
        {"150 m of altitude per minute", "m/min", 5},
        {"270 g/kWh", "g/kW/h", 3},
        {"270 g/kW-h", "g/kW/h", 3},
        {"0.27 kg/(kW h)", "kg/kW/h", 6},
        {"160 bhp", "hp", 1},
        {"160 shp", "hp", 1},
        {"160 HP", "hp", 1},
        {"160 brake horsepower", "hp", 2},
        {"120 KW", "kW", 1},
        {"287 J/(kg K)", "J/kg/K", 6},
        {"287 J/kgK", "J/kg/K", 3},
        {"287 J/kg-K", "J/kg/K", 3},
        {"287 J/(kg·K)", "J/kg/K", 7},
        {"0.287 kJ/kg-K", "kJ/kg/K", 3},
        {"1716 ft·lbf/(slug·°R)", "ft*lbf/slug/degR", 10},
        {"1716 ft-lbf/slug-degR", "ft*lbf/slug/degR", 3},
        {"100 kg/s", "kg/s", 3},
        {"220 lbm/sec", "lb/s", 3},
        {"7 slugs/s", "slug/s", 3},
        {"13200 lb/min", "lb/min", 3},
        {"22 lb/lbmol", "g/mol", 3},
        // Units said in words: a mole, a joule.
        {"22 grams per mole", "g/mol", 3},
        {"287 joules per kilogram kelvin", "J/kg/K", 4},
        {"0.287 kilojoules per kilogram kelvin x", "kJ/kg/K", 4},
        {"120 megajoules", "MJ", 1},
        // Unit words set apart by spaces, one of them raised to a power, are a product, as in print.
        {"1.225 kg m^-3 at", "kg/m^3", 5},
        {"1.225 kg m-3 at", "kg/m^3", 4},
        {"1.225 kg m⁻³ at", "kg/m^3", 5},
        {"1.225 kg·m⁻³", "kg/m^3", 6},
        {"1.225 kg.m-3", "kg/m^3", 5},
        {"50 m s^-1 D", "m/s", 5},
        {"50 m s-1", "m/s", 4},
        {"9.81 m s^-2", "m/s^2", 5},
        {"2e4 N m^-2", "N/m^2", 5},
        {"287 J kg^-1 K^-1", "J/kg/K", 9},
        {"287 J kg-1 K-1", "J/kg/K", 7},
        {"2e-5 kg N^-1 s^-1", "kg/N/s", 9},
        {"1e-5 m^2 s^-1", "m^2/s", 7},
        {"21 g mol^-1", "g/mol", 5},
    };
    expect_spellings(cases);
}

// Spellings that name another unit, or no unit, are read that way only: one reading each.
TEST(AskUnitSpellings, CollidingSpellingsKeepOneReading) {
    EXPECT_EQ(read_unit_after_number(tokenize("10 kN"), 0)->unit.dim, parse_unit("N")->dim);
    EXPECT_EQ(read_unit_after_number(tokenize("1 MW"), 0)->unit.factor, 1e6);
    EXPECT_EQ(read_unit_after_number(tokenize("3 mm"), 0)->unit.factor, 1e-3);
    // A bare "R" names a quantity's symbol as often as the Rankine degree: it is no unit alone.
    EXPECT_FALSE(read_unit_after_number(tokenize("1.4 R 287"), 0).has_value());
    EXPECT_FALSE(read_unit_after_number(tokenize("545 R"), 0).has_value());
    // "in" alone is the preposition; "nm" is a nanometre to the engine, not a nautical mile.
    EXPECT_FALSE(read_unit_after_number(tokenize("2 in a row"), 0).has_value());
    EXPECT_EQ(read_unit_after_number(tokenize("5 nm"), 0)->unit.factor, 1e-9);
    // "d" is no day: it stands for a diameter as often.
    EXPECT_FALSE(read_unit_after_number(tokenize("2 d"), 0).has_value());
    // A scale's letter is a unit only against its number: spaced, it labels what follows.
    EXPECT_FALSE(read_unit_after_number(tokenize("0.08 c 2000"), 0).has_value());
    // A word touching the "=" after it labels the next value: no ampere, no metre; a value
    // restated in a unit of the same quantity, or a "=" apart, leaves the unit as written.
    EXPECT_FALSE(read_unit_after_number(tokenize("1.5 A=3 m^2"), 0).has_value());
    EXPECT_FALSE(read_unit_after_number(tokenize("0.25 m=4 kg"), 0).has_value());
    EXPECT_EQ(read_unit_after_number(tokenize("2 h=7200 s"), 0)->unit.dim, parse_unit("s")->dim);
    EXPECT_EQ(read_unit_after_number(tokenize("2 h = 7200 m"), 0)->unit.dim, parse_unit("s")->dim);
    EXPECT_EQ(read_unit_after_number(tokenize("1.5 A, B=3"), 0)->unit.dim, parse_unit("A")->dim);
}

// "lb" is the pound-force wherever a force-based unit is wanted, in a compound unit too.
// A unit typed all in lower case reads as the one unit its letters spell in another case, and
// says so; letters that spell two units that way ("mw": mW or MW) read as none, unless one of them
// is a unit's own symbol and the others take a prefix ("pa": Pa, not pA or PA). Read as typed
// (a unit asked, "in a turn") no word changes its case.
TEST(AskUnitSpellings, LowerCaseUnitsReadAsTheOneUnitTheySpellInAnotherCase) {
    const struct {
        std::string_view typed;
        std::string_view means;  // "" for none
        bool cased;
    } cases[] = {
        {"850 hpa", "hPa", true}, {"5 n of thrust", "N", true}, {"300 w", "W", true},
        {"130 kw", "kW", false},  {"220 k", "K", true},         {"1.7 kg/(n*s)", "kg/(N*s)", true},
        {"12 kn", "kN", true},    {"12 kN", "kN", false},       {"3 mw", "", false},
        {"2 mn", "", false},      {"101325 pa", "Pa", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const std::optional<UnitRun> run = units_after_numbers(tokenize(c.typed))[0];
        ASSERT_EQ(run.has_value(), !c.means.empty());
        if (!run) continue;
        EXPECT_EQ(run->text, c.means);
        EXPECT_EQ(!run->cased_from.empty(), c.cased);
    }
    EXPECT_FALSE(read_unit_after_number(tokenize("850 hpa"), 0).has_value());
}

TEST(AskUnitSpellings, PoundsReadAsForceWhereTheQuantityAsksForIt) {
    const Dimension pressure = parse_unit("Pa")->dim;
    for (std::string_view typed : {"1500 lb/ft^2", "1500 lbs/ft²", "10 lb/in^2"}) {
        SCOPED_TRACE(std::string(typed));
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(typed), 0);
        ASSERT_TRUE(run.has_value());
        const std::optional<UnitRun> meant = unit_for_dimension(*run, pressure);
        ASSERT_TRUE(meant.has_value());
        EXPECT_NEAR(meant->unit.factor, parse_unit(std::string(run->text).replace(0, 2, "lbf"))->factor, 1e-6);
    }
    // A density keeps its pound of mass.
    const std::optional<UnitRun> density = read_unit_after_number(tokenize("0.08 lb/ft^3"), 0);
    EXPECT_EQ(unit_for_dimension(*density, parse_unit("kg/m^3")->dim)->text, "lb/ft^3");
}

}  // namespace
}  // namespace ov

// Values typed in the units pilots, students and engineers write reach the capability's input
// with their SI value, and spellings that could mean two things are read the one way the model
// gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

struct SpellingCase {
    const char* question;
    const char* symbol;  // the input the value is for
    double si;           // its value in SI units
};

std::optional<double> read_si(const ov::JsonValue& answer, std::string_view symbol) {
    const ov::JsonValue* inner = answer.find("answer");
    const ov::JsonValue* list = inner != nullptr && inner->is_object() ? inner->find("si") : nullptr;
    if (list == nullptr || !list->is_array()) return std::nullopt;
    for (const ov::JsonValue& pair : list->items())
        if (pair.items()[0].as_string() == symbol) return pair.items()[1].number_value();
    return std::nullopt;
}

void expect_read(std::span<const SpellingCase> cases) {
    for (const SpellingCase& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), c.question);
        const std::optional<double> value = read_si(answer, c.symbol);
        ASSERT_TRUE(value.has_value()) << ov::write_json(answer);
        EXPECT_NEAR(*value, c.si, 1e-6 * std::abs(c.si));
    }
}

constexpr double PSF = 47.88025898033584;
constexpr double INHG = 3386.388640341;

TEST(UnitSpellingQuestions, ValuesInTypedUnitsReachTheirInputs) {
    const SpellingCase cases[] = {
        {"What is the pressure altitude for a static pressure of 1500 psf?", "p", 1500 * PSF},
        {"What is the pressure altitude for a static pressure of 1500 lb/ft^2?", "p", 1500 * PSF},
        {"What is the pressure altitude for a static pressure of 20 in. Hg?", "p", 20 * INHG},
        {"What is the pressure altitude for a static pressure of 700 mb?", "p", 70000},
        {"What is the pressure altitude for a static pressure of 500 torr?", "p", 500 * 101325.0 / 760},
        {"What is the turn radius at 400 kph and 45 deg bank?", "V", 400 / 3.6},
        {"What is the turn radius at 400 fps and 45 degs bank?", "V", 400 * 0.3048},
        {"What is the temperature in the standard atmosphere at an altitude of 2 statute miles?", "h", 3218.688},
        {"delta-v of a rocket with Isp 300 s, initial mass 0.1 metric tons and final mass 40 kg", "m0", 100},
        {"stall speed of an aircraft weighing 1000 kgf with wing area 20 sq. m and CLmax 1.5 at sea level", "W",
         9806.65},
        {"density altitude for pressure altitude 5000 ft and outside air temperature 545.67 degR", "T", 303.15},
        {"Breguet range of a jet aircraft with V 250 m/s, c 0.6 lb/lbf-hr, L/D 15, W0 100 kN, W1 80 kN", "c",
         0.6 / 3600 / 9.80665},
        {"Breguet range of a propeller aircraft with propeller efficiency 0.8, c 0.45 lb/bhp-hr, L/D 12, "
         "W0 20 kN, W1 17 kN",
         "c", 0.45 * 0.45359237 / 745.6998715822702 / 3600},
        {"maximum rate of climb of a propeller aircraft weighing 12 kN, engine power 160 bhp, wing area 16 m^2, "
         "CD0 0.025, AR 8, e 0.8, propeller efficiency 0.8 at sea level",
         "P", 160 * 745.6998715822702},
    };
    expect_read(cases);
}

// "R" after a number is no Rankine degree: it is the gas constant's symbol, and its value is read
// as one; "kN" is the kilonewton, never a knot.
TEST(UnitSpellingQuestions, SpellingsWithTwoMeaningsAreReadOneWay) {
    const SpellingCase cases[] = {
        {"choked mass flow with p0 500 kPa, T0 300 K, throat area 0.01 m^2, gamma 1.4, R 287 J/(kg K)", "gamma", 1.4},
        {"choked mass flow with p0 500 kPa, T0 300 K, throat area 0.01 m^2, gamma 1.4, R 287 J/(kg K)", "R", 287},
        {"choked mass flow with p0 500 kPa, T0 300 K, throat area 0.01 m^2, gamma 1.4, R 1716 ft-lbf/slug-degR", "R",
         1716 * 0.3048 * 4.4482216152605 / 14.593902937206364 / (5.0 / 9.0)},
        {"stall speed of an aircraft weighing 10 kN with wing area 20 m^2 and CLmax 1.5 at sea level", "W", 10000},
    };
    expect_read(cases);
}

// A question typed all in lower case: each unit reads as the one unit its letters spell in another
// case ("hpa", "kn", "n", "k"), and "s" labels the wing area where the result s is a length.
TEST(UnitSpellingQuestions, UnitsAndLabelsTypedInLowerCaseReachTheirInputs) {
    const SpellingCase cases[] = {
        {"whats the pressure altitude if static pressure is 700 hpa", "p", 70000},
        {"hover power rotor 12 m dia thrust 40 kn rho 1.225", "T", 40000},
        {"total temp at 230 m/s oat 250 k", "T", 250},
        {"jet range v 220 m/s c 1.7e-5 kg/n/s l/d 15 w0 500 kn w1 400 kn", "c", 1.7e-5},
        {"jet range v 220 m/s c 1.7e-5 kg/n/s l/d 15 w0 500 kn w1 400 kn", "W1", 400000},
        {"rocket thrust pc 6 mpa tc 3200 k mw 22 g/mol gamma 1.2 throat area 0.03 m2 eps 12 ambient 101 kpa", "pa",
         101000},
        {"landing ground roll w 12 kn s 16 m2 sea level vtd 30 m/s mu 0.4 cl 0.3 cd 0.1", "S", 16},
        {"lift coefficient w 60 kn s 35 m2 v 180 m/s alt 8000 m", "W", 60000},
    };
    expect_read(cases);
    const ov::JsonValue answer = ov::ask_question(domain_model(), "wing loading 12 kn 18 m2");
    EXPECT_NE(ov::write_json(answer).find("12 kn read as 12 kN"), std::string::npos);
}

}  // namespace
}  // namespace aero

// Range and endurance against the Breguet closed forms of a textbook, the fuel of a short
// cruise from expm1, and the fuel for a range as the inverse of the jet range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "aircraft_cases.h"
#include "model/procedures/aircraft_performance/shared_checks.h"

namespace aero {
namespace {

using namespace testing;

const std::string RANGE_JET = "aero_breguet_range_jet";
const std::string RANGE_PROP = "aero_breguet_range_prop";
const std::string ENDURANCE_JET = "aero_breguet_endurance_jet";
const std::string RANGE_ALTITUDE = "aero_jet_range_constant_altitude";
const std::string ENDURANCE_ALTITUDE = "aero_prop_endurance_constant_altitude";
const std::string FUEL = "aero_jet_fuel_for_range";
const double G = 9.80665;

// An airliner's cruise, a light propeller aircraft's, and the fuel for 5000 km.
const Givens JET{{"V", 230}, {"c", 1.7e-5}, {"LD", 16}, {"W0", 600000}, {"W1", 450000}};
const Givens PROP{{"eta", 0.8}, {"c", 8.5e-8}, {"LD", 14}, {"W0", 50000}, {"W1", 42000}};
const Givens JET_ENDURANCE{{"c", 1.7e-5}, {"LD", 16}, {"W0", 600000}, {"W1", 450000}};
const Givens JET_ALTITUDE{{"W0", 600000}, {"W1", 450000}, {"S", 360},   {"h", 11000},
                          {"CL", 0.5},    {"CD", 0.03},   {"c", 1.7e-5}};
const Givens PROP_ALTITUDE{{"eta", 0.8}, {"c", 8.5e-8}, {"CL", 0.7},   {"CD", 0.04},
                           {"S", 16},    {"h", 3000},   {"W0", 11000}, {"W1", 10000}};
const Givens CRUISE{{"R", 5e6}, {"V", 230}, {"c", 1.7e-5}, {"LD", 16}, {"W0", 600000}};

// The cruise distance whose Breguet exponent x = R g c / (V L/D) is about x.
double range_for_exponent(double x) { return x * 230.0 * 16.0 / (G * 1.7e-5); }

double rounded_to_12_digits(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", x);
    return std::stod(text);
}

// A very short cruise: the fuel weight keeps its digits through expm1 where W0 - W1 loses them.
TEST(RangeAndEndurance, FuelOfAShortCruiseComesFromExpm1) {
    const double R = range_for_exponent(1e-6);
    const double x = R * G * 1.7e-5 / (230.0 * 16.0);
    const double fuel = -600000.0 * std::expm1(-x);
    const ov::JsonValue answer = solve_answer(si_request(FUEL, with(CRUISE, "R", R)));
    EXPECT_EQ(value_text(answer, "Wf"), number_text(rounded_to_12_digits(fuel)));
    EXPECT_NE(value_text(answer, "Wf"), number_text(rounded_to_12_digits(600000.0 - 600000.0 * std::exp(-x))));
}

// Anderson, Aircraft Performance and Design, 5.13 and 5.14: R = (V/(g c)) (L/D) ln(W0/W1) and
// E = (1/(g c)) (L/D) ln(W0/W1) for a jet, R = (eta/(g c)) (L/D) ln(W0/W1) for a propeller;
// at constant altitude R = (2/(g c)) sqrt(2/(rho S)) (sqrt(CL)/CD) (sqrt(W0) - sqrt(W1)) and
// E = (eta/(g c)) (CL^1.5/CD) sqrt(2 rho S) (W1^-1/2 - W0^-1/2).
TEST(RangeAndEndurance, AgreeWithTheBreguetClosedForms) {
    const double ln = std::log(600000.0 / 450000.0);
    EXPECT_NEAR(output_number(RANGE_JET, JET, "R") / (230.0 / (G * 1.7e-5) * 16.0 * ln), 1.0, 1e-11);
    EXPECT_NEAR(output_number(ENDURANCE_JET, JET_ENDURANCE, "E") / (16.0 / (G * 1.7e-5) * ln), 1.0, 1e-11);
    EXPECT_NEAR(output_number(RANGE_PROP, PROP, "R") / (0.8 / (G * 8.5e-8) * 14.0 * std::log(50000.0 / 42000.0)), 1.0,
                1e-11);
    const double rho_11km = isa_density(ov::PyValue::from_float(11000.0))->as_float();
    const double R = 2.0 / (G * 1.7e-5) * std::sqrt(2.0 / (rho_11km * 360.0)) * (std::sqrt(0.5) / 0.03) *
                     (std::sqrt(600000.0) - std::sqrt(450000.0));
    EXPECT_NEAR(output_number(RANGE_ALTITUDE, JET_ALTITUDE, "R") / R, 1.0, 1e-11);
    const double rho_3km = isa_density(ov::PyValue::from_float(3000.0))->as_float();
    const double E = 0.8 / (G * 8.5e-8) * (std::pow(0.7, 1.5) / 0.04) * std::sqrt(2.0 * rho_3km * 16.0) *
                     (1.0 / std::sqrt(10000.0) - 1.0 / std::sqrt(11000.0));
    EXPECT_NEAR(output_number(ENDURANCE_ALTITUDE, PROP_ALTITUDE, "E") / E, 1.0, 1e-11);
}

// The jet range of the final weight that the fuel for a range returns is that range.
TEST(RangeAndEndurance, FuelForARangeInvertsTheBreguetRange) {
    for (const double R : {5e5, 5e6, 2e7}) {
        const double W1 = output_number(FUEL, with(CRUISE, "R", R), "W1");
        const Givens cruise{{"V", 230}, {"c", 1.7e-5}, {"LD", 16}, {"W0", 600000}, {"W1", W1}};
        EXPECT_NEAR(output_number(RANGE_JET, cruise, "R") / R, 1.0, 1e-10);
    }
}

}  // namespace
}  // namespace aero

// The rocket-propulsion and rocket-thrust capabilities beyond their cases
// (cases/topics/rocket_propulsion.txt and rockets.txt): the documented questions with their
// outcomes, the separation rule called directly, published values, and the identities
// between the engine and the nozzle capabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/procedures/rocket_propulsion/chamber_gas.h"
#include "model_test/solve_answers.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using ov::test::f;
using testing::answer_to;
using testing::message_of;
using testing::outcome_of;
using testing::value_text;

// The number of one output of a solved answer.
double value_of(const std::string& key, const std::string& inputs, const std::string& output) {
    const ov::JsonValue answer = answer_to(key, inputs);
    EXPECT_EQ(outcome_of(answer), "SOLVED") << inputs << ": " << message_of(answer);
    return std::stod(value_text(answer, output));
}

// The documented questions of the capabilities, as requests, with their documented outcomes.
TEST(RocketPropulsion, DocumentedQuestions) {
    const std::string chamber = R"("pc":"1 MPa","Tc":"3000 K","Mw":"20 g/mol",)";
    const struct {
        const char* key;
        std::string inputs;
        const char* outcome;
    } questions[] = {
        {"aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2)", "SOLVED"},
        {"aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":2.5)", "INVALID_INPUT"},
        {"aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol")", "NEEDS_INPUT"},
        {"aero_ideal_exhaust_velocity",
         R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.4,"pc":"1 MPa","pe":"127.80452546295093 kPa")", "SOLVED"},
        {"aero_ideal_exhaust_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2,"pc":"1 MPa","pe":"2 MPa")",
         "INVALID_INPUT"},
        {"aero_ideal_exhaust_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2,"pc":"1 MPa")", "NEEDS_INPUT"},
        {"aero_thrust_coefficient", R"("gamma":1.4,"eps":1.6875,"pc":"1 MPa","pa":"0 Pa")", "SOLVED"},
        {"aero_thrust_coefficient", R"("gamma":1.2,"eps":40,"pc":"1 MPa","pa":"101325 Pa")", "INVALID_INPUT"},
        {"aero_thrust_coefficient", R"("gamma":1.2,"eps":40,"pc":"7 MPa")", "NEEDS_INPUT"},
        {"aero_optimum_area_ratio", R"("gamma":1.4,"pc":"782.4449066867265 kPa","pa":"100 kPa")", "SOLVED"},
        {"aero_optimum_area_ratio", R"("gamma":1.2,"pc":"100 kPa","pa":"100 kPa")", "INVALID_INPUT"},
        {"aero_optimum_area_ratio", R"("gamma":1.2,"pc":"7 MPa")", "NEEDS_INPUT"},
        {"aero_rocket_engine_performance", chamber + R"("gamma":1.4,"At":"0.01 m^2","eps":1.6875,"pa":"0 Pa")",
         "SOLVED"},
        {"aero_rocket_engine_performance", chamber + R"("gamma":1.2,"At":"0.01 m^2","eps":40,"pa":"2 MPa")",
         "INVALID_INPUT"},
        {"aero_rocket_engine_performance", chamber + R"("gamma":1.2,"eps":40,"pa":"0 Pa")", "NEEDS_INPUT"},
        {"aero_throat_area_for_thrust",
         R"("F":"1 kN",)" + chamber + R"("gamma":1.4,"eps":1.6875,"pa":"127.80452546295093 kPa")", "SOLVED"},
        {"aero_throat_area_for_thrust", R"("F":"-1 kN",)" + chamber + R"("gamma":1.4,"eps":2,"pa":"0 Pa")",
         "INVALID_INPUT"},
        {"aero_throat_area_for_thrust", R"("F":"1 kN",)" + chamber + R"("gamma":1.4,"eps":2)", "NEEDS_INPUT"},
        {"aero_rocket_thrust", R"("mdot":"250 kg/s","ve":"3000 m/s")", "SOLVED"},
        {"aero_rocket_thrust", R"("mdot":"250 kg/s","ve":"3000 m/s","pe":"70 kPa")", "INVALID_INPUT"},
        {"aero_rocket_thrust", R"("mdot":"250 kg/s")", "NEEDS_INPUT"},
    };
    for (const auto& q : questions)
        EXPECT_EQ(outcome_of(answer_to(q.key, q.inputs)), q.outcome) << q.key << " " << q.inputs;
}

// ---- Chamber gas: characteristic and exhaust velocity ----

TEST(ChamberGas, SeparationRule) {
    const auto passes = [](double pe, double pa) { return check_separation(f(pe), f(pa)).has_value(); };
    EXPECT_TRUE(passes(-5.0, 0.0));  // in vacuum any exit pressure passes
    EXPECT_TRUE(passes(0.4, 1.0));   // pe = 0.4 pa exactly
    EXPECT_FALSE(passes(0.3999999, 1.0));
    EXPECT_EQ(
        check_separation(f(0.3), f(1.0)).error().message,
        "the nozzle is so overexpanded (pe < 0.4 pa) that the flow is likely to separate; ideal thrust does not apply");
}

// Published values, for two exhaust gases.
TEST(ChamberGas, PublishedValues) {
    // The Vandenkerckhove function as propulsion textbooks tabulate it (Sutton and Biblarz,
    // Rocket Propulsion Elements): 0.6485 at gamma 1.2 and 0.6847 at gamma 1.4.
    EXPECT_NEAR(value_of("aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2)", "Gamma"),
                0.6485, 5e-5);
    EXPECT_NEAR(value_of("aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.4)", "Gamma"),
                0.6847, 5e-5);

    // gamma 1.2, 20 g/mol, 3000 K, 10 MPa to 100 kPa through a 100 mm throat (the nozzle
    // tutorial of the proptools documentation): 45.6 kg/s, 129.2 kN and, with g = 9.81 m/s^2,
    // a specific impulse of 288.7 s.
    const double c_star =
        value_of("aero_characteristic_velocity", R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2)", "c_star");
    const double ve = value_of("aero_ideal_exhaust_velocity",
                               R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.2,"pc":"10 MPa","pe":"100 kPa")", "ve");
    const double mdot = std::numbers::pi * 0.05 * 0.05 * 10e6 / c_star;
    EXPECT_NEAR(mdot, 45.6, 0.05);
    EXPECT_NEAR(mdot * ve / 1000.0, 129.2, 0.05);
    EXPECT_NEAR(ve / 9.81, 288.7, 0.05);

    // gamma 1.4 at Mach 2, from the isentropic table of NACA Report 1135: p/p0 = 0.1278 and
    // T/T0 = 0.5556, so ve = 2 sqrt(1.4 R Tc T/T0).
    const std::string mach_2 = R"("Tc":"3000 K","Mw":"20 g/mol","gamma":1.4,"pc":"1 MPa","pe":"127.8 kPa")";
    EXPECT_NEAR(value_of("aero_ideal_exhaust_velocity", mach_2, "Me"), 2.0, 5e-4);
    const double R = 8.314462618 / 0.02;
    EXPECT_NEAR(value_of("aero_ideal_exhaust_velocity", mach_2, "ve"), 2.0 * std::sqrt(1.4 * R * 3000.0 * 0.5556), 0.2);
}

// ---- Engine performance and throat sizing ----

// The capabilities describe one nozzle the same way.
TEST(RocketEngine, AgreesWithTheNozzleCapabilities) {
    const std::string gas = R"("Tc":"3300 K","Mw":"20 g/mol","At":"0.1 m^2")";
    // At the optimum area ratio the engine's thrust coefficient is the optimum's.
    for (const char* chamber_and_ambient :
         {R"("gamma":1.2,"pc":"7 MPa","pa":"101.325 kPa")", R"("gamma":1.22,"pc":"10 MPa","pa":"101.325 kPa")",
          R"("gamma":1.3,"pc":"3 MPa","pa":"50 kPa")"}) {
        const ov::JsonValue optimum = answer_to("aero_optimum_area_ratio", chamber_and_ambient);
        const std::string eps = value_text(optimum, "eps");
        const ov::JsonValue engine = answer_to("aero_rocket_engine_performance",
                                               std::string(chamber_and_ambient) + "," + gas + R"(,"eps":)" + eps);
        EXPECT_EQ(value_text(engine, "CF"), value_text(optimum, "CF")) << chamber_and_ambient;
    }
    // In vacuum the engine's thrust coefficient is the nozzle's vacuum coefficient.
    for (const char* nozzle : {R"("gamma":1.4,"eps":1.6875)", R"("gamma":1.2,"eps":40)", R"("gamma":1.3,"eps":500)",
                               R"("gamma":1.2,"eps":1.01)"}) {
        const std::string vacuum = std::string(nozzle) + R"(,"pc":"5 MPa","pa":"0 Pa")";
        EXPECT_EQ(value_text(answer_to("aero_rocket_engine_performance", vacuum + "," + gas), "CF"),
                  value_text(answer_to("aero_thrust_coefficient", vacuum), "CF_vac"))
            << nozzle;
    }
}

// The sized engine has the engine's specific impulse, and its size grows with the thrust.
TEST(RocketEngine, ThroatAreaScalesWithTheThrust) {
    const std::string engine =
        R"("pc":"10 MPa","Tc":"3300 K","Mw":"20 g/mol","gamma":1.22,"eps":15,"pa":"101.325 kPa")";
    EXPECT_EQ(value_text(answer_to("aero_throat_area_for_thrust", R"("F":"2 MN",)" + engine), "Isp"),
              value_text(answer_to("aero_rocket_engine_performance", engine + R"(,"At":"0.123 m^2")"), "Isp"));
    for (const double F : {1000.0, 12345.6, 2e6}) {
        const auto sized = [&](double thrust) {
            return answer_to("aero_throat_area_for_thrust", R"("F":")" + std::to_string(thrust) + R"( N",)" + engine);
        };
        const ov::JsonValue single = sized(F);
        const ov::JsonValue doubled = sized(2.0 * F);
        // Doubled before the final rounding to 12 significant digits.
        for (const char* output : {"At", "Ae", "mdot"}) {
            EXPECT_NEAR(std::stod(value_text(doubled, output)) / std::stod(value_text(single, output)), 2.0, 1e-11)
                << F << " " << output;
        }
        EXPECT_EQ(value_text(doubled, "Isp"), value_text(single, "Isp")) << F;
    }
}

}  // namespace
}  // namespace aero

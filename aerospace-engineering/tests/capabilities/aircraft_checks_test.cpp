// The input checks that the aircraft performance capabilities share: inclusive bounds, the
// first float outside each, NaN, infinities and values that are not numbers, and the
// induced-drag factor of the parabolic polar; NaN and infinite inputs of every capability
// refused with the message of the rule they break, never with a runtime error.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "aircraft_cases.h"
#include "model/procedures/aircraft_performance/shared_checks.h"
#include "runtime/py/value.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using ov::test::f;
using ov::test::INF;
using ov::test::NaN;

// The Value error's message, or "" when the check passed.
std::string refusal(const ov::PyResult& result) {
    if (result) return "";
    EXPECT_EQ(result.error().kind, ov::PyErrKind::Value);
    return result.error().message;
}

struct RangeRule {
    const char* name;
    std::function<ov::PyResult(ov::PyValue)> check;
    double lower;
    double upper;
    std::string message;
};

TEST(AircraftChecks, RangeRulesAreInclusiveAndRefuseEverythingElse) {
    const RangeRule rules[] = {
        {"CD0", [](ov::PyValue v) { return check_zero_lift_drag(v); }, 0.002, 0.2,
         "the zero-lift drag coefficient must lie between 0.002 and 0.2"},
        {"AR", [](ov::PyValue v) { return induced_drag_factor(v, f(0.8)); }, 1.0, 50.0,
         "the aspect ratio must lie between 1 and 50"},
        {"e", [](ov::PyValue v) { return induced_drag_factor(f(8.0), v); }, 0.3, 1.0,
         "the Oswald efficiency factor must lie between 0.3 and 1"},
        {"tsfc", [](ov::PyValue v) { return check_tsfc(v); }, 1e-07, 0.001,
         "the thrust-specific fuel consumption must lie between 1e-7 and 1e-3 kg/(N s)"},
        {"LD", [](ov::PyValue v) { return check_lift_to_drag(v); }, 1.0, 60.0,
         "the lift-to-drag ratio must lie between 1 and 60"},
        {"eta", [](ov::PyValue v) { return check_prop_efficiency(v); }, 0.1, 1.0,
         "the propeller efficiency must lie between 0.1 and 1"},
        {"psfc", [](ov::PyValue v) { return check_psfc(v); }, 1e-09, 1e-05,
         "the power-specific fuel consumption must lie between 1e-9 and 1e-5 kg/J"},
        {"CL", [](ov::PyValue v) { return check_lift_and_drag_coefficients(v, f(0.003)); }, 0.05, 3.0,
         "the lift coefficient must lie between 0.05 and 3"},
        {"CD", [](ov::PyValue v) { return check_lift_and_drag_coefficients(f(3.0), v); }, 0.003, 0.5,
         "the drag coefficient must lie between 0.003 and 0.5 and below CL"},
    };
    for (const RangeRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(refusal(rule.check(f(rule.lower))), "");
        EXPECT_EQ(refusal(rule.check(f(rule.upper))), "");
        for (const ov::PyValue& outside : {f(std::nextafter(rule.lower, -INF)), f(std::nextafter(rule.upper, INF)),
                                           f(NaN), f(INF), f(-INF), ov::new_str_value("0.5"), ov::PyValue()}) {
            EXPECT_EQ(refusal(rule.check(outside)), rule.message);
        }
    }
}

TEST(AircraftChecks, InducedDragFactor) {
    EXPECT_EQ(induced_drag_factor(f(8.0), f(0.8))->as_float(), 0.0497359197162173);
    EXPECT_EQ(induced_drag_factor(f(50.0), f(1.0))->as_float(), 0.006366197723675813);
    EXPECT_EQ(induced_drag_factor(ov::PyValue::from_int(1), f(0.3))->as_float(), 1.0610329539459689);
    // Both out of range: the aspect ratio is reported.
    EXPECT_EQ(refusal(induced_drag_factor(f(0.5), f(1.5))), "the aspect ratio must lie between 1 and 50");
}

TEST(AircraftChecks, PositiveValuesAndOrderedWeights) {
    const std::string WEIGHT_AND_AREA = "the weight and the wing area must be a positive number";
    EXPECT_EQ(refusal(check_weight_and_area(f(10000.0), f(16.0))), "");
    EXPECT_EQ(refusal(check_weight_and_area(f(0.0), f(16.0))), WEIGHT_AND_AREA);
    EXPECT_EQ(refusal(check_weight_and_area(f(10000.0), f(INF))), WEIGHT_AND_AREA);

    const std::string WEIGHTS = "the initial and final weights must be a positive number";
    const std::string ORDER = "the final weight must be below the initial weight";
    EXPECT_EQ(refusal(check_weights(f(600000.0), f(450000.0))), "");
    EXPECT_EQ(refusal(check_weights(f(600000.0), f(600000.0))), ORDER);
    EXPECT_EQ(refusal(check_weights(f(600000.0), f(650000.0))), ORDER);
    EXPECT_EQ(refusal(check_weights(f(600000.0), f(0.0))), WEIGHTS);
    EXPECT_EQ(refusal(check_weights(f(NaN), f(1.0))), WEIGHTS);
}

TEST(AircraftChecks, DragBelowLiftAndLiftReportedFirst) {
    const std::string DRAG = "the drag coefficient must lie between 0.003 and 0.5 and below CL";
    EXPECT_EQ(refusal(check_lift_and_drag_coefficients(f(0.3), f(0.3))), DRAG);
    EXPECT_EQ(refusal(check_lift_and_drag_coefficients(f(0.3), f(0.2999))), "");
    EXPECT_EQ(refusal(check_lift_and_drag_coefficients(f(0.04), f(0.6))),
              "the lift coefficient must lie between 0.05 and 3");
}

TEST(AircraftChecks, DensityWithinTheStandardAtmosphere) {
    EXPECT_EQ(isa_density(f(0.0))->as_float(), 1.2249991558877125);
    EXPECT_GT(isa_density(f(-1000.0))->as_float(), 1.2249991558877125);
    EXPECT_TRUE(isa_density(f(47000.0)).has_value());
    EXPECT_EQ(refusal(isa_density(f(std::nextafter(47000.0, INF)))),
              "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)");
}

TEST(AircraftChecks, NonFiniteInputsOfEveryCapabilityAreRefusedByTheirRule) {
    using testing::Givens;
    const Givens polar{{"CD0", 0.02}, {"AR", 10}, {"e", 0.8}};
    const Givens roll{{"W", 10000}, {"S", 10}, {"h", 0}, {"VTD", 30}, {"mu", 0.4}, {"CL", 0.25}, {"CD", 0.1}};
    const struct {
        std::string key;
        Givens givens;
        std::string reason;
    } cases[] = {
        {"aero_wing_loading", {{"W", INF}, {"S", 16}}, "the weight and the wing area must be a positive number"},
        {"aero_wing_loading", {{"W", 10000}, {"S", NaN}}, "the weight and the wing area must be a positive number"},
        {"aero_stall_speed",
         {{"W", 10000}, {"S", 16}, {"CLmax", NaN}, {"h", 0}},
         "the maximum lift coefficient must lie between 0.5 and 5"},
        {"aero_stall_speed",
         {{"W", 10000}, {"S", 16}, {"CLmax", 1.6}, {"h", INF}},
         "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)"},
        {"aero_drag_polar_optimum", testing::with(polar, "CD0", NaN),
         "the zero-lift drag coefficient must lie between 0.002 and 0.2"},
        {"aero_drag_polar_optimum", testing::with(polar, "AR", INF), "the aspect ratio must lie between 1 and 50"},
        {"aero_drag_polar_optimum", testing::with(polar, "e", -INF),
         "the Oswald efficiency factor must lie between 0.3 and 1"},
        {"aero_max_rate_of_climb_prop",
         {{"W", 11000}, {"S", 16}, {"h", 0}, {"P", NaN}, {"eta", 0.8}, {"CD0", 0.03}, {"AR", 7.5}, {"e", 0.8}},
         "the shaft power must be a positive number"},
        {"aero_time_to_climb",
         {{"RC0", 10}, {"Hc", 10000}, {"h1", NaN}, {"h2", 6000}},
         "the altitudes must satisfy 0 <= h1 < h2 < absolute ceiling"},
        {"aero_level_turn_load_factor", {{"V", INF}, {"n", 2}}, "the speed and gravity must be a positive number"},
        {"aero_level_turn_bank", {{"V", 100}, {"phi", NaN}}, "the bank angle must lie between 1 and 85 degrees"},
        {"aero_level_turn_load_factor", {{"V", 100}, {"n", NaN}}, "the load factor must lie between 1.0002 and 11.5"},
        {"aero_landing_ground_roll", testing::with(roll, "mu", NaN),
         "the friction coefficient must lie between 0 and 0.8"},
        {"aero_landing_ground_roll", testing::with(roll, "CL", NaN),
         "the ground-run lift coefficient must lie between 0 and 3"},
        {"aero_landing_ground_roll", testing::with(roll, "Tr", NaN), "the reverse thrust must not be negative"},
        {"aero_breguet_range_jet",
         {{"V", 230}, {"c", NaN}, {"LD", 16}, {"W0", 600000}, {"W1", 450000}},
         "the thrust-specific fuel consumption must lie between 1e-7 and 1e-3 kg/(N s)"},
        {"aero_glide_range", {{"dh", 1000}, {"LD", 40}, {"V", NaN}}, "the airspeed must be a positive number"},
        {"aero_wind_triangle",
         {{"TAS", 100}, {"course", 1}, {"wind_from", 1}, {"wind_speed", NaN}},
         "the wind speed must not be negative"},
        // An infinite wind passes the sign rule and fails on the crosswind.
        {"aero_wind_triangle",
         {{"TAS", 100}, {"course", 1}, {"wind_from", 2}, {"wind_speed", INF}},
         "the crosswind is too strong for this airspeed (no heading holds the course)"},
    };
    for (const auto& c : cases) EXPECT_EQ(testing::refusal_of(c.key, c.givens), c.reason) << c.key;
}

}  // namespace
}  // namespace aero

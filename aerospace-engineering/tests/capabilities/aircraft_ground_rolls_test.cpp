// Take-off and landing ground rolls: the switch between the closed forms and their series
// (chosen by x = B V^2 / A), the default reverse thrust, and agreement with a numerical
// integration of the equation of motion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "aircraft_cases.h"
#include "model/procedures/aircraft_performance/shared_checks.h"
#include "runtime/py/work_budget.h"

namespace aero {
namespace {

using namespace testing;

const std::string TAKEOFF = "aero_takeoff_ground_roll";
const std::string LANDING = "aero_landing_ground_roll";

// CD = mu CL in both worked examples: B = 0, a constant acceleration.
const Givens TAKEOFF_EXAMPLE{{"W", 10000}, {"S", 10}, {"h", 0},     {"T", 3000},
                             {"mu", 0.02}, {"CL", 1}, {"CD", 0.02}, {"VLO", 40}};
const Givens LANDING_EXAMPLE{{"W", 10000}, {"S", 10}, {"h", 0}, {"VTD", 30}, {"mu", 0.4}, {"CL", 0.25}, {"CD", 0.1}};

// Drag coefficients a hair off mu CL: 1e-8 < |x| < 1e-6 (about 1.05e-7 for the take-off).
const Givens TAKEOFF_SMALL_X = with(TAKEOFF_EXAMPLE, "CD", 0.02000003);
// With that B, lift-off speeds at which x is exactly 1e-8 and exactly 1e-6.
const Givens TAKEOFF_X_1E8 = with(TAKEOFF_SMALL_X, "VLO", 12.344272250403225);
const Givens TAKEOFF_X_1E6 = with(TAKEOFF_SMALL_X, "VLO", 123.44272250403225);

// The work steps of one dispatch: the distance's closed form costs 7 steps fewer than its
// series, the time's closed form 4 fewer than its series, in each of the two runs.
std::int64_t steps_of(const Givens& givens) {
    const std::uint64_t before = ov::WORK_STEPS;
    EXPECT_TRUE(std::holds_alternative<ov::NativeOk>(dispatch_native(TAKEOFF, typed_inputs(givens))));
    return static_cast<std::int64_t>(ov::WORK_STEPS - before);
}

TEST(GroundRolls, SeriesAndClosedFormsSwitchAtTheirThresholds) {
    const std::int64_t both_series = steps_of(TAKEOFF_EXAMPLE);
    EXPECT_EQ(steps_of(TAKEOFF_X_1E8), both_series);
    EXPECT_EQ(steps_of(TAKEOFF_SMALL_X), both_series - 2 * 7);
    EXPECT_EQ(steps_of(TAKEOFF_X_1E6), both_series - 2 * (7 + 4));
}

TEST(GroundRolls, ReverseThrustAbsentIsZero) {
    EXPECT_EQ(outputs_text(si_request(LANDING, LANDING_EXAMPLE)),
              outputs_text(si_request(LANDING, with(LANDING_EXAMPLE, "Tr", 0.0))));
    EXPECT_NE(outputs_text(si_request(LANDING, LANDING_EXAMPLE)),
              outputs_text(si_request(LANDING, with(LANDING_EXAMPLE, "Tr", 1000.0))));
}

// The distance and the time of a roll whose speed changes as dV/dt = a(V), integrated by
// Simpson's rule from 0 to V: s = integral of V dV / |a|, t = integral of dV / |a|.
template <class Acceleration>
std::pair<double, double> integrated_roll(double V, Acceleration a) {
    const int n = 2000;
    const double step = V / n;
    double s = 0.0, t = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double v = i * step;
        const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        s += weight * v / a(v);
        t += weight / a(v);
    }
    return {s * step / 3.0, t * step / 3.0};
}

// The rolls agree with their equation of motion (Anderson, Aircraft Performance and Design,
// 6.3 and 6.8): m dV/dt = T - D - mu (W - L) for the take-off, -(Tr + D + mu (W - L)) for
// the landing, with L and D from CL and CD at the density of the airfield.
TEST(GroundRolls, AgreeWithTheIntegratedEquationOfMotion) {
    const double g = 9.80665;
    for (const Givens& takeoff : {with(TAKEOFF_EXAMPLE, "CD", 0.1), with(TAKEOFF_EXAMPLE, "CD", 0.01),
                                  with(with(TAKEOFF_EXAMPLE, "h", 1500), "CD", 0.06)}) {
        const double W = takeoff[0].value, S = takeoff[1].value, T = takeoff[3].value, mu = takeoff[4].value;
        const double CL = takeoff[5].value, CD = takeoff[6].value, VLO = takeoff[7].value;
        const double rho = isa_density(ov::PyValue::from_float(takeoff[2].value))->as_float();
        const auto [s, t] = integrated_roll(VLO, [&](double v) {
            const double q = 0.5 * rho * v * v;
            return g / W * (T - q * S * CD - mu * (W - q * S * CL));
        });
        EXPECT_NEAR(output_number(TAKEOFF, takeoff, "s") / s, 1.0, 1e-9);
        EXPECT_NEAR(output_number(TAKEOFF, takeoff, "t") / t, 1.0, 1e-9);
    }
    for (const Givens& landing : {with(LANDING_EXAMPLE, "CD", 0.3), with(LANDING_EXAMPLE, "CL", 0.5),
                                  with(with(LANDING_EXAMPLE, "Tr", 1500), "h", 1000)}) {
        const double W = landing[0].value, S = landing[1].value, VTD = landing[3].value, mu = landing[4].value;
        const double CL = landing[5].value, CD = landing[6].value, Tr = landing.size() > 7 ? landing[7].value : 0.0;
        const double rho = isa_density(ov::PyValue::from_float(landing[2].value))->as_float();
        const auto [s, t] = integrated_roll(VTD, [&](double v) {
            const double q = 0.5 * rho * v * v;
            return g / W * (Tr + q * S * CD + mu * (W - q * S * CL));
        });
        EXPECT_NEAR(output_number(LANDING, landing, "s") / s, 1.0, 1e-9);
        EXPECT_NEAR(output_number(LANDING, landing, "t") / t, 1.0, 1e-9);
    }
}

}  // namespace
}  // namespace aero

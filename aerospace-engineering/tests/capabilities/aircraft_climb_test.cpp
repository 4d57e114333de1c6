// Climb performance against the closed forms of a textbook: the best rate and the steepest
// angle of a jet, the best rate of a propeller aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "aircraft_cases.h"
#include "model/procedures/aircraft_performance/shared_checks.h"

namespace aero {
namespace {

using namespace testing;

const std::string RATE_JET = "aero_max_rate_of_climb_jet";
const std::string ANGLE_JET = "aero_max_climb_angle_jet";
const std::string RATE_PROP = "aero_max_rate_of_climb_prop";

// The worked example of both jets, a business jet at 10 km and an airliner at 3 km (T is the
// thrust available at that altitude), and the propeller aircraft's worked example.
const Givens JET{{"W", 100000}, {"S", 30}, {"h", 0}, {"T", 30000}, {"CD0", 0.02}, {"AR", 7}, {"e", 0.8}};
const Givens BUSINESS_JET{{"W", 80000}, {"S", 30}, {"h", 10000}, {"T", 12000}, {"CD0", 0.022}, {"AR", 8}, {"e", 0.8}};
const Givens AIRLINER{{"W", 700000}, {"S", 360}, {"h", 3000}, {"T", 180000}, {"CD0", 0.018}, {"AR", 9.5}, {"e", 0.82}};
const Givens PROP{{"W", 11000}, {"S", 16},     {"h", 0},    {"P", 120000},
                  {"eta", 0.8}, {"CD0", 0.03}, {"AR", 7.5}, {"e", 0.8}};

double density_at(double h) { return isa_density(ov::PyValue::from_float(h))->as_float(); }

// Anderson, Introduction to Flight, 6.8 and 6.9: with Z = 1 + sqrt(1 + 3 / ((L/D)max^2 (T/W)^2)),
// RC_max = sqrt((W/S) Z / (3 rho CD0)) (T/W)^1.5 (1 - Z/6 - 3 / (2 (T/W)^2 (L/D)max^2 Z)) at
// V = sqrt((T/W)(W/S) Z / (3 rho CD0)); sin(theta_max) = T/W - 1/(L/D)max at the minimum-drag
// speed; and for a propeller RC_max = eta P/W - sqrt((2/rho) sqrt(K/(3 CD0)) W/S) (2/sqrt 3)/(L/D)max.
TEST(Climb, ClosedFormsOfATextbook) {
    for (const Givens& jet : {JET, BUSINESS_JET, AIRLINER}) {
        const double W = jet[0].value, S = jet[1].value, rho = density_at(jet[2].value), T = jet[3].value;
        const double CD0 = jet[4].value, AR = jet[5].value, e = jet[6].value;
        const double LD = std::sqrt(std::numbers::pi * e * AR / (4.0 * CD0));
        const double TW = T / W, WS = W / S;
        const double Z = 1.0 + std::sqrt(1.0 + 3.0 / (LD * LD * TW * TW));
        const double RC = std::sqrt(WS * Z / (3.0 * rho * CD0)) * std::pow(TW, 1.5) *
                          (1.0 - Z / 6.0 - 3.0 / (2.0 * TW * TW * LD * LD * Z));
        EXPECT_NEAR(output_number(RATE_JET, jet, "RC_max") / RC, 1.0, 1e-10);
        EXPECT_NEAR(output_number(RATE_JET, jet, "V") / std::sqrt(TW * WS * Z / (3.0 * rho * CD0)), 1.0, 1e-10);
        const double theta = std::asin(TW - 1.0 / LD) * 180.0 / std::numbers::pi;
        EXPECT_NEAR(output_number(ANGLE_JET, jet, "gamma_max_deg") / theta, 1.0, 1e-10);
        // The best rate is flown faster and flatter than the steepest climb.
        EXPECT_LT(output_number(RATE_JET, jet, "gamma_deg"), output_number(ANGLE_JET, jet, "gamma_max_deg"));
        EXPECT_GT(output_number(RATE_JET, jet, "V"), output_number(ANGLE_JET, jet, "V"));
    }
    const double W = 11000, S = 16, rho = density_at(0), P = 120000, eta = 0.8, CD0 = 0.03, AR = 7.5, e = 0.8;
    const double K = 1.0 / (std::numbers::pi * e * AR);
    const double LD = std::sqrt(std::numbers::pi * e * AR / (4.0 * CD0));
    const double RC =
        eta * P / W - std::sqrt(2.0 / rho * std::sqrt(K / (3.0 * CD0)) * W / S) * (2.0 / std::sqrt(3.0)) / LD;
    EXPECT_NEAR(output_number(RATE_PROP, PROP, "RC_max") / RC, 1.0, 1e-10);
}

}  // namespace
}  // namespace aero

// Ballistic re-entry beyond its cases in cases/topics/re_entry.txt: the defaults of the
// exponential atmosphere, agreement with the Allen-Eggers closed forms evaluated here on
// their own, and the published pound-per-square-foot factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "answer_values.h"

namespace aero {
namespace {

using testing::output_number;
using testing::solve_answer;
using testing::solve_request;
using testing::values_json;

// A number's text that reads back as the same double.
std::string exact(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The worked examples' body: 1000 kg, CD 1, 1 m^2, entering at 7000 m/s; more inputs follow.
const std::string BODY = R"("m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s")";

std::string velocity(const std::string& more) { return solve_request("aero_ballistic_entry_velocity", BODY + more); }
std::string peak(const std::string& more) {
    return solve_request("aero_ballistic_entry_peak_deceleration", BODY + more);
}
std::string coefficient(const std::string& inputs) { return solve_request("aero_ballistic_coefficient", inputs); }

TEST(BallisticEntry, AbsentAtmosphereIsTheDefaultOne) {
    const std::string defaults = R"(,"H":"7200 m","rho0":"1.225 kg/m^3")";
    const std::string velocity_inputs = R"(,"gamma_e":"30 deg","h":"30 km")";
    EXPECT_EQ(values_json(solve_answer(velocity(velocity_inputs))),
              values_json(solve_answer(velocity(velocity_inputs + defaults))));
    EXPECT_EQ(values_json(solve_answer(peak(R"(,"gamma_e":"30 deg")"))),
              values_json(solve_answer(peak(R"(,"gamma_e":"30 deg")" + defaults))));
}

// The Allen-Eggers solution evaluated here in plain doubles: beta = m/(CD A), peak
// deceleration VE^2 sin(gamma)/(2 e H) at the altitude H ln(rho0 H/(beta sin(gamma))), where
// the speed is VE e^(-1/2); the speed at any altitude is VE exp(-rho0 H e^(-h/H)/(2 beta sin(gamma))).
TEST(BallisticEntry, AgreesWithTheAllenEggersClosedForms) {
    const struct {
        double m, CD, A, VE, gamma_deg, H, rho0;
    } bodies[] = {
        {1000.0, 1.0, 1.0, 7000.0, 90.0, 7200.0, 1.225},
        {1500.0, 1.2, 2.0, 7500.0, 30.0, 7200.0, 1.225},
        {300.0, 1.5, 0.5, 11000.0, 10.0, 8000.0, 1.225},
        {2500.0, 1.6, 4.0, 11100.0, 6.5, 7000.0, 1.3},
    };
    const double relative = 1e-11;
    for (const auto& b : bodies) {
        const double gamma = b.gamma_deg * std::numbers::pi / 180.0;
        const double beta = b.m / (b.CD * b.A);
        const double a_max = b.VE * b.VE * std::sin(gamma) / (2.0 * std::numbers::e * b.H);
        const double h_peak = b.H * std::log(b.rho0 * b.H / (beta * std::sin(gamma)));
        const double V_peak = b.VE * std::exp(-0.5);
        const std::string inputs = R"("m":)" + exact(b.m) + R"(,"CD":)" + exact(b.CD) + R"(,"A":)" + exact(b.A) +
                                   R"(,"VE":)" + exact(b.VE) + R"(,"gamma_e":")" + exact(b.gamma_deg) +
                                   R"( deg","H":)" + exact(b.H) + R"(,"rho0":)" + exact(b.rho0);
        SCOPED_TRACE(inputs);
        const ov::JsonValue at_peak = solve_answer(solve_request("aero_ballistic_entry_peak_deceleration", inputs));
        EXPECT_NEAR(output_number(at_peak, "a_max"), a_max, relative * a_max);
        EXPECT_NEAR(output_number(at_peak, "n_max"), a_max / 9.80665, relative * a_max / 9.80665);
        EXPECT_NEAR(output_number(at_peak, "h_peak"), h_peak, relative * h_peak);
        EXPECT_NEAR(output_number(at_peak, "V_peak"), V_peak, relative * V_peak);
        // At the peak altitude the speed relation gives e^(-1/2) of the entry speed and the
        // deceleration rho V^2/(2 beta) its peak.
        const ov::JsonValue at_altitude =
            solve_answer(solve_request("aero_ballistic_entry_velocity", inputs + R"(,"h":)" + exact(h_peak)));
        EXPECT_NEAR(output_number(at_altitude, "V"), V_peak, 1e-9 * V_peak);
        EXPECT_NEAR(output_number(at_altitude, "a"), a_max, 1e-9 * a_max);
        const double h = 0.5 * h_peak;
        const double V = b.VE * std::exp(-b.rho0 * b.H * std::exp(-h / b.H) / (2.0 * beta * std::sin(gamma)));
        const ov::JsonValue lower =
            solve_answer(solve_request("aero_ballistic_entry_velocity", inputs + R"(,"h":)" + exact(h)));
        EXPECT_NEAR(output_number(lower, "V"), V, relative * V);
    }
}

// NIST Special Publication 811, Appendix B: 1 lbf/ft^2 = 47.88026 Pa, a weight per area of
// 4.882428 kg/m^2 under standard gravity.
TEST(BallisticEntry, PoundsPerSquareFootAgreeWithTheirPublishedFactor) {
    const ov::JsonValue answer = solve_answer(coefficient(R"("m":"4.882428 kg","CD":1,"A":"1 m^2")"));
    testing::expect_printed(output_number(answer, "beta_psf"), "1.000000");
}

}  // namespace
}  // namespace aero

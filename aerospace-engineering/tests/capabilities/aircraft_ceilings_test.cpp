// Ceilings and time to climb: the service ceiling without a rate is the 100 ft/min ceiling,
// and the ceilings agree with the atmosphere and climb capabilities they rest on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "aircraft_cases.h"

namespace aero {
namespace {

using namespace testing;

const std::string ABSOLUTE = "aero_absolute_ceiling_jet";
const std::string SERVICE = "aero_service_ceiling_jet";
const std::string TIME = "aero_time_to_climb";

const Givens CEILING_JET{{"W", 100000}, {"S", 30}, {"T0", 13486.7}, {"CD0", 0.02}, {"AR", 7}, {"e", 0.8}};
const Givens SERVICE_JET = with(CEILING_JET, "T0", 30000);
const Givens BUSINESS_JET{{"W", 80000}, {"S", 30}, {"T0", 24000}, {"CD0", 0.022}, {"AR", 8}, {"e", 0.8}};
const Givens AIRLINER{{"W", 700000}, {"S", 360}, {"T0", 240000}, {"CD0", 0.018}, {"AR", 9.5}, {"e", 0.82}};

TEST(Ceilings, ServiceCeilingWithoutRateIsTheHundredFeetPerMinuteCeiling) {
    EXPECT_EQ(outputs_text(si_request(SERVICE, SERVICE_JET)),
              outputs_text(si_request(SERVICE, with(SERVICE_JET, "RCs", 0.508))));
    const ov::JsonValue answer = solve_answer(solve_request(
        SERVICE, R"("W":"100 kN","S":"30 m^2","T0":"30 kN","CD0":0.02,"AR":7,"e":0.8,"RCs":"100 ft/min")"));
    EXPECT_EQ(value_text(answer, "h_s"), "12557.9201664");
}

// The ceilings agree with the capabilities they rest on: the standard atmosphere has the
// density ratio sigma = W / ((L/D)max T0) at the absolute ceiling, and the jet's best rate of
// climb with the thrust T0 sigma there is the service-ceiling rate (Anderson, Aircraft
// Performance and Design, 5.11). The time to climb is (Hc/RC0) ln((Hc - h1)/(Hc - h2)).
TEST(Ceilings, AgreeWithTheAtmosphereAndTheRateOfClimb) {
    for (const Givens& jet : {CEILING_JET, BUSINESS_JET, AIRLINER}) {
        const double W = jet[0].value, T0 = jet[2].value, CD0 = jet[3].value, AR = jet[4].value, e = jet[5].value;
        const double LD_max = std::sqrt(std::numbers::pi * e * AR / (4.0 * CD0));
        const double h_abs = output_number(ABSOLUTE, jet, "h_abs");
        EXPECT_NEAR(output_number(ABSOLUTE, jet, "sigma") / (W / (LD_max * T0)), 1.0, 1e-11);
        EXPECT_NEAR(
            output_number("aero_isa_properties", {{"h", h_abs}}, "sigma") / output_number(ABSOLUTE, jet, "sigma"), 1.0,
            1e-9);
    }
    for (const Givens& jet : {SERVICE_JET, BUSINESS_JET, AIRLINER}) {
        const double h_s = output_number(SERVICE, jet, "h_s");
        EXPECT_LT(h_s, output_number(ABSOLUTE, jet, "h_abs"));
        const double sigma = output_number("aero_isa_properties", {{"h", h_s}}, "sigma");
        const Givens at_ceiling{jet[0], jet[1], {"h", h_s}, {"T", jet[2].value * sigma}, jet[3], jet[4], jet[5]};
        EXPECT_NEAR(output_number("aero_max_rate_of_climb_jet", at_ceiling, "RC_max"), 0.508, 1e-8);
    }
    const double Hc = 12000, RC0 = 15, h1 = 1000, h2 = 9000;
    EXPECT_NEAR(output_number(TIME, {{"RC0", RC0}, {"Hc", Hc}, {"h1", h1}, {"h2", h2}}, "t") /
                    (Hc / RC0 * std::log((Hc - h1) / (Hc - h2))),
                1.0, 1e-11);
}

}  // namespace
}  // namespace aero

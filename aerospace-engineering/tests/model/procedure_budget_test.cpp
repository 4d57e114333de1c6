// The atmosphere, airspeed, aerodynamics and aircraft performance capabilities on a thread whose work budget runs
// out: at every point of the computation the answer is an internal error, never a crash, a
// refusal of the inputs or a wrong value.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "model_test/solve_answers.h"
#include "runtime/py/work_budget.h"

namespace aero {
namespace {

using testing::message_of;
using testing::outcome_of;
using testing::solve_answer;

const std::string REFUSED =
    "Internal error: this is a defect in the engine, not a property of your question. "
    "Please report it with the question.";
const std::string CHECK_FAILED = "I computed a value but it did not pass the checks, so I am not showing it.";

// The steps one solve of the request counts against the thread's budget.
std::uint64_t steps_of(const std::string& request) {
    const std::uint64_t before = ov::WORK_STEPS;
    EXPECT_EQ(outcome_of(solve_answer(request)), "SOLVED") << request;
    return ov::WORK_STEPS - before;
}

const char* const REQUESTS[] = {
    R"({"key":"aero_pressure_altitude","inputs":{"p":"500 hPa"}})",
    R"({"key":"aero_isa_properties","inputs":{"h":"11 km"}})",
    R"({"key":"aero_geopotential_altitude","inputs":{"h":"20 km"}})",
    R"({"key":"aero_flight_condition","inputs":{"V":"230 m/s","h":"11 km","L":"4 m"}})",
    R"({"key":"aero_density_altitude","inputs":{"hp":"5000 ft","T":"30 degC"}})",
    R"({"key":"aero_true_airspeed_from_calibrated","inputs":{"CAS":"250 kt","hp":"30000 ft"}})",
    R"({"key":"aero_calibrated_airspeed","inputs":{"V":"450 kt","hp":"35000 ft"}})",
    R"({"key":"aero_total_temperature","inputs":{"V":"480 kt","T":"220 K"}})",
    R"({"key":"aero_mach_from_pitot","inputs":{"p":"10 kPa","pt":"60 kPa"}})",
    R"({"key":"aero_critical_mach","inputs":{"Cp0":-0.6,"rule":"karman-tsien"}})",
    R"({"key":"aero_naca4_thin_airfoil","inputs":{"m":0.04,"p":0.4,"alpha":"6 deg"}})",
    R"({"key":"aero_elliptic_wing_lifting_line","inputs":{"AR":8,"alpha":"5 deg"}})",
    R"({"key":"aero_min_drag_power_speeds","inputs":{"W":"10 kN","S":"20 m^2","h":"0 m","CD0":0.02,"AR":10,"e":0.8}})",
    R"({"key":"aero_max_rate_of_climb_prop","inputs":{"W":"11 kN","S":"16 m^2","h":"0 m","P":"120 kW","eta":0.8,)"
    R"("CD0":0.03,"AR":7.5,"e":0.8}})",
    R"({"key":"aero_service_ceiling_jet","inputs":{"W":"100 kN","S":"30 m^2","T0":"30 kN","CD0":0.02,"AR":7,"e":0.8}})",
    R"({"key":"aero_time_to_climb","inputs":{"RC0":"10 m/s","Hc":"10000 m","h1":"0 m","h2":"6321.21 m"}})",
    R"({"key":"aero_level_turn_bank","inputs":{"V":"100 m/s","phi":"45 deg"}})",
    R"({"key":"aero_takeoff_ground_roll","inputs":{"W":"10 kN","S":"10 m^2","h":"0 m","T":"3 kN","mu":0.02,"CL":1,)"
    R"("CD":0.1,"VLO":"40 m/s"}})",
    R"({"key":"aero_landing_ground_roll","inputs":{"W":"10 kN","S":"10 m^2","h":"0 m","VTD":"30 m/s","mu":0.4,)"
    R"("CL":0.25,"CD":0.1}})",
    R"({"key":"aero_prop_endurance_constant_altitude","inputs":{"eta":0.8,"c":"8.5e-8 kg/J","CL":0.7,"CD":0.04,)"
    R"("S":"16 m^2","h":"3000 m","W0":"11 kN","W1":"10 kN"}})",
    R"j({"key":"aero_jet_fuel_for_range","inputs":{"R":"5000 km","V":"230 m/s","c":"1.7e-5 kg/(N*s)","LD":16,"W0":"600 kN"}})j",
    R"({"key":"aero_glide_range","inputs":{"dh":"1000 m","LD":40,"V":"25 m/s"}})",
    R"({"key":"aero_wind_triangle","inputs":{"TAS":"100 kt","course":"0 deg","wind_from":"90 deg","wind_speed":"20 kt"}})",
};

TEST(ProcedureBudget, ExhaustedBudgetGivesAnInternalErrorAtEveryStep) {
    for (const char* request : REQUESTS) {
        SCOPED_TRACE(request);
        const std::uint64_t needed = steps_of(request);
        ASSERT_GT(needed, 0u);
        std::set<std::string> messages;
        // Every allowance short of the whole computation, sampled densely enough to stop in
        // the first run, in the second run and in the comparison.
        const std::uint64_t stride = needed / 400 + 1;
        for (std::uint64_t allowance = 0; allowance < needed; allowance += stride) {
            ov::begin_work_allowance(allowance);
            const ov::JsonValue answer = solve_answer(request);
            EXPECT_TRUE(ov::end_work_allowance()) << allowance;
            ASSERT_EQ(outcome_of(answer), "INTERNAL_ERROR") << allowance;
            messages.insert(message_of(answer));
        }
        // A budget spent in the first run declines the computation; one spent in the check
        // leaves the residual undetermined.
        EXPECT_EQ(messages, (std::set<std::string>{REFUSED, CHECK_FAILED}));
        ov::begin_work_allowance(needed);
        EXPECT_EQ(outcome_of(solve_answer(request)), "SOLVED");
        EXPECT_FALSE(ov::end_work_allowance());
    }
}

TEST(ProcedureBudget, DefaultLiftSlopeOnAnExhaustedBudgetIsDeclined) {
    ov::begin_work_allowance(0);
    const ov::JsonValue answer =
        solve_answer(R"({"key":"aero_elliptic_wing_lifting_line","inputs":{"AR":2,"alpha":"0.1 rad"}})");
    ov::end_work_allowance();
    EXPECT_EQ(outcome_of(answer), "INTERNAL_ERROR");
    EXPECT_EQ(message_of(answer), REFUSED);
}

}  // namespace
}  // namespace aero

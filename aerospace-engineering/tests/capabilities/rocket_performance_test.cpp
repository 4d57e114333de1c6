// The rocket-performance capabilities beyond their cases (cases/topics/rocket_performance.txt):
// the documented questions with their outcomes, what the engine's coercion refuses, direct
// calls, and the identities that tie the capabilities together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/procedures/rocket_performance/identical_stages.h"
#include "model_test/solve_answers.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using ov::test::f;
using ov::test::i;
using testing::answer_to;
using testing::message_of;
using testing::outcome_of;
using testing::value_text;

// The documented questions of the capabilities, as requests, with their documented outcomes.
TEST(RocketPerformance, DocumentedQuestions) {
    const std::string e_times_1000_kg = R"("m0":"2718.2818284590453 kg","mf":"1000 kg")";
    const struct {
        const char* key;
        std::string inputs;
        const char* outcome;
    } questions[] = {
        {"aero_rocket_delta_v", R"("Isp":"450 s","m0":"4000 kg","mf":"1000 kg")", "SOLVED"},
        {"aero_rocket_delta_v", R"("Isp":"300 s","m0":"1000 kg","mf":"2000 kg")", "INVALID_INPUT"},
        {"aero_rocket_delta_v", R"("Isp":"300 s","m0":"1000 kg")", "NEEDS_INPUT"},
        {"aero_propellant_for_delta_v", R"("dv":"2941.995 m/s","Isp":"300 s","mf":"1000 kg")", "SOLVED"},
        {"aero_propellant_for_delta_v", R"("dv":"-3 km/s","Isp":"300 s","mf":"1000 kg")", "INVALID_INPUT"},
        {"aero_propellant_for_delta_v", R"("dv":"3 km/s","Isp":"300 s")", "NEEDS_INPUT"},
        {"aero_delta_v_gravity_loss", R"("Isp":"300 s","m0":"4 t","mf":"1 t","tb":"100 s")", "SOLVED"},
        {"aero_delta_v_gravity_loss", R"("Isp":"300 s","m0":"4 t","mf":"1 t","tb":"1000 s")", "INVALID_INPUT"},
        {"aero_delta_v_gravity_loss", R"("Isp":"300 s","m0":"4 t","mf":"1 t")", "NEEDS_INPUT"},
        {"aero_vertical_rocket_trajectory", R"("Isp":"300 s",)" + e_times_1000_kg + R"(,"tb":"100 s")", "SOLVED"},
        {"aero_vertical_rocket_trajectory", R"("Isp":"300 s","m0":"1000 kg","mf":"400 kg","tb":"1000 s")",
         "INVALID_INPUT"},
        {"aero_vertical_rocket_trajectory", R"("Isp":"300 s","m0":"1000 kg","mf":"400 kg")", "NEEDS_INPUT"},
        {"aero_multistage_delta_v",
         R"("Isp":"300, 300","m0":"2718.2818284590453, 500","mf":"1000, 183.93972058572118")", "SOLVED"},
        {"aero_multistage_delta_v", R"("Isp":"300, 300","m0":"1000, 2000","mf":"500, 100")", "INVALID_INPUT"},
        {"aero_multistage_delta_v", R"("Isp":"300, 300","m0":"1000, 400")", "NEEDS_INPUT"},
        {"aero_identical_stages_payload", R"("n":1.0,"dv":"4078.4710789429123 m/s","Isp":"300 s","eps":0.1)", "SOLVED"},
        {"aero_identical_stages_payload", R"("n":1,"dv":"20 km/s","Isp":"300 s","eps":0.1)", "INVALID_INPUT"},
        {"aero_identical_stages_payload", R"("n":2,"dv":"9 km/s","Isp":"350 s")", "NEEDS_INPUT"},
        {"aero_optimal_staging", R"("Isp":"300, 300","eps":"0.1, 0.1","dv":"8156.942157885825 m/s","m_pl":"1000 kg")",
         "SOLVED"},
        {"aero_optimal_staging", R"("Isp":"300, 300","eps":"0.1, 0.1","dv":"20 km/s","m_pl":"1000 kg")",
         "INVALID_INPUT"},
        {"aero_optimal_staging", R"("Isp":"300, 300","eps":"0.1, 0.1","dv":"9 km/s")", "NEEDS_INPUT"},
    };
    for (const auto& q : questions)
        EXPECT_EQ(outcome_of(answer_to(q.key, q.inputs)), q.outcome) << q.key << " " << q.inputs;
}

// ---- Rocket equation ----

// At a mass ratio of e the rocket equation gives the exhaust velocity Isp g0.
TEST(RocketEquation, MassRatioOfEGivesTheExhaustVelocity) {
    const std::vector<std::pair<std::string, std::string>> isp_and_exhaust_velocity{
        {"1", "9.80665"}, {"300", "2941.995"}, {"450", "4412.9925"}, {"1234.5", "12106.309425"}, {"10000", "98066.5"}};
    for (const auto& [isp, ve] : isp_and_exhaust_velocity) {
        EXPECT_EQ(value_text(answer_to("aero_rocket_delta_v",
                                       R"("Isp":")" + isp + R"( s","m0":"2718.2818284590453 kg","mf":"1000 kg")"),
                             "dv"),
                  ve);
        EXPECT_EQ(value_text(answer_to("aero_propellant_for_delta_v",
                                       R"("dv":")" + ve + R"( m/s","Isp":")" + isp + R"( s","mf":"1 kg")"),
                             "R"),
                  "2.71828182846");
    }
}

// ---- Vertical ascent ----

// ---- Multistage delta-v ----

// Vector texts the engine cannot read as 1 to 8 numbers are invalid input, never a crash.
TEST(MultistageDeltaV, BadVectorTextsAreInvalidInput) {
    const std::vector<std::pair<std::string, std::string>> isp_and_message{
        {"1, , 2", "Isp: an entry is missing in '1, , 2'."},
        {"300, 300, 300, 300, 300, 300, 300, 300, 300", "Isp: allows at most 8 entries, got 9."},
        {"300, x", "Isp: 'x' is not a number."},
        {"[]", "Isp: needs at least 1 entry, got 0."},
    };
    for (const auto& [isp, message] : isp_and_message) {
        const ov::JsonValue answer =
            answer_to("aero_multistage_delta_v", R"("Isp":")" + isp + R"(","m0":"1000, 400","mf":"500, 100")");
        EXPECT_EQ(outcome_of(answer), "INVALID_INPUT") << isp;
        EXPECT_EQ(message_of(answer), message);
    }
}

// A list element beyond the range of doubles is refused as written, not as the NaN it would read as.
TEST(MultistageDeltaV, ListElementBeyondTheDoubleRangeIsInvalidInput) {
    const ov::JsonValue answer = answer_to(
        "aero_multistage_delta_v", R"("Isp":[290,300],"m0":[120000,1.7976931348623159e308],"mf":[1E308,4.9e-324])");
    EXPECT_EQ(outcome_of(answer), "INVALID_INPUT");
    EXPECT_EQ(message_of(answer), "m0: 1.7976931348623159e308 is not a finite number.");
}

// ---- Identical stages ----

// The engine admits only whole stage counts from 1 to 6; the procedure repeats the test in
// its own place, after the specific impulse and the delta-v and before eps.
TEST(IdenticalStages, StageCount) {
    for (const char* n : {"0", "7", "2.5", "\"two\""}) {
        EXPECT_EQ(outcome_of(answer_to("aero_identical_stages_payload",
                                       std::string(R"("n":)") + n + R"(,"dv":"9 km/s","Isp":"350 s","eps":0.1)")),
                  "INVALID_INPUT")
            << n;
    }
    const auto message = [](ov::PyValue n, double dv, double isp, double eps) {
        const ov::PyResult r = compute_identical_stages_payload(std::move(n), f(dv), f(isp), f(eps));
        return r ? std::string("solved") : r.error().message;
    };
    const std::string stages = "the number of stages must be 1 to 6";
    EXPECT_EQ(message(i(7), -1.0, 0.5, 0.6), "the specific impulse must lie between 1 s and 10000 s");
    EXPECT_EQ(message(i(7), -1.0, 300.0, 0.6), "the velocity change must be a positive number");
    EXPECT_EQ(message(i(7), 9000.0, 300.0, 0.6), stages);
    EXPECT_EQ(message(i(0), 9000.0, 300.0, 0.6), stages);
    EXPECT_EQ(message(f(2.0), 9000.0, 300.0, 0.1), stages);
    EXPECT_EQ(message(ov::test::s("2"), 9000.0, 300.0, 0.1), stages);
    EXPECT_EQ(message(i(2), 9000.0, 300.0, 0.6), "the structural coefficient must lie between 0.01 and 0.5");
    EXPECT_EQ(message(i(2), 9000.0, 300.0, 0.1), "solved");
}

// ---- Optimal staging ----

// The engine admits 2 to 5 entries per list of optimal staging.
TEST(OptimalStaging, ListLengthsTheEngineAdmits) {
    const std::vector<std::pair<std::string, std::string>> lists_and_message{
        {R"("Isp":"300","eps":"0.1")", "Isp: needs at least 2 entries, got 1."},
        {R"("Isp":"300, 300, 300, 300, 300, 300","eps":"0.1, 0.1")", "Isp: allows at most 5 entries, got 6."},
    };
    for (const auto& [lists, message] : lists_and_message) {
        const ov::JsonValue answer = answer_to("aero_optimal_staging", lists + R"(,"dv":"9 km/s","m_pl":"1000 kg")");
        EXPECT_EQ(outcome_of(answer), "INVALID_INPUT") << lists;
        EXPECT_EQ(message_of(answer), message);
    }
}

// Identical stages optimally staged are the identical-stages solution: equal mass ratios
// and, for a payload of 1 kg, the lift-off mass per kilogram of payload.
TEST(OptimalStaging, IdenticalStagesReproduceTheClosedForm) {
    const char* const cases[][4] = {
        // n, Isp, eps, dv in m/s
        {"2", "300", "0.1", "8156.942157885825"},
        {"2", "450", "0.08", "12000"},
        {"3", "300", "0.1", "9000"},
        {"4", "250", "0.2", "9000"},
        {"5", "450", "0.08", "3000"},
    };
    for (const auto& c : cases) {
        const int n = std::stoi(c[0]);
        const std::string dv = std::string(c[3]) + " m/s";
        const ov::JsonValue identical =
            answer_to("aero_identical_stages_payload", std::string(R"("n":)") + c[0] + R"(,"dv":")" + dv +
                                                           R"(","Isp":")" + c[1] + R"( s","eps":)" + c[2]);
        std::string isps;
        std::string epss;
        for (int i = 0; i < n; ++i) {
            isps += (i > 0 ? ", " : "") + std::string(c[1]);
            epss += (i > 0 ? ", " : "") + std::string(c[2]);
        }
        const ov::JsonValue optimal = answer_to("aero_optimal_staging", R"("Isp":")" + isps + R"(","eps":")" + epss +
                                                                            R"(","dv":")" + dv + R"(","m_pl":"1 kg")");
        SCOPED_TRACE(isps + " / " + epss + " / " + dv);
        const std::string R = value_text(identical, "R");
        std::string ratios = "[";
        for (int i = 0; i < n; ++i) ratios += (i > 0 ? "," : "") + R;
        EXPECT_EQ(value_text(optimal, "R"), ratios + "]");
        EXPECT_EQ(value_text(optimal, "m0"), value_text(identical, "gross_per_payload"));
        EXPECT_EQ(value_text(optimal, "payload_fraction"), value_text(identical, "payload_fraction"));
    }
}

// Unlike stages over delta-v from a tenth of the most they can give (no payload, each stage
// empty at burnout) up to that most: the answers run from "too small for every stage" through
// solved to "not reachable", never back, so no delta-v below a solved one is refused as out
// of reach and none above one as too small.
TEST(OptimalStaging, RefusalsKeepToEitherEndOfTheDeltaVRange) {
    constexpr double G0 = 9.80665;
    const std::string too_small =
        "the delta-v is too small for every stage to take a share of it: fewer stages would do";
    const std::string unreachable = "the delta-v is not reachable with these stages";
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> stage_sets{
        {{300, 450}, {0.1, 0.1}},
        {{290, 340}, {0.06, 0.1}},
        {{450, 300}, {0.08, 0.15}},
        {{300, 350, 450}, {0.21, 0.1, 0.12}},
        {{300, 350, 450}, {0.08, 0.1, 0.12}},
        {{250, 320, 420}, {0.15, 0.05, 0.1}},
    };
    constexpr int STEPS = 36;
    for (const auto& [isps, epss] : stage_sets) {
        std::string isp_text;
        std::string eps_text;
        double dv_max = 0.0;
        for (std::size_t k = 0; k < isps.size(); ++k) {
            isp_text += (k > 0 ? ", " : "") + std::to_string(isps[k]);
            eps_text += (k > 0 ? ", " : "") + std::to_string(epss[k]);
            dv_max += isps[k] * G0 * std::log(1.0 / epss[k]);
        }
        int phase = 0;  // 0 too small, 1 solved, 2 not reachable
        int solved = 0;
        for (int step = 0; step <= STEPS; ++step) {
            const double dv = dv_max * (0.1 + 0.9 * step / STEPS);
            const ov::JsonValue answer =
                answer_to("aero_optimal_staging", R"("Isp":")" + isp_text + R"(","eps":")" + eps_text + R"(","dv":)" +
                                                      std::to_string(dv) + R"(,"m_pl":1000)");
            SCOPED_TRACE(isp_text + " / " + eps_text + " / dv " + std::to_string(dv));
            int at = 1;
            if (outcome_of(answer) != "SOLVED") {
                ASSERT_EQ(outcome_of(answer), "INVALID_INPUT");
                const std::string reason = message_of(answer);
                const bool small = reason.find(too_small) != std::string::npos;
                ASSERT_TRUE(small || reason.find(unreachable) != std::string::npos) << reason;
                at = small ? 0 : 2;
            }
            EXPECT_GE(at, phase);
            phase = std::max(phase, at);
            solved += at == 1;
        }
        EXPECT_GT(solved, STEPS / 4) << isp_text;  // the sweep is not one refusal
    }
}

}  // namespace
}  // namespace aero

// The documented questions of the Orbits and Re-entry topics that do not solve, each as the
// request it reads as: refused, or asking for the input it lacks, as documented. (The ones
// that solve are walked with their variants by the pack-lint test.)
#include <gtest/gtest.h>

#include <string>

#include "base/lib/json_value.h"
#include "model/dispatch/model_entry.h"
#include "model_test/solve_answers.h"

namespace aero {
namespace {

using testing::outcome_of;
using testing::solve_answer;
using testing::solve_request;

// The documented outcome of a question of the model, or "" when the model has no such question.
std::string documented_outcome(const std::string& question) {
    // The forms are scanned in order and the first match wins, so if a question were documented
    // twice, only the outcome of its earlier entry would count.
    for (const ov::JsonValue& form : domain_model().forms) {
        // The match is exact, including case, spacing and punctuation, so "Circular orbit:" and
        // "Circular orbit: h = 50 km" are separate entries. Each form reached must have a string
        // "q", as the pointer is used unchecked; "outcome" is read only from the form that
        // matches.
        if (form.find("q")->as_string() == question) return form.find("outcome")->as_string();
    }
    return "";
}

// The table holds no expected outcomes: each is looked up in the model by the question's text, so
// a change to a documented outcome changes what this test expects.
TEST(OrbitQuestions, RefusedAndIncompleteQuestionsGiveTheirDocumentedOutcomes) {
    const struct {
        // Serves as the lookup key and the failure label; it is not itself asked, so rewording it
        // here means rewording it in the model too.
        std::string question;
        std::string key;
        // The members of a JSON object without the braces, empty when the question gives no input.
        // Quantities with units are strings and bare numbers stay numbers, as in "m":"1000
        // kg","CD":6; a vector is a string without its brackets, so [7000, 0, 0] becomes "7000, 0,
        // 0".
        std::string inputs;
    } cases[] = {
        {"Altitude for period: T = 60 min", "aero_altitude_for_period", R"("T":"60 min")"},
        {"Altitude for period:", "aero_altitude_for_period", ""},
        {"Bi-elliptic transfer: h1 = 300 km, h2 = 200 km, hb = 400 km", "aero_bielliptic_transfer",
         R"("h1":"300 km","h2":"200 km","hb":"400 km")"},
        {"Bi-elliptic transfer: h1 = 300 km, h2 = 100000 km", "aero_bielliptic_transfer",
         R"("h1":"300 km","h2":"100000 km")"},
        {"Circular orbit: h = 50 km", "aero_circular_orbit", R"("h":"50 km")"},
        {"Circular orbit:", "aero_circular_orbit", ""},
        {"Escape speed: h = -10 km", "aero_escape_speed", R"("h":"-10 km")"},
        {"Escape speed:", "aero_escape_speed", ""},
        {"J2 apsidal rotation: hp = 700 km, ha = 700 km, i = 63.4 deg", "aero_j2_apsidal_rotation",
         R"("hp":"700 km","ha":"700 km","i":"63.4 deg")"},
        {"J2 apsidal rotation: hp = 500 km, i = 63.4 deg", "aero_j2_apsidal_rotation",
         R"("hp":"500 km","i":"63.4 deg")"},
        {"J2 nodal regression: hp = 700 km, i = 200 deg", "aero_j2_nodal_regression", R"("hp":"700 km","i":"200 deg")"},
        {"J2 nodal regression: hp = 700 km", "aero_j2_nodal_regression", R"("hp":"700 km")"},
        {"Lambert problem: r1 = [7000, 0, 0], r2 = [-7000, 1, 0], tof = 3600 s", "aero_lambert_problem",
         R"("r1":"7000, 0, 0","r2":"-7000, 1, 0","tof":"3600 s")"},
        {"Lambert problem: r1 = [7000, 0, 0], r2 = [0, 7000, 0]", "aero_lambert_problem",
         R"("r1":"7000, 0, 0","r2":"0, 7000, 0")"},
        {"Satellite coverage: h = 800 km, eps_min = 85 deg", "aero_satellite_coverage",
         R"("h":"800 km","eps_min":"85 deg")"},
        {"Satellite coverage:", "aero_satellite_coverage", ""},
        {"Sun-synchronous inclination: h = 7000 km", "aero_sun_synchronous_inclination", R"("h":"7000 km")"},
        {"Sun-synchronous inclination:", "aero_sun_synchronous_inclination", ""},
        {"Ballistic coefficient: m = 1000 kg, CD = 6, A = 1.5 m^2", "aero_ballistic_coefficient",
         R"("m":"1000 kg","CD":6,"A":"1.5 m^2")"},
        {"Ballistic coefficient: m = 1000 kg, CD = 1.2", "aero_ballistic_coefficient", R"("m":"1000 kg","CD":1.2)"},
        {"Peak deceleration: m = 1000 kg, CD = 1, A = 1 m^2, VE = 7000 m/s, gamma_e = 1 deg",
         "aero_ballistic_entry_peak_deceleration",
         R"("m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s","gamma_e":"1 deg")"},
        {"Peak deceleration: m = 1000 kg, CD = 1, A = 1 m^2, VE = 7000 m/s", "aero_ballistic_entry_peak_deceleration",
         R"("m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s")"},
        {"Re-entry speed: m = 1000 kg, CD = 1, A = 1 m^2, VE = 7000 m/s, gamma_e = 90 deg, h = 500 km",
         "aero_ballistic_entry_velocity",
         R"("m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s","gamma_e":"90 deg","h":"500 km")"},
        {"Re-entry speed: m = 1000 kg, CD = 1, A = 1 m^2, VE = 7000 m/s, gamma_e = 90 deg",
         "aero_ballistic_entry_velocity", R"("m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s","gamma_e":"90 deg")"},
    };
    for (const auto& c : cases) {
        // Every row fails at the same source lines, so the trace is what tells which question
        // failed.
        SCOPED_TRACE(c.question);
        const std::string outcome = documented_outcome(c.question);
        // An unknown question ends the whole test here, leaving the later rows unchecked, whereas
        // a wrong outcome below is recorded and the loop goes on.
        ASSERT_FALSE(outcome.empty()) << "not a documented question";
        EXPECT_EQ(outcome_of(solve_answer(solve_request(c.key, c.inputs))), outcome);
    }
}

}  // namespace
}  // namespace aero

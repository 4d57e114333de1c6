// The documented questions of the pack. Those of the Standard atmosphere, Airspeeds,
// Aerodynamics and Aircraft performance topics whose expected outcome is SOLVED, and every
// variant of them, solve through the JSON entry with the inputs the pack records for them;
// and every documented question of every topic, asked in words, gets its documented outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/solve_answers.h"

namespace aero {
namespace {

using testing::outcome_of;
using testing::solve_answer;

const std::set<std::string> KEYS{
    "aero_pressure_altitude",
    "aero_isa_properties",
    "aero_geopotential_altitude",
    "aero_flight_condition",
    "aero_density_altitude",
    "aero_true_airspeed_from_calibrated",
    "aero_calibrated_airspeed",
    "aero_total_temperature",
    "aero_mach_from_pitot",
    "aero_critical_mach",
    "aero_elliptic_wing_lifting_line",
    "aero_naca4_thin_airfoil",
    "aero_wing_loading",
    "aero_level_flight_lift_coefficient",
    "aero_stall_speed",
    "aero_drag_polar_optimum",
    "aero_induced_drag",
    "aero_min_drag_power_speeds",
    "aero_max_rate_of_climb_jet",
    "aero_max_climb_angle_jet",
    "aero_max_rate_of_climb_prop",
    "aero_absolute_ceiling_jet",
    "aero_service_ceiling_jet",
    "aero_time_to_climb",
    "aero_level_turn_bank",
    "aero_level_turn_load_factor",
    "aero_takeoff_ground_roll",
    "aero_landing_ground_roll",
    "aero_breguet_range_jet",
    "aero_breguet_range_prop",
    "aero_breguet_endurance_jet",
    "aero_jet_range_constant_altitude",
    "aero_prop_endurance_constant_altitude",
    "aero_jet_fuel_for_range",
    "aero_glide_range",
    "aero_wind_triangle",
};

std::string request_of(const std::string& key, const ov::JsonValue& inputs) {
    return ov::write_json(ov::JsonValue::object({{"key", ov::JsonValue::string(key)}, {"inputs", inputs}}));
}

TEST(DocumentedQuestions, SolvedQuestionsAndTheirVariantsSolve) {
    int solved = 0;
    for (const ov::JsonValue& form : domain_model().forms) {
        const ov::JsonValue* key = form.find("key");
        if (key == nullptr || !KEYS.contains(key->as_string())) continue;
        ASSERT_EQ(form.find("outcome")->as_string(), "SOLVED");
        SCOPED_TRACE(form.find("q")->as_string());
        EXPECT_EQ(outcome_of(solve_answer(request_of(key->as_string(), *form.find("inputs")))), "SOLVED");
        for (const ov::JsonValue& variant : form.find("checks")->items()) {
            SCOPED_TRACE(variant.find("q")->as_string());
            EXPECT_EQ(outcome_of(solve_answer(request_of(key->as_string(), *variant.find("inputs")))), "SOLVED");
        }
        ++solved;
    }
    EXPECT_EQ(solved, 126);
}

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// The procedure that lists a question among its documented questions.
const ov::ProcedureSpec* listing_procedure(const std::string& question) {
    for (const ov::ProcedureSpec& procedure : domain_model().procedures)
        if (std::find(procedure.questions.begin(), procedure.questions.end(), question) != procedure.questions.end())
            return &procedure;
    return nullptr;
}

// A refused question that writes the symbol LD as "L/D": neither the question reader nor the
// stated symbols read it, so its refusal is the pack's own.
const std::set<std::string> REFUSED_WITHOUT_A_READING{
    "Jet endurance: c = 0.6, L/D = 16, W0 = 600 kN, W1 = 450 kN",
};

// Asked as written, each documented question gets the outcome the pack documents for it,
// with no exception. A refused one is refused by its capability, in the capability's own
// words ("{name}: {reason}."), not with a choice among capabilities.
TEST(DocumentedQuestions, EveryDocumentedQuestionGetsItsDocumentedOutcome) {
    std::string differing;
    size_t asked = 0, refused = 0;
    for (const ov::JsonValue& form : domain_model().forms) {
        const std::string question = text_of(form, "q");
        const std::string documented = text_of(form, "outcome");
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        ++asked;
        if (text_of(answer, "outcome") != documented) {
            differing += question + " (" + documented + ") -> " + ov::write_json(answer) + "\n";
            continue;
        }
        if (documented != "INVALID_INPUT") continue;
        ++refused;
        const ov::ProcedureSpec* procedure = listing_procedure(question);
        ASSERT_NE(procedure, nullptr) << question;
        EXPECT_EQ(text_of(answer, "capability"), procedure->key) << question;
        if (REFUSED_WITHOUT_A_READING.contains(question)) continue;
        EXPECT_TRUE(text_of(answer, "message").starts_with(procedure->name + ": "))
            << question << " -> " << text_of(answer, "message");
    }
    EXPECT_TRUE(differing.empty()) << differing;
    EXPECT_EQ(asked, domain_model().forms.size());
    EXPECT_EQ(refused, 96u);
}

}  // namespace
}  // namespace aero

// Answers in the units the user works in: the rows and the explanation read one decision, the
// model's own value beside it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/compute/compute_request.h"
#include "core/search/question_route.h"
#include "core/search/routed_form.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

using Inputs = std::map<std::string, std::pair<std::string, std::string>>;

ComputeResult computed(std::string_view key, const Inputs& inputs) {
    CapForm form = *build_form(key);
    for (FormField& field : form.fields) {
        if (const auto given = inputs.find(field.symbol); given != inputs.end()) {
            std::tie(field.value, field.unit) = given->second;
        }
    }
    return compute_request(aero::MODEL_ENTRY, form).first;
}

const ValueRow& row_named(const ComputeResult& result, std::string_view name) {
    for (const ValueRow& row : result.rows) {
        if (row.name == name) return row;
    }
    ADD_FAILURE() << "no row " << name;
    static const ValueRow none;
    return none;
}

std::string user_unit(const ValueRow& row) { return row.in_user_unit ? row.in_user_unit->unit : std::string(); }

TEST(UserUnitsAnswerTest, AQuestionInKnotsAnswersInKnotsFirst) {
    const RoutedQuestion routed = route_question("TAS at FL350 for 250 KCAS?");
    const QuestionRoute* route = std::get_if<QuestionRoute>(&routed);
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(route->asked_output);
    CapForm form = *build_form(route->row.key);
    fill_routed_form(form, *route, true);
    const ComputeResult result = compute_request(aero::MODEL_ENTRY, form).first;
    ASSERT_TRUE(result.solved) << result.message;
    // The answer heads with the airspeed the model gives in knots; its SI row too is shown in
    // knots first, with the model's own unit beside.
    EXPECT_EQ(*route->asked_output, "TAS_kt");
    EXPECT_EQ(row_named(result, *route->asked_output).unit, "kt");
    const ValueRow& in_si = row_named(result, "TAS");
    EXPECT_EQ(user_unit(in_si), "kt");
    EXPECT_EQ(in_si.unit, "m/s");
}

TEST(UserUnitsAnswerTest, RowsAndExplanationInTheUsersFamily) {
    const struct {
        const char* key;
        Inputs inputs;
        const char* row;
        const char* unit;      // the row's first unit; empty: the model's own
        const char* explains;  // a piece of the explanation
    } cases[] = {
        // A length typed in feet: the range in feet too, as its figure shows it.
        {"aero_glide_range", {{"dh", {"6000", "ft"}}, {"LD", {"9", ""}}}, "range", "ft", "54000 ft (16459.2 m)"},
        // Speeds typed in knots: the ground speed in knots.
        {"aero_wind_triangle",
         {{"TAS", {"120", "kt"}},
          {"wind_speed", {"20", "kt"}},
          {"course", {"90", "deg"}},
          {"wind_from", {"45", "deg"}}},
         "GS",
         "kt",
         " kt ("},
        // Weight and area in customary units: the speed in knots, the wing loading in psf, though no
        // speed or pressure was typed.
        {"aero_stall_speed",
         {{"W", {"2400", "lbf"}}, {"S", {"174", "ft^2"}}, {"CLmax", {"1.6", ""}}, {"h", {"0", "ft"}}},
         "V_stall",
         "kt",
         ""},
        {"aero_stall_speed",
         {{"W", {"2400", "lbf"}}, {"S", {"174", "ft^2"}}, {"CLmax", {"1.6", ""}}, {"h", {"0", "ft"}}},
         "wing_loading",
         "psf",
         ""},
        // A runway "at sea level" read as 0 m chooses no metre over the family.
        {"aero_takeoff_ground_roll",
         {{"W", {"2400", "lbf"}},
          {"S", {"174", "ft^2"}},
          {"h", {"0", "m"}},
          {"T", {"600", "lbf"}},
          {"VLO", {"60", "kt"}}},
         "s",
         "ft",
         " ft ("},
        // SI in, SI out; an angle answered in radians reads in degrees.
        {"aero_stall_speed", {}, "V_stall", "", ""},
        {"aero_level_turn_bank", {}, "omega", "deg/s", ""},
    };
    for (const auto& c : cases) {
        const ComputeResult result = computed(c.key, c.inputs);
        ASSERT_TRUE(result.solved) << c.key << ": " << result.message;
        EXPECT_EQ(user_unit(row_named(result, c.row)), c.unit) << c.key << " " << c.row;
        ASSERT_TRUE(result.explanation) << c.key;
        EXPECT_NE(result.explanation->find(c.explains), std::string::npos) << c.key << ": " << *result.explanation;
    }
}

// Lambert's worked example: a component below the rounding of the others reads 0, and powers of
// ten read as ×10ⁿ in rows and explanations.
TEST(UserUnitsAnswerTest, NumbersAsAReaderWritesThem) {
    const ComputeResult lambert = computed("aero_lambert_problem", {});
    ASSERT_TRUE(lambert.solved) << lambert.message;
    EXPECT_EQ(row_named(lambert, "v1").display_text.find("e-"), std::string::npos)
        << row_named(lambert, "v1").display_text;
    ASSERT_TRUE(lambert.explanation);
    EXPECT_EQ(lambert.explanation->find("e-1"), std::string::npos) << *lambert.explanation;
    for (const ValueRow& row : lambert.rows) EXPECT_EQ(row.display_text.find("e+"), std::string::npos) << row.name;
}

}  // namespace
}  // namespace desktop

// Forms built from the pack's declared inputs and the worked examples.
#include "core/data/cap_form.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

struct Row {
    const char* symbol;
    const char* input_type;
    const char* value;
    const char* unit;
    bool required;
};

void expect_rows(const CapForm& form, std::initializer_list<Row> rows) {
    ASSERT_EQ(form.fields.size(), rows.size());
    size_t i = 0;
    for (const Row& row : rows) {
        const FormField& field = form.fields[i++];
        SCOPED_TRACE(row.symbol);
        EXPECT_EQ(field.symbol, row.symbol);
        EXPECT_EQ(field.input_type, row.input_type);
        EXPECT_EQ(field.value, row.value);
        EXPECT_EQ(field.unit, row.unit);
        EXPECT_EQ(field.example_value, field.value);
        EXPECT_EQ(field.example_unit, field.unit);
        EXPECT_EQ(field.required, row.required);
    }
}

TEST(CapFormTest, AbsoluteCeilingStartsFromItsWorkedExample) {
    const auto form = build_form("aero_absolute_ceiling_jet");
    ASSERT_TRUE(form);
    expect_rows(*form, {{"W", "number", "100000", "N", true},
                        {"S", "number", "30", "m^2", true},
                        {"T0", "number", "13486.7106269", "N", true},  // 12 significant digits
                        {"CD0", "number", "0.02", "", true},
                        {"AR", "number", "7", "", true},
                        {"e", "number", "0.8", "", true}});
    EXPECT_EQ(form->fields[0].meaning, "aircraft weight (N, kN, lbf)");
    EXPECT_EQ(form->key, "aero_absolute_ceiling_jet");
    EXPECT_EQ(form->model_id, "aerospace_engineering");
    EXPECT_FALSE(form->target || form->initial_target || form->target_choice);
}

TEST(CapFormTest, OptionalChoiceVectorAndIntegerInputs) {
    const auto airspeed = build_form("aero_true_airspeed_from_calibrated");
    ASSERT_TRUE(airspeed);
    ASSERT_EQ(airspeed->fields.size(), 3u);
    expect_rows(
        *airspeed,
        {{"CAS", "number", "100", "m/s", true}, {"hp", "number", "0", "m", true}, {"T", "number", "", "K", false}});

    const auto lambert = build_form("aero_lambert_problem");
    ASSERT_TRUE(lambert);
    const auto& fields = lambert->fields;
    const auto direction = std::find_if(fields.begin(), fields.end(), [](auto& f) { return f.symbol == "direction"; });
    ASSERT_NE(direction, fields.end());
    EXPECT_EQ(direction->input_type, "choice");
    EXPECT_EQ(direction->choices, (std::vector<std::string>{"prograde", "retrograde"}));
    EXPECT_EQ(direction->value, "");
    EXPECT_FALSE(direction->required);
    EXPECT_EQ(fields[0].symbol, "r1");
    EXPECT_EQ(fields[0].input_type, "vector");
    EXPECT_EQ(fields[0].value, "7000, 0, 0");
    EXPECT_EQ(fields[1].value, "0, 7000, 0");

    const auto stages = build_form("aero_identical_stages_payload");
    ASSERT_TRUE(stages);
    EXPECT_EQ(stages->fields[0].symbol, "n");
    EXPECT_EQ(stages->fields[0].input_type, "integer");
    EXPECT_EQ(stages->fields[0].value, "1");
}

TEST(CapFormTest, UnknownKeysGiveNoFormAndFormsAreIndependentCopies) {
    EXPECT_FALSE(build_form("aero_no_such_capability"));
    EXPECT_FALSE(build_form("AERO_CRITICAL_MACH"));
    EXPECT_EQ(default_unit("acceleration"), "m/s^2");
    EXPECT_EQ(default_unit("number"), "");
    auto first = build_form("aero_critical_mach");
    const auto second = build_form("aero_critical_mach");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    first->fields[0].value = "-0.5";
    EXPECT_EQ(second->fields[0].value, "-0.43");
}

}  // namespace
}  // namespace desktop

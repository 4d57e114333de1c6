// Value boxes read as people type quantities: the unit typed with the value, the model's number
// codes and temperature scales by their letters.
#include "core/data/typed_unit.h"

#include <gtest/gtest.h>

#include "core/compute/compute_request.h"
#include "core/compute/solve_request.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

FormField row(const char* value, const char* unit, const char* default_unit, const char* input_type = "number") {
    FormField field;
    field.symbol = "x";
    field.value = value;
    field.unit = unit;
    field.default_unit = default_unit;
    field.input_type = input_type;
    return field;
}

TEST(TypedUnitTest, ReadsTheValueBoxAsTyped) {
    const struct {
        FormField field;
        ValueAndUnit read;
    } cases[] = {
        // A unit typed with the value wins over the unit box.
        {row("120 kt", "m/s", "m/s"), {"120", "kt"}},
        {row(" 120kt ", "m/s", "m/s"), {"120", "kt"}},
        {row("-1.5e3 ft", "m", "m"), {"-1.5e3", "ft"}},
        {row("3 xyz", "m", "m"), {"3", "xyz"}},  // the engine names what it cannot read
        // The model's flight-level code, where the row is a length.
        {row("FL100", "m", "m"), {"10000", "ft"}},
        {row("FL 350", "m", "m"), {"35000", "ft"}},
        {row("FL100", "m/s", "m/s"), {"FL100", "m/s"}},
        // Temperature scales by letter or name, in the value box or the unit box.
        {row("59", "F", "K"), {"59", "°F"}},
        {row("59 F", "K", "K"), {"59", "°F"}},
        {row("15", "deg C", "K"), {"15", "°C"}},
        {row("15", "Fahrenheit", "K"), {"15", "°F"}},
        {row("15", "degF", "K"), {"15", "degF"}},
        {row("288", "K", "K"), {"288", "K"}},
        {row("9", "F", "F"), {"9", "F"}},  // a farad where a capacitance is meant
        // Left alone: plain numbers, lists, rows of no unit, and rows that are no number.
        {row("1e5", "Pa", "Pa"), {"1e5", "Pa"}},
        {row("1000, 183.9", "kg", "kg"), {"1000, 183.9", "kg"}},
        {row("0.8 kt", "", "1"), {"0.8 kt", ""}},
        {row("7000 km", "", "m", "vector"), {"7000 km", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typed_value_and_unit(c.field), c.read) << c.field.value << " | " << c.field.unit;
    }
}

// The form data itself takes the typed unit, and the engine computes it.
TEST(TypedUnitTest, PilotsInputsComputeInTheForm) {
    CapForm form = *build_form("aero_true_airspeed_from_calibrated");
    for (FormField& field : form.fields) {
        if (field.symbol == "CAS") std::tie(field.value, field.unit) = std::pair("250 kt", "m/s");
        if (field.symbol == "hp") std::tie(field.value, field.unit) = std::pair("FL100", "m");
        if (field.symbol == "T") std::tie(field.value, field.unit) = std::pair("23", "F");
    }
    EXPECT_NE(build_solve_request(form).text.find(R"("CAS":"250 kt")"), std::string::npos);
    const ComputeResult result = compute_request(aero::MODEL_ENTRY, form).first;
    EXPECT_TRUE(result.solved) << result.message;

    take_typed_units(form);
    for (const FormField& field : form.fields) {
        if (field.symbol == "CAS") {
            EXPECT_EQ(ValueAndUnit(field.value, field.unit), ValueAndUnit("250", "kt"));
        }
        if (field.symbol == "hp") {
            EXPECT_EQ(ValueAndUnit(field.value, field.unit), ValueAndUnit("10000", "ft"));
        }
        if (field.symbol == "T") {
            EXPECT_EQ(ValueAndUnit(field.value, field.unit), ValueAndUnit("23", "°F"));
        }
    }
}

}  // namespace
}  // namespace desktop

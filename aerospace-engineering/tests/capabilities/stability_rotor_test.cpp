// The stability and rotor capabilities beyond their cases in cases/topics: a missing input
// quotes the structured example, and a disk area that underflows is out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/pack/native_dispatch.h"
#include "model/dispatch/dispatch_native.h"
#include "model/procedures/propellers_and_rotors/propellers_and_rotors.h"
#include "model_test/solve_answers.h"
#include "runtime/py/value.h"

namespace aero {
namespace {

using testing::message_of;
using testing::outcome_of;
using testing::solve_answer;

const std::string NEUTRAL_POINT_INPUTS = R"("h_ac":0.25,"a_w":5,"a_t":5,"St_S":0.2,"lt_c":4,"h_cg":0.3)";

TEST(StabilityAndRotors, MissingRequiredInputQuotesTheStructuredExample) {
    const ov::JsonValue answer =
        solve_answer(R"({"key":"aero_actuator_disk_hover","inputs":{"T":"20 kN","D":"10 m"}})");
    EXPECT_EQ(outcome_of(answer), "NEEDS_INPUT");
    EXPECT_EQ(message_of(answer),
              "aero_actuator_disk_hover needs rho (air density). Example: "
              "solve('aero_actuator_disk_hover', T='6.28319 N', D='2 m', rho='1 kg/m^3').");
    const ov::JsonValue neutral =
        solve_answer(R"({"key":"aero_neutral_point","inputs":{)" + NEUTRAL_POINT_INPUTS + "}}");
    EXPECT_EQ(outcome_of(neutral), "NEEDS_INPUT");
    EXPECT_NE(message_of(neutral).find("Example: solve('aero_neutral_point', h_ac=0.25, a_w=5, a_t=5, St_S=0.2, "
                                       "lt_c=4, deps=0.5, h_cg=0.3)."),
              std::string::npos)
        << message_of(neutral);
}

// A disk area that underflows to zero divides by zero: inputs out of range, not a defect.
TEST(StabilityAndRotors, DiskAreaThatUnderflowsIsOutOfRange) {
    const ov::NativeOutcome outcome =
        dispatch_native("aero_actuator_disk_hover", {{"T", 1.0}, {"D", 1e-170}, {"rho", 1.0}});
    ASSERT_TRUE(std::holds_alternative<ov::NativeInvalid>(outcome));
    EXPECT_EQ(std::get<ov::NativeInvalid>(outcome).message, "these inputs give a result out of range");
    const ov::PyResult area =
        check_actuator_disk(ov::PyValue::from_float(1.0), ov::PyValue::from_float(2.0), ov::PyValue::from_float(1.0));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->as_float(), std::numbers::pi);
}

}  // namespace
}  // namespace aero

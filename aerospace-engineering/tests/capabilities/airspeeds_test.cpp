// The isentropic ratios, the gamma rule and the Rayleigh pitot ratio called directly (the
// airspeed capabilities' answers are in cases/topics/airspeeds.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/procedures/airspeeds/airspeeds.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using ov::test::b;
using ov::test::f;
using ov::test::i;

const std::string GAMMA_RANGE = "the ratio of specific heats gamma must lie between 1.05 and 1.7";

TEST(Airspeeds, IsentropicHelpers) {
    EXPECT_EQ(stagnation_pressure_ratio(f(1.0), f(1.4))->as_float(), 1.892929158737854);
    EXPECT_EQ(stagnation_temperature_ratio(i(1), f(1.4))->as_float(), 1.2);
    EXPECT_EQ(rayleigh_pitot_ratio(f(20.0), f(1.4))->as_float(), 515.4840246351372);
}

TEST(Airspeeds, GammaRuleGivesAFloatOrItsOwnMessage) {
    EXPECT_TRUE(check_gamma(f(1.05))->is(ov::PyTag::Float));
    for (const ov::PyValue& refused : {i(1), b(true), ov::test::s("1.4"), f(std::nan(""))}) {
        const ov::PyResult r = check_gamma(refused);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().message, GAMMA_RANGE);
    }
}

}  // namespace
}  // namespace aero

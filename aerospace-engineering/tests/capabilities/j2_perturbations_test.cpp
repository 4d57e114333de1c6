// The J2 capabilities beyond their cases in cases/topics/orbits.txt: the circular default of
// the apogee, and published values of the nodal regression, the apsidal rotation and the
// sun-synchronous inclination.
#include <gtest/gtest.h>

#include <string>

#include "answer_values.h"

namespace aero {
namespace {

using testing::expect_printed;
using testing::output_number;
using testing::solve_answer;
using testing::solve_request;
using testing::values_json;

std::string nodal(const std::string& hp, const std::string& i, const std::string& ha = "") {
    std::string inputs = R"("hp":")" + hp + R"(","i":")" + i + R"(")";
    if (!ha.empty()) inputs += R"(,"ha":")" + ha + R"(")";
    return solve_request("aero_j2_nodal_regression", inputs);
}
std::string apsidal(const std::string& hp, const std::string& ha, const std::string& i) {
    return solve_request("aero_j2_apsidal_rotation", R"("hp":")" + hp + R"(","ha":")" + ha + R"(","i":")" + i + R"(")");
}
std::string sun_synchronous(const std::string& h) {
    return solve_request("aero_sun_synchronous_inclination", R"("h":")" + h + R"(")");
}

TEST(J2Perturbations, AbsentApogeeAnswersAsACircularOrbit) {
    EXPECT_EQ(
        values_json(solve_answer(nodal("19134409.799999997 m", "1.0471975511965976 rad"))),
        values_json(solve_answer(nodal("19134409.799999997 m", "1.0471975511965976 rad", "19134409.799999997 m"))));
    EXPECT_EQ(values_json(solve_answer(nodal("700 km", "98 deg"))),
              values_json(solve_answer(nodal("700 km", "98 deg", "700 km"))));
}

TEST(J2Perturbations, AgreeWithPublishedValues) {
    // Curtis, Orbital Mechanics for Engineering Students, the J2 example of a 280 km by 400 km
    // orbit inclined at 51.43 deg: the node regresses 5.181 deg/day, the perigee advances
    // 3.920 deg/day.
    expect_printed(output_number(solve_answer(nodal("280 km", "51.43 deg", "400 km")), "raan_rate_deg_day"), "-5.181");
    expect_printed(output_number(solve_answer(apsidal("280 km", "400 km", "51.43 deg")), "argp_rate_deg_day"), "3.920");
    // USGS, Landsat 8 Data Users Handbook: a sun-synchronous orbit at 705 km, inclined at
    // 98.2 deg, with a period of 98.9 minutes.
    const ov::JsonValue landsat = solve_answer(sun_synchronous("705 km"));
    expect_printed(output_number(landsat, "i_deg"), "98.2");
    expect_printed(output_number(landsat, "period_min"), "98.9");
    // CNES, SPOT 5 orbit: sun-synchronous at 822 km, inclined at 98.7 deg.
    expect_printed(output_number(solve_answer(sun_synchronous("822 km")), "i_deg"), "98.7");
}

}  // namespace
}  // namespace aero

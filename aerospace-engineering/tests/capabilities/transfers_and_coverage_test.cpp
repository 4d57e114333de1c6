// The bi-elliptic transfer and satellite coverage beyond their cases in
// cases/topics/orbits.txt: an elevation that is not a number, the default elevation, and
// published values.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "answer_values.h"
#include "model/procedures/orbits/satellite_coverage.h"

namespace aero {
namespace {

using testing::expect_printed;
using testing::output_number;
using testing::solve_answer;
using testing::solve_request;
using testing::values_json;

const std::string ELEVATION = "the minimum elevation angle must lie between 0 and 80 degrees";

std::string bielliptic(const std::string& h1, const std::string& h2, const std::string& hb) {
    return solve_request("aero_bielliptic_transfer",
                         R"("h1":")" + h1 + R"(","h2":")" + h2 + R"(","hb":")" + hb + R"(")");
}
std::string coverage(const std::string& h, const std::string& eps_min = "") {
    std::string inputs = R"("h":")" + h + R"(")";
    if (!eps_min.empty()) inputs += R"(,"eps_min":")" + eps_min + R"(")";
    return solve_request("aero_satellite_coverage", inputs);
}

TEST(TransfersAndCoverage, ElevationThatIsNotANumberIsRefused) {
    for (const ov::PyValue& eps_min :
         {ov::PyValue::from_float(std::numeric_limits<double>::quiet_NaN()), ov::PyValue(), ov::new_str_value("0")}) {
        const ov::PyResult r = compute_satellite_coverage(ov::PyValue::from_float(800000.0), eps_min);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message, ELEVATION);
    }
}

TEST(TransfersAndCoverage, AbsentElevationAnswersAsZeroElevation) {
    EXPECT_EQ(values_json(solve_answer(coverage("6378136.6 m"))),
              values_json(solve_answer(coverage("6378136.6 m", "0 deg"))));
    EXPECT_EQ(values_json(solve_answer(coverage("800 km"))), values_json(solve_answer(coverage("800 km", "0 rad"))));
}

TEST(TransfersAndCoverage, AgreeWithPublishedValues) {
    // Vallado, Fundamentals of Astrodynamics and Applications, Example 6-1: Hohmann transfer
    // from a radius of 6569.4781 km to the geosynchronous 42 159.4856 km: burns of 2.457038
    // and 1.478187 km/s, 3.935224 km/s in all. With hb = h2 the first two burns are those.
    const ov::JsonValue hohmann = solve_answer(bielliptic("191.34451 km", "35781.34897 km", "35781.34897 km"));
    expect_printed(output_number(hohmann, "dv1") / 1000.0, "2.457038");
    expect_printed(output_number(hohmann, "dv2") / 1000.0, "1.478187");
    expect_printed(output_number(hohmann, "dv_hohmann") / 1000.0, "3.935224");
    // The bi-elliptic exercise from a 7200 km to a 125 000 km radius by way of 190 000 km
    // (smallsat orbital-mechanics exercises, mu = 398 600 km^3/s^2): 3.9626 km/s in 129.19 h,
    // against 3.9878 km/s for the Hohmann transfer.
    const ov::JsonValue far = solve_answer(bielliptic("821.8634 km", "118621.8634 km", "183621.8634 km"));
    expect_printed(output_number(far, "dv") / 1000.0, "3.9626");
    expect_printed(output_number(far, "t") / 3600.0, "129.19");
    expect_printed(output_number(far, "dv_hohmann") / 1000.0, "3.9878");
    // Wertz and Larson, Space Mission Analysis and Design, Earth geometry: from geosynchronous
    // altitude the Earth's angular radius is 8.7 deg and the Earth central angle to the
    // horizon 81.3 deg.
    const ov::JsonValue geostationary = solve_answer(coverage("35786 km"));
    expect_printed(output_number(geostationary, "nadir_deg"), "8.7");
    expect_printed(output_number(geostationary, "lambda_deg"), "81.3");
}

}  // namespace
}  // namespace aero

#include "model/procedures/orbits/satellite_coverage.h"

#include "model/physics/orbital/two_body_earth.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;

// Wertz & Larson, Space Mission Analysis and Design, 3rd ed., ch. 5 (Earth geometry viewed
// from space); the covered fraction is that of a spherical cap.
ov::PyResult compute_satellite_coverage(ov::PyValue h, ov::PyValue eps_min) {
    AERO_CHECK(check_orbit_altitude(h));
    const char* const elevation_range = "the minimum elevation angle must lie between 0 and 80 degrees";
    if (!ov::is_plain_number(eps_min)) return require_that(false, elevation_range);
    AERO_CHECK(require(0 <= eps_min && eps_min <= 80 * DEG(), elevation_range));
    AERO_LET(r, R_EARTH() + h);
    AERO_LET(eta, asin(R_EARTH() * cos(eps_min) / r));
    AERO_LET(lambda, PI / 2 - eps_min - eta);
    AERO_LET(d, R_EARTH() * sin(lambda) / sin(eta));
    AERO_LET(lambda_deg, degrees(lambda));
    AERO_LET(nadir_deg, degrees(eta));
    AERO_LET(coverage, (1 - cos(lambda)) / 2);
    return rounded_outputs(
        {{"lambda_deg", lambda_deg}, {"nadir_deg", nadir_deg}, {"slant_range", d}, {"coverage", coverage}});
}

}  // namespace aero

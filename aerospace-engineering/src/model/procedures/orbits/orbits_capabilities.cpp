#include "model/procedures/topics.h"

#include "model/procedures/input_defaults.h"
#include "model/procedures/orbits/bielliptic_transfer.h"
#include "model/procedures/orbits/circular_orbits.h"
#include "model/procedures/orbits/j2_perturbations.h"
#include "model/procedures/orbits/lambert_problem.h"
#include "model/procedures/orbits/satellite_coverage.h"

namespace aero {
namespace {

ov::PyResult default_prograde() { return ov::new_str_value("prograde"); }

}  // namespace

// The rows of the topic Orbits in the pack's order.
std::vector<Capability> orbits_capabilities() {
    return {
        capability<&compute_altitude_for_period>("aero_altitude_for_period", {{"T"}}),
        capability<&compute_bielliptic_transfer>("aero_bielliptic_transfer", {{"h1"}, {"h2"}, {"hb"}}),
        capability<&compute_circular_orbit>("aero_circular_orbit", {{"h"}}),
        capability<&compute_escape_speed>("aero_escape_speed", {{"h"}}),
        capability<&compute_j2_apsidal_rotation>("aero_j2_apsidal_rotation", {{"hp"}, {"ha"}, {"i"}}),
        capability<&compute_j2_nodal_regression>("aero_j2_nodal_regression", {{"hp"}, {"i"}, {"ha", default_none}}),
        capability<&compute_lambert_problem>("aero_lambert_problem",
                                             {{"r1"}, {"r2"}, {"tof"}, {"direction", default_prograde}}),
        capability<&compute_satellite_coverage>("aero_satellite_coverage", {{"h"}, {"eps_min", default_zero}}),
        capability<&compute_sun_synchronous_inclination>("aero_sun_synchronous_inclination", {{"h"}}),
    };
}

}  // namespace aero

#include "model/procedures/orbits/bielliptic_transfer.h"

#include "model/physics/orbital/two_body_earth.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 6 (Hohmann and bi-elliptic
// transfers), with the vis-viva speeds of ch. 2.
ov::PyResult compute_bielliptic_transfer(ov::PyValue h1, ov::PyValue h2, ov::PyValue hb) {
    for (const ov::PyValue* h : {&h1, &h2, &hb}) AERO_CHECK(check_orbit_altitude(*h));
    AERO_LET(r1, R_EARTH() + h1);
    AERO_LET(r2, R_EARTH() + h2);
    AERO_LET(rb, R_EARTH() + hb);
    AERO_CHECK(require(r1 < r2 && r2 <= rb, "the bi-elliptic transfer here is outward: h1 < h2 <= hb"));
    const ov::PyValue mu = MU_EARTH();
    AERO_LET(a1, (r1 + rb) / 2);
    AERO_LET(a2, (r2 + rb) / 2);
    // Each burn is the vis-viva speed after it less the one before, positive outward.
    AERO_LET(dv1, sqrt(mu * (2 / r1 - 1 / a1)) - sqrt(mu / r1));
    AERO_LET(dv2, sqrt(mu * (2 / rb - 1 / a2)) - sqrt(mu * (2 / rb - 1 / a1)));
    AERO_LET(dv3, sqrt(mu * (2 / r2 - 1 / a2)) - sqrt(mu / r2));
    AERO_LET(t, PI * (sqrt(pow(a1, 3) / mu) + sqrt(pow(a2, 3) / mu)));
    AERO_LET(at, (r1 + r2) / 2);
    AERO_LET(dv_hohmann,
             (sqrt(mu * (2 / r1 - 1 / at)) - sqrt(mu / r1)) + (sqrt(mu / r2) - sqrt(mu * (2 / r2 - 1 / at))));
    AERO_LET(dv, dv1 + dv2 + dv3);
    AERO_LET(t_days, t / DAY());
    return rounded_outputs({{"dv1", dv1},
                            {"dv2", dv2},
                            {"dv3", dv3},
                            {"dv", dv},
                            {"t", t},
                            {"t_days", t_days},
                            {"dv_hohmann", dv_hohmann}});
}

}  // namespace aero

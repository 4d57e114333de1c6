#include "model/procedures/orbits/circular_orbits.h"

#include "model/physics/orbital/two_body_earth.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 2 (circular orbits).
ov::PyResult compute_circular_orbit(ov::PyValue h) {
    AERO_CHECK(check_orbit_altitude(h));
    AERO_LET(r, R_EARTH() + h);
    AERO_LET(v, sqrt(MU_EARTH() / r));
    AERO_LET(T, term(2) * PI * sqrt(pow(r, 3) / MU_EARTH()));
    AERO_LET(T_min, T / 60.0);
    AERO_LET(revs_per_day, DAY() / T);
    return rounded_outputs({{"v", v}, {"T", T}, {"T_min", T_min}, {"revs_per_day", revs_per_day}});
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 2 (circular orbits): the
// period solved for the radius.
ov::PyResult compute_altitude_for_period(ov::PyValue T) {
    AERO_CHECK(require_positive("the period", T));
    AERO_LET(r, pow(MU_EARTH() * pow(T / (term(2) * PI), 2), 1.0 / term(3.0)));
    AERO_LET(h, r - R_EARTH());
    // The period sets the radius, so the range is checked on the altitude it gives.
    AERO_CHECK(check_orbit_altitude(h));
    AERO_LET(h_km, h / 1000.0);
    AERO_LET(v, sqrt(MU_EARTH() / r));
    return rounded_outputs({{"h", h}, {"h_km", h_km}, {"v", v}});
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 2 (parabolic trajectories:
// the escape speed).
ov::PyResult compute_escape_speed(ov::PyValue h) {
    AERO_CHECK(require_in_range(h, 0, 1e9, "the altitude must lie between 0 and 1e6 km"));
    AERO_LET(r, R_EARTH() + h);
    AERO_LET(v_esc, sqrt(term(2) * MU_EARTH() / r));
    AERO_LET(v_circ, sqrt(MU_EARTH() / r));
    AERO_LET(dv, v_esc - v_circ);
    return rounded_outputs({{"v_esc", v_esc}, {"v_circ", v_circ}, {"dv", dv}});
}

}  // namespace aero

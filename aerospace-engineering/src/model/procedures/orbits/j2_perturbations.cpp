#include "model/procedures/orbits/j2_perturbations.h"

#include "model/physics/orbital/two_body_earth.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 2 (elliptical orbits).
ov::Expected<J2Elements, ov::PyErr> j2_orbit_elements(const ov::PyValue& hp, ov::PyValue ha, const ov::PyValue& i) {
    const ov::PyValue lowest = num(100000.0);
    const ov::PyValue highest = num(100000000.0);
    AERO_CHECK(check_altitude(hp, lowest, highest));
    if (ha.is(ov::PyTag::None)) ha = hp;
    AERO_CHECK(check_altitude(ha, lowest, highest));
    AERO_CHECK(require(hp <= ha, "the apogee altitude must not be below the perigee altitude"));
    AERO_CHECK(require(DEG() <= i && i <= 179 * DEG(),
                       "the inclination must lie between 1 and 179 degrees (the node and perigee are undefined "
                       "for an equatorial orbit)"));
    AERO_LET(rp, R_EARTH() + hp);
    AERO_LET(ra, R_EARTH() + ha);
    AERO_LET(a, (rp + ra) / 2);
    AERO_LET(e, (ra - rp) / (ra + rp));
    AERO_LET(p, a * (1 - e * e));
    AERO_LET(n, sqrt(MU_EARTH() / pow(a, 3)));
    return J2Elements{a, e, p, n};
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 4 (effects of the Earth's
// oblateness: regression of the node).
ov::PyResult compute_j2_nodal_regression(ov::PyValue hp, ov::PyValue i, ov::PyValue ha) {
    AERO_TRY(orbit, j2_orbit_elements(hp, ha, i));
    AERO_LET(rate, -1.5 * orbit.n * J2() * pow(R_EARTH() / orbit.p, 2) * cos(i));
    // A polar orbit's node stands still: no drift of rounding residue.
    AERO_LET(polar, abs(cos(i)) < 1e-12);
    if (polar) rate = num(0.0);
    AERO_LET(raan_rate_deg_day, rate / DEG() * DAY());
    return rounded_outputs({{"raan_rate_deg_day", raan_rate_deg_day}, {"raan_rate", rate}});
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 4 (effects of the Earth's
// oblateness: advance of the perigee).
ov::PyResult compute_j2_apsidal_rotation(ov::PyValue hp, ov::PyValue ha, ov::PyValue i) {
    AERO_TRY(orbit, j2_orbit_elements(hp, ha, i));
    AERO_CHECK(
        require(1e-4 <= orbit.e, "the orbit must be eccentric (apogee above perigee) for its perigee to be defined"));
    AERO_LET(rate, 0.75 * orbit.n * J2() * pow(R_EARTH() / orbit.p, 2) * (5 * pow(cos(i), 2) - 1));
    AERO_LET(argp_rate_deg_day, rate / DEG() * DAY());
    return rounded_outputs({{"argp_rate_deg_day", argp_rate_deg_day}, {"argp_rate", rate}});
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 4 (effects of the Earth's
// oblateness: sun-synchronous orbits).
ov::PyResult compute_sun_synchronous_inclination(ov::PyValue h) {
    AERO_CHECK(check_altitude(h, num(100000.0), num(6000000.0)));
    AERO_LET(r, R_EARTH() + h);
    AERO_LET(n, sqrt(MU_EARTH() / pow(r, 3)));
    AERO_LET(cos_i, -SUN_MEAN_MOTION() / (1.5 * n * J2() * pow(R_EARTH() / r, 2)));
    // cos_i is negative; above about 5970 km the J2 drift cannot keep up with the Sun.
    AERO_CHECK(require(-term(1.0) <= cos_i,
                       "no sun-synchronous circular orbit exists at this altitude (the J2 drift is too slow)"));
    AERO_LET(i, acos(cos_i));
    AERO_LET(i_deg, i / DEG());
    AERO_LET(period_min, term(2) * PI / n / 60.0);
    return rounded_outputs({{"i_deg", i_deg}, {"period_min", period_min}});
}

}  // namespace aero

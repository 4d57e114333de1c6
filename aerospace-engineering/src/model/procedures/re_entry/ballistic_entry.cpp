#include "model/procedures/re_entry/ballistic_entry.h"

#include <numbers>

#include "model/support/notation.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;

ov::PyResult ballistic_entry(const ov::PyValue& m, const ov::PyValue& CD, const ov::PyValue& A, const ov::PyValue& VE,
                             const ov::PyValue& gamma_e, const ov::PyValue& H, const ov::PyValue& rho0) {
    AERO_CHECK(require_positive("the mass, drag coefficient, area, entry speed, scale height and surface density", m,
                                CD, A, VE, H, rho0));
    AERO_CHECK(require(0 < gamma_e && gamma_e <= PI / term(2),
                       "the entry flight-path angle (below the horizontal) must lie between 0 and 90 degrees"));
    AERO_CHECK(require(2 * DEG() <= gamma_e,
                       "the straight-line ballistic (Allen-Eggers) model needs an entry angle of at least 2 degrees"));
    return evaluate(m / (CD * A));
}

// Allen & Eggers, NACA Report 1381: the speed of a straight ballistic entry into an
// exponential atmosphere.
ov::PyResult compute_ballistic_entry_velocity(ov::PyValue m, ov::PyValue CD, ov::PyValue A, ov::PyValue VE,
                                              ov::PyValue gamma_e, ov::PyValue h, ov::PyValue H, ov::PyValue rho0) {
    AERO_TRY(beta, ballistic_entry(m, CD, A, VE, gamma_e, H, rho0));
    const char* const altitude_range = "the altitude must lie between sea level and 40 scale heights";
    if (!ov::is_plain_number(h)) return require_that(false, altitude_range);
    AERO_CHECK(require(0 <= h && h <= 40 * H, altitude_range));
    AERO_LET(s, sin(gamma_e));
    AERO_LET(rho, rho0 * exp(-h / H));
    AERO_LET(V, VE * exp(-rho * H / (2 * beta * s)));
    AERO_LET(a, rho * V * V / (2 * beta));
    AERO_LET(n, a / G0());
    return rounded_outputs({{"V", V}, {"n", n}, {"a", a}});
}

// Allen & Eggers, NACA Report 1381: the peak deceleration, its altitude and speed.
ov::PyResult compute_ballistic_entry_peak_deceleration(ov::PyValue m, ov::PyValue CD, ov::PyValue A, ov::PyValue VE,
                                                       ov::PyValue gamma_e, ov::PyValue H, ov::PyValue rho0) {
    AERO_TRY(beta, ballistic_entry(m, CD, A, VE, gamma_e, H, rho0));
    AERO_LET(s, sin(gamma_e));
    AERO_LET(h_peak, H * log(rho0 * H / (beta * s)));
    AERO_CHECK(require(0 < h_peak, "the deceleration would peak below sea level (the body reaches the ground first)"));
    AERO_LET(a_max, VE * VE * s / (2 * term(std::numbers::e) * H));
    AERO_LET(n_max, a_max / G0());
    AERO_LET(V_peak, VE * exp(-term(0.5)));
    return rounded_outputs({{"n_max", n_max}, {"a_max", a_max}, {"h_peak", h_peak}, {"V_peak", V_peak}});
}

// Allen & Eggers, NACA Report 1381: the ballistic coefficient m / (CD A).
ov::PyResult compute_ballistic_coefficient(ov::PyValue m, ov::PyValue CD, ov::PyValue A) {
    AERO_CHECK(require_positive("the mass, drag coefficient and reference area", m, CD, A));
    AERO_CHECK(require(CD <= 5, "the drag coefficient must be at most 5"));
    AERO_LET(beta, m / (CD * A));
    // g0 / (lbf / ft^2) turns kg/m^2 into pounds-force per square foot.
    AERO_LET(beta_psf, m / (CD * A) * G0() / (LBF() / pow(FT(), 2)));
    return rounded_outputs({{"beta", beta}, {"beta_psf", beta_psf}});
}

}  // namespace aero

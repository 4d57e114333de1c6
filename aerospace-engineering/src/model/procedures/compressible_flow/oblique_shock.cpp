#include "model/procedures/compressible_flow/oblique_shock.h"

#include "model/physics/gas_dynamics/gas_dynamics_checks.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/physics/gas_dynamics/oblique_shock_relations.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

const char* const UPSTREAM_MACH = "the upstream Mach number must lie between 1 and 20";

// The outputs of a shock state (theta, Mn1, M2, p2/p1, rho2/rho1, p02/p01) after the angle
// output that leads them.
ov::PyResult shock_outputs(Output angle, const std::vector<ov::PyValue>& state) {
    const ov::PyValue& p21 = state[3];
    const ov::PyValue& r21 = state[4];
    AERO_LET(T21, p21 / r21);
    return rounded_outputs({std::move(angle),
                            {"M2", state[2]},
                            {"p2_p1", p21},
                            {"T2_T1", T21},
                            {"rho2_rho1", r21},
                            {"p02_p01", state[5]},
                            {"Mn1", state[1]}});
}

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.17) solved for beta on the weak or the
// strong branch.
ov::PyResult compute_oblique_shock(ov::PyValue M1, ov::PyValue theta, ov::PyValue branch, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_number(M1, 1.0 < M1 && M1 <= 20.0, UPSTREAM_MACH));
    AERO_TRY(known_branch, ov::contains(ov::new_tuple_value({str("weak"), str("strong")}), branch));
    AERO_CHECK(require_that(known_branch, "the branch must be weak or strong"));
    AERO_CHECK(require(0 < theta && theta < PI / 2, "the deflection angle must lie between 0 and 90 degrees"));
    AERO_TRY(beta_star, max_deflection_wave_angle(M1, g));
    AERO_TRY(theta_max, deflection_angle(M1, beta_star, g));
    AERO_CHECK(require(theta < theta_max,
                       "the deflection exceeds the maximum for an attached oblique shock (the shock detaches)"));
    AERO_LET(mu, asin(1.0 / M1));

    // The weak shock lies between the Mach angle and beta*, the strong one between beta* and
    // a normal shock.
    const ov::PyValue residual = deflection_residual(M1, g, theta);
    const ov::PyValue passes = ov::PyValue::from_int(200);
    ov::PyValue beta;
    if (ov::values_equal(branch, str("weak"))) {
        AERO_TRY(weak, find_root(residual, mu, beta_star, passes));
        beta = std::move(weak);
    } else {
        AERO_LET(normal, PI / 2);
        AERO_TRY(strong, find_root(residual, beta_star, normal, passes));
        beta = std::move(strong);
    }
    AERO_TRY(shock, oblique_shock_from_beta(M1, beta, g));
    AERO_TRY(state, unpack(shock, 6));
    AERO_LET(beta_deg, beta / DEG());
    return shock_outputs({"beta_deg", beta_deg}, state);
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.17) and ch. 4 (oblique shock relations).
ov::PyResult compute_oblique_shock_from_wave_angle(ov::PyValue M1, ov::PyValue beta, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_number(M1, 1.0 < M1 && M1 <= 20.0, UPSTREAM_MACH));
    AERO_LET(mu, asin(1.0 / M1));
    AERO_CHECK(require(mu < beta && beta <= PI / 2,
                       "the wave angle must lie between the Mach angle asin(1/M1) and 90 degrees"));
    AERO_TRY(shock, oblique_shock_from_beta(M1, beta, g));
    AERO_TRY(state, unpack(shock, 6));
    // tan(pi/2) is finite in floating point, so a normal shock's relation leaves a deflection of
    // order 1e-16 rad: the deflection of a normal shock is 0.
    AERO_LET(normal, PI / 2);
    if (ov::values_equal(beta, normal)) state[0] = num(0.0);
    AERO_LET(theta_deg, state[0] / DEG());
    return shock_outputs({"theta_deg", theta_deg}, state);
}

// NACA Report 1135, oblique shock waves (the maximum deflection); theta by Anderson, Modern
// Compressible Flow, 3rd ed., Eq. (4.17).
ov::PyResult compute_max_deflection_angle(ov::PyValue M1, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_in_range(M1, 1.01, 20.0, "the upstream Mach number must lie between 1.01 and 20"));
    AERO_TRY(beta_star, max_deflection_wave_angle(M1, g));
    AERO_TRY(shock, oblique_shock_from_beta(M1, beta_star, g));
    AERO_TRY(state, unpack(shock, 6));
    AERO_LET(theta_max_deg, state[0] / DEG());
    AERO_LET(beta_deg, beta_star / DEG());
    return rounded_outputs(
        {{"theta_max_deg", theta_max_deg}, {"beta_deg", beta_deg}, {"M2", state[2]}, {"p2_p1", state[3]}});
}

}  // namespace aero

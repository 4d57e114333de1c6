#include "model/procedures/compressible_flow/prandtl_meyer.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/physics/gas_dynamics/mach_residual.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;
namespace {

// The widening stops at M = 4096, where nu lies within 0.01 rad of its limit nu_max, while
// the largest admitted angle, nu(50), stays at least 0.05 rad below it; a target at or
// above nu_max would otherwise widen for ever.
constexpr int MAX_DOUBLINGS = 11;

// nu(M = 50), the largest angle the capabilities admit (strictly below it).
ov::PyResult angle_of_mach_50(const ov::PyValue& gamma) { return prandtl_meyer_angle(num(50.0), gamma); }

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.44); NACA Report 1135, Eq. (171).
ov::PyResult prandtl_meyer_angle(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_LET(k, sqrt((gamma + 1.0) / (gamma - 1.0)));
    AERO_LET(r, sqrt(M * M - 1.0));
    return evaluate(k * atan(r / k) - atan(r));
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.44) solved for M.
ov::PyResult invert_prandtl_meyer(const ov::PyValue& nu, const ov::PyValue& gamma) {
    ov::PyValue hi = num(2.0);
    for (int pass = 0; pass < MAX_DOUBLINGS; ++pass) {
        AERO_TRY(angle, prandtl_meyer_angle(hi, gamma));
        AERO_LET(below, angle < nu);
        if (!below) break;
        AERO_LET(doubled, hi * 2.0);
        hi = std::move(doubled);
    }
    return find_root(mach_residual(prandtl_meyer_angle, gamma, nu), num(1.0), std::move(hi),
                     ov::PyValue::from_int(200));
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.44).
ov::PyResult compute_prandtl_meyer(ov::PyValue M, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_in_range(M, 1.0, 50.0, "the Mach number must lie between 1 and 50"));
    AERO_TRY(nu, prandtl_meyer_angle(M, g));
    AERO_LET(nu_deg, nu / DEG());
    return rounded_outputs({{"nu_deg", nu_deg}});
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.44) solved for M; nu_max is its limit
// as M grows without bound.
ov::PyResult compute_mach_from_prandtl_meyer(ov::PyValue nu, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    // The turn of an expansion to vacuum (M -> infinity).
    AERO_LET(nu_max, (sqrt((g + 1.0) / (g - 1.0)) - 1.0) * PI / 2);
    const char* angle_range = "the Prandtl-Meyer angle must lie between 0 and nu(50)";
    if (!ov::is_plain_number(nu)) return require_that(false, angle_range);
    AERO_LET(not_negative, 0 <= nu);
    AERO_CHECK(require_that(not_negative, angle_range));
    AERO_TRY(limit, angle_of_mach_50(g));
    AERO_CHECK(require(nu < limit, angle_range));
    // A zero angle is the sonic state itself, with no search.
    ov::PyValue M = num(1.0);
    AERO_LET(turned, 0 < nu);
    if (turned) {
        AERO_TRY(inverted, invert_prandtl_meyer(nu, g));
        M = std::move(inverted);
    }
    AERO_LET(nu_max_deg, nu_max / DEG());
    return rounded_outputs({{"M", M}, {"nu_max_deg", nu_max_deg}});
}

// Anderson, Modern Compressible Flow, 3rd ed., ch. 4 (Prandtl-Meyer expansion waves): nu2 =
// nu1 + theta, then the isentropic Eqs. (3.28) and (3.30).
ov::PyResult compute_expansion_fan(ov::PyValue M1, ov::PyValue theta, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_in_range(M1, 1.0, 20.0, "the upstream Mach number must lie between 1 and 20"));
    AERO_CHECK(require(0 < theta && theta < PI / 2, "the turning angle must lie between 0 and 90 degrees"));
    AERO_TRY(nu1, prandtl_meyer_angle(M1, g));
    AERO_LET(nu2, nu1 + theta);
    AERO_TRY(limit, angle_of_mach_50(g));
    AERO_CHECK(require(nu2 < limit, "the turn exceeds what the gas can expand through (downstream Mach above 50)"));
    AERO_TRY(M2, invert_prandtl_meyer(nu2, g));
    // T2/T1 of the isentropic turn; the result's own entry evaluates it again.
    const auto temperature_ratio = [&]() -> ov::PyResult {
        AERO_TRY(upstream, stagnation_temperature_ratio(M1, g));
        AERO_TRY(downstream, stagnation_temperature_ratio(M2, g));
        return evaluate(upstream / downstream);
    };
    AERO_TRY(t, temperature_ratio());
    AERO_LET(p2_p1, pow(t, g / (g - 1.0)));
    AERO_LET(nu1_deg, nu1 / DEG());
    AERO_LET(nu2_deg, nu2 / DEG());
    AERO_TRY(T2_T1, temperature_ratio());
    AERO_LET(rho2_rho1, pow(p2_p1, 1.0 / g));
    return rounded_outputs({{"M2", M2},
                            {"nu1_deg", nu1_deg},
                            {"nu2_deg", nu2_deg},
                            {"p2_p1", p2_p1},
                            {"T2_T1", T2_T1},
                            {"rho2_rho1", rho2_rho1}});
}

}  // namespace aero

#include "model/procedures/compressible_flow/duct_flow.h"

#include "model/physics/gas_dynamics/gas_dynamics_checks.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/compare.h"

namespace aero {
using namespace formula;

// Anderson, Modern Compressible Flow, 3rd ed., ch. 3 (one-dimensional flow with friction).
ov::PyResult compute_fanno_flow(ov::PyValue M, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    const char* mach_range = "the Mach number must lie between 0.05 and 10 (not 1)";
    AERO_CHECK(require_number(M, 0.05 <= M && M <= 10.0, mach_range));
    AERO_CHECK(require_that(!ov::values_equal(M, num(1.0)), mach_range));
    AERO_LET(s, M * M);
    AERO_LET(T_Tstar, (g + 1.0) / (2.0 + (g - 1.0) * s));
    AERO_LET(fLD, (1.0 - s) / (g * s) + (g + 1.0) / (2.0 * g) * log((g + 1.0) * s / (2.0 + (g - 1.0) * s)));
    AERO_LET(p_pstar, sqrt(T_Tstar) / M);
    AERO_LET(rho_rhostar, 1.0 / (M * sqrt(T_Tstar)));
    AERO_LET(p0_p0star, pow(1.0 / T_Tstar, (g + 1.0) / (2.0 * (g - 1.0))) / M);
    return rounded_outputs({{"fLD", fLD},
                            {"p_pstar", p_pstar},
                            {"T_Tstar", T_Tstar},
                            {"rho_rhostar", rho_rhostar},
                            {"p0_p0star", p0_p0star}});
}

// Anderson, Modern Compressible Flow, 3rd ed., ch. 3 (one-dimensional flow with heat addition).
ov::PyResult compute_rayleigh_flow(ov::PyValue M, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_in_range(M, 0.05, 10.0, "the Mach number must lie between 0.05 and 10"));
    AERO_LET(M2, M * M);
    AERO_LET(p_pstar, (1.0 + g) / (1.0 + g * M2));
    AERO_LET(T0_T0star, (g + 1.0) * M2 * (2.0 + (g - 1.0) * M2) / pow(1.0 + g * M2, 2));
    AERO_LET(T_Tstar, M2 * p_pstar * p_pstar);
    AERO_LET(rho_rhostar, 1.0 / (M2 * p_pstar));
    AERO_LET(p0_p0star, p_pstar * pow((2.0 + (g - 1.0) * M2) / (g + 1.0), g / (g - 1.0)));
    return rounded_outputs({{"T0_T0star", T0_T0star},
                            {"T_Tstar", T_Tstar},
                            {"p_pstar", p_pstar},
                            {"rho_rhostar", rho_rhostar},
                            {"p0_p0star", p0_p0star}});
}

}  // namespace aero

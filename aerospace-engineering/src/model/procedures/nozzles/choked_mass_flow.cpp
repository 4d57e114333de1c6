#include "model/procedures/nozzles/choked_mass_flow.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Anderson, Modern Compressible Flow, 3rd ed., ch. 5 (choked flow through a nozzle);
// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3.
ov::PyResult compute_choked_mass_flow(ov::PyValue p0, ov::PyValue T0, ov::PyValue A, ov::PyValue gamma, ov::PyValue R) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the stagnation pressure, stagnation temperature, throat area and gas constant", p0, T0,
                                A, R));
    // T*/T0, the critical temperature ratio.
    AERO_LET(c, 2.0 / (g + 1.0));
    AERO_TRY(Gamma, vandenkerckhove_gamma(g));
    AERO_LET(mdot, Gamma * p0 * A / sqrt(R * T0));
    AERO_LET(p_star, p0 * pow(c, g / (g - 1.0)));
    AERO_LET(T_star, T0 * c);
    AERO_LET(V_star, sqrt(g * R * T0 * c));
    return rounded_outputs({{"mdot", mdot}, {"p_star", p_star}, {"T_star", T_star}, {"V_star", V_star}});
}

}  // namespace aero

#include "model/procedures/compressible_flow/normal_shock.h"

#include "model/physics/gas_dynamics/gas_dynamics_checks.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/physics/gas_dynamics/normal_shock_relations.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"

namespace aero {
using namespace formula;

// Anderson, Modern Compressible Flow, 3rd ed., ch. 3 (normal shock relations); T2/T1 is p2/p1
// over rho2/rho1 by the equation of state.
ov::PyResult compute_normal_shock(ov::PyValue M1, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_number(M1, 1.0 < M1 && M1 <= 20.0, "the upstream Mach number must lie between 1 and 20"));
    AERO_TRY(shock, normal_shock_relations(M1, g));
    AERO_TRY(state, unpack(shock, 4));
    const ov::PyValue& M2 = state[0];
    const ov::PyValue& p21 = state[1];
    const ov::PyValue& r21 = state[2];
    const ov::PyValue& p021 = state[3];
    AERO_LET(T21, p21 / r21);
    // The pitot ratio: the stagnation pressure behind the shock over the static pressure ahead.
    AERO_TRY(behind, stagnation_pressure_ratio(M2, g));
    AERO_LET(p02_p1, p21 * behind);
    return rounded_outputs(
        {{"M2", M2}, {"p2_p1", p21}, {"T2_T1", T21}, {"rho2_rho1", r21}, {"p02_p01", p021}, {"p02_p1", p02_p1}});
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.57) solved for M1.
ov::PyResult compute_normal_shock_from_pressure_ratio(ov::PyValue p21, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(
        require_number(p21, 1.0 < p21 && p21 <= 500.0, "the static pressure ratio p2/p1 must lie between 1 and 500"));
    AERO_LET(M1, sqrt((p21 - 1.0) * (g + 1.0) / (2.0 * g) + 1.0));
    AERO_TRY(shock, normal_shock_relations(M1, g));
    AERO_TRY(state, unpack(shock, 4));
    // The relation's own p2/p1 (item 1) gives way to the input in T2/T1.
    const ov::PyValue& M2 = state[0];
    const ov::PyValue& r21 = state[2];
    const ov::PyValue& p021 = state[3];
    AERO_LET(T21, p21 / r21);
    return rounded_outputs({{"M1", M1}, {"M2", M2}, {"T2_T1", T21}, {"rho2_rho1", r21}, {"p02_p01", p021}});
}

}  // namespace aero

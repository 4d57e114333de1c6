#include "model/procedures/nozzles/nozzle_normal_shock.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/physics/gas_dynamics/mach_residual.h"
#include "model/physics/gas_dynamics/normal_shock_relations.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

ov::PyValue passes() { return ov::PyValue::from_int(200); }

// (A/A*)(p/p0) at M: pe Ae/(p01 At) as a function of the subsonic exit Mach number.
ov::PyResult exit_mass_flow_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(ratio, area_ratio(M, gamma));
    AERO_TRY(stagnation, stagnation_pressure_ratio(M, gamma));
    return evaluate(ratio / stagnation);
}

// p02/p01 across a normal shock at M.
ov::PyResult shock_stagnation_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(shock, normal_shock_relations(M, gamma));
    return ov::get_item(shock, ov::PyValue::from_int(3));
}

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., ch. 5 (nozzle flows with a normal shock inside):
// the area-Mach relation, Eq. (5.20), and the normal-shock relations.
ov::PyResult compute_nozzle_normal_shock(ov::PyValue pc, ov::PyValue pb, ov::PyValue eps, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the chamber and back pressures", pc, pb));
    AERO_CHECK(require_in_range(eps, 1.05, 100.0, "the nozzle area ratio must lie between 1.05 and 100"));
    AERO_TRY(M_sub, mach_from_area_ratio_solve(eps, g, ov::PyValue::from_bool(false)));
    AERO_TRY(M_sup, mach_from_area_ratio_solve(eps, g, ov::PyValue::from_bool(true)));

    // The back pressures at which the throat just chokes with subsonic flow everywhere else,
    // and at which the shock stands in the exit plane.
    AERO_TRY(sub_ratio, stagnation_pressure_ratio(M_sub, g));
    AERO_LET(p_sub, pc / sub_ratio);
    AERO_TRY(exit_shock, normal_shock_relations(M_sup, g));
    AERO_TRY(exit_state, unpack(exit_shock, 4));
    AERO_TRY(sup_ratio, stagnation_pressure_ratio(M_sup, g));
    AERO_LET(p_es, pc / sup_ratio * exit_state[1]);
    AERO_CHECK(require(p_es < pb && pb < p_sub,
                       "a normal shock stands inside the nozzle only for back pressures between the exit-shock and the "
                       "critical subsonic pressures"));

    // Behind the shock the flow leaves subsonic at pb; p01 At = p02 A2* fixes the exit Mach number.
    AERO_LET(target, pb / pc * eps);
    AERO_TRY(Me, find_root(mach_residual(exit_mass_flow_ratio, g, target), num(1e-09), num(1.0), passes()));
    AERO_TRY(exit_ratio, stagnation_pressure_ratio(Me, g));
    AERO_LET(p02_p01, pb / pc * exit_ratio);

    AERO_TRY(M1, find_root(mach_residual(shock_stagnation_ratio, g, p02_p01), num(1.0), M_sup, passes()));
    AERO_TRY(shock, normal_shock_relations(M1, g));
    AERO_TRY(M2, ov::get_item(shock, ov::PyValue::from_int(0)));
    // Ahead of the shock the flow is isentropic from the sonic throat.
    AERO_TRY(As_At, area_ratio(M1, g));
    return rounded_outputs({{"As_At", As_At}, {"M1", M1}, {"M2", M2}, {"Me", Me}, {"p02_p01", p02_p01}});
}

}  // namespace aero

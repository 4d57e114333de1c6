#include "model/procedures/rocket_propulsion/rocket_engine.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/procedures/rocket_propulsion/chamber_gas.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 2 (thrust) and ch. 3 (nozzle
// theory: c*, ve, CF).
ov::PyResult compute_rocket_engine_performance(ov::PyValue pc, ov::PyValue Tc, ov::PyValue Mw, ov::PyValue gamma,
                                               ov::PyValue At, ov::PyValue eps, ov::PyValue pa) {
    AERO_TRY(gas, check_chamber(pc, Tc, gamma, Mw));
    const auto& [g, R] = gas;
    AERO_CHECK(require_positive("the throat area", At));
    AERO_CHECK(check_area_ratio(eps));
    AERO_CHECK(check_ambient_pressure(pa, pc));

    AERO_TRY(Me, mach_from_area_ratio_solve(eps, g, ov::PyValue::from_bool(true)));
    AERO_TRY(p0_p, stagnation_pressure_ratio(Me, g));
    AERO_LET(pe_pc, 1.0 / p0_p);
    AERO_LET(pe, pe_pc * pc);
    AERO_CHECK(check_separation(pe, pa));

    AERO_TRY(c_star, characteristic_velocity(R, Tc, g));
    AERO_LET(mdot, pc * At / c_star);
    AERO_TRY(ve, exhaust_velocity(g, R, Tc, pe_pc));
    // The momentum thrust and the pressure thrust over the exit area eps At.
    AERO_LET(F, mdot * ve + (pe - pa) * eps * At);
    AERO_LET(Isp, F / (mdot * G0()));
    AERO_LET(CF, F / (pc * At));
    return rounded_outputs(
        {{"F", F}, {"mdot", mdot}, {"Isp", Isp}, {"CF", CF}, {"c_star", c_star}, {"pe", pe}, {"ve", ve}, {"Me", Me}});
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3: F = CF pc At.
ov::PyResult compute_throat_area_for_thrust(ov::PyValue F, ov::PyValue pc, ov::PyValue Tc, ov::PyValue Mw,
                                            ov::PyValue gamma, ov::PyValue eps, ov::PyValue pa) {
    AERO_CHECK(require_positive("the thrust", F));
    // Thrust, mass flow and exit area scale with the throat area at a fixed chamber state,
    // area ratio and ambient pressure: the engine of 1 m^2 sizes any other.
    AERO_TRY(unit, compute_rocket_engine_performance(pc, Tc, Mw, gamma, num(1.0), eps, pa));
    AERO_TRY(CF, ov::get_item(unit, str("CF")));
    AERO_CHECK(require(0 < CF, "the thrust coefficient is not positive at this ambient pressure"));
    AERO_LET(At, F / (CF * pc));
    AERO_LET(Ae, At * eps);
    AERO_TRY(c_star, ov::get_item(unit, str("c_star")));
    AERO_LET(mdot, pc * At / c_star);
    AERO_TRY(Isp, ov::get_item(unit, str("Isp")));
    return rounded_outputs({{"At", At}, {"Ae", Ae}, {"mdot", mdot}, {"Isp", Isp}});
}

}  // namespace aero

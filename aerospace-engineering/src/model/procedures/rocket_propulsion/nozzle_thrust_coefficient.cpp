#include "model/procedures/rocket_propulsion/nozzle_thrust_coefficient.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/procedures/rocket_propulsion/chamber_gas.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (thrust coefficient, its
// momentum term).
ov::PyResult momentum_thrust_coefficient(const ov::PyValue& x, const ov::PyValue& g) {
    AERO_TRY(Gamma, vandenkerckhove_gamma(g));
    return evaluate(Gamma * sqrt(2.0 * g / (g - 1.0) * (1.0 - pow(x, (g - 1.0) / g))));
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (thrust coefficient); Me by
// Anderson, Modern Compressible Flow, 3rd ed., Eq. (5.20).
ov::PyResult compute_thrust_coefficient(ov::PyValue gamma, ov::PyValue eps, ov::PyValue pc, ov::PyValue pa) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the chamber pressure", pc));
    AERO_CHECK(check_area_ratio(eps));
    AERO_CHECK(check_ambient_pressure(pa, pc));

    AERO_TRY(Me, mach_from_area_ratio_solve(eps, g, ov::PyValue::from_bool(true)));
    AERO_TRY(p0_p, stagnation_pressure_ratio(Me, g));
    AERO_LET(pe_pc, pow(p0_p, -num(1.0)));
    AERO_LET(pe, pe_pc * pc);
    AERO_CHECK(check_separation(pe, pa));
    AERO_TRY(C, momentum_thrust_coefficient(pe_pc, g));
    AERO_LET(CF, C + (pe_pc - pa / pc) * eps);
    AERO_LET(CF_vac, C + pe_pc * eps);
    return rounded_outputs({{"CF", CF}, {"pe_pc", pe_pc}, {"Me", Me}, {"CF_vac", CF_vac}});
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (optimum expansion, pe = pa);
// eps by Anderson, Modern Compressible Flow, 3rd ed., Eq. (5.20).
ov::PyResult compute_optimum_area_ratio(ov::PyValue gamma, ov::PyValue pc, ov::PyValue pa) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the chamber and ambient pressures", pc, pa));
    AERO_CHECK(require(2.0 <= pc / pa && pc / pa <= 1000000.0,
                       "the chamber-to-ambient pressure ratio must lie between 2 and 1e6"));

    AERO_LET(r, pa / pc);
    AERO_TRY(Me, mach_from_pressure_ratio(r, g));
    AERO_TRY(eps, area_ratio(Me, g));
    // At optimum expansion the exit pressure is the ambient one: no pressure thrust.
    AERO_TRY(CF, momentum_thrust_coefficient(r, g));
    return rounded_outputs({{"eps", eps}, {"Me", Me}, {"CF", CF}});
}

}  // namespace aero

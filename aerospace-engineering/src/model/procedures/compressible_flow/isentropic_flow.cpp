#include "model/procedures/compressible_flow/isentropic_flow.h"

#include <string>

#include "model/physics/gas_dynamics/gas_dynamics_checks.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

// "the Mach number must lie between {0.01:g} and {10.0:g}", built as the check reads it.
ov::Expected<std::string, ov::PyErr> mach_range_message() {
    AERO_TRY(low, ov::format_value(num(0.01), "g"));
    AERO_TRY(high, ov::format_value(num(10.0), "g"));
    return "the Mach number must lie between " + low + " and " + high;
}

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., Eqs. (3.28), (3.30), (3.31) and (5.20).
ov::PyResult compute_isentropic_flow(ov::PyValue M, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_TRY(message, mach_range_message());
    AERO_CHECK(require_in_range(M, 0.01, 10.0, message.c_str()));
    AERO_TRY(T0_T, stagnation_temperature_ratio(M, g));
    AERO_LET(p0_p, pow(T0_T, g / (g - 1.0)));
    AERO_LET(rho0_rho, pow(T0_T, 1.0 / (g - 1.0)));
    AERO_TRY(A_Astar, area_ratio(M, g));
    return rounded_outputs({{"T0_T", T0_T}, {"p0_p", p0_p}, {"rho0_rho", rho0_rho}, {"A_Astar", A_Astar}});
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.30) solved for M; A/A* by Eq. (5.20).
ov::PyResult compute_mach_from_pressure_ratio(ov::PyValue pr, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_number(pr, 1.0 < pr && pr <= 1000000.0, "the pressure ratio p0/p must lie between 1 and 1e6"));
    AERO_LET(T0_T, pow(pr, (g - 1.0) / g));
    AERO_LET(M, sqrt(2.0 / (g - 1.0) * (T0_T - 1.0)));
    AERO_CHECK(require(M <= 20.0, "the Mach number would exceed 20"));
    AERO_TRY(A_Astar, area_ratio(M, g));
    return rounded_outputs({{"M", M}, {"T0_T", T0_T}, {"A_Astar", A_Astar}});
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (5.20) solved for M; p/p0 and T/T0 by
// Eqs. (3.30) and (3.28).
ov::PyResult compute_mach_from_area_ratio(ov::PyValue ar, ov::PyValue regime, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_in_range(ar, 1.0, 10000.0, "the area ratio A/A* must lie between 1 and 10000"));
    const ov::PyValue regimes = ov::new_tuple_value({str("subsonic"), str("supersonic")});
    AERO_TRY(known, ov::contains(regimes, regime));
    AERO_CHECK(require_that(known, "the regime must be subsonic or supersonic"));
    const bool supersonic = ov::values_equal(regime, str("supersonic"));
    AERO_TRY(M, mach_from_area_ratio_solve(ar, g, ov::PyValue::from_bool(supersonic)));
    AERO_CHECK(require(1e-4 <= M && M <= 100.0, "the Mach number lies outside 1e-4 to 100"));
    AERO_TRY(T0_T, stagnation_temperature_ratio(M, g));
    AERO_LET(p_p0, pow(T0_T, -g / (g - 1.0)));
    AERO_LET(T_T0, 1.0 / T0_T);
    return rounded_outputs({{"M", M}, {"p_p0", p_p0}, {"T_T0", T_T0}});
}

}  // namespace aero

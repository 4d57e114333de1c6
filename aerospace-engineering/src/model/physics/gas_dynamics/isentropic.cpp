#include "model/physics/gas_dynamics/isentropic.h"

#include "model/physics/gas_dynamics/mach_residual.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;
namespace {

// The widenings of the area-ratio bracket stop at M = 4096 above and 2^-40 below: no
// admitted area ratio comes near either (A/A* is above 1e9 and 1e11 there for every gamma),
// while an infinite target would otherwise widen for ever.
constexpr int MAX_DOUBLINGS = 11;
constexpr int MAX_HALVINGS = 39;

// Moves `end` by `factor` while the area ratio there stays below ar, at most `limit` times.
ov::PyResult widen_until_above(ov::PyValue end, double factor, int limit, const ov::PyValue& ar,
                               const ov::PyValue& gamma) {
    for (int pass = 0; pass < limit; ++pass) {
        AERO_TRY(ratio, area_ratio(end, gamma));
        AERO_LET(below, ratio < ar);
        if (!below) break;
        AERO_LET(moved, end * factor);
        end = std::move(moved);
    }
    return end;
}

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.28).
ov::PyResult stagnation_temperature_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    return evaluate(1.0 + 0.5 * (gamma - 1.0) * M * M);
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.30).
ov::PyResult stagnation_pressure_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(T0_T, stagnation_temperature_ratio(M, gamma));
    return evaluate(pow(T0_T, gamma / (gamma - 1.0)));
}

ov::PyResult check_gamma(const ov::PyValue& gamma) {
    AERO_CHECK(require_in_range(gamma, 1.05, 1.7, "the ratio of specific heats gamma must lie between 1.05 and 1.7"));
    return ov::builtin_float(gamma);
}

// U.S. Standard Atmosphere, 1976, Eq. (50).
ov::PyResult speed_of_sound(const ov::PyValue& T) { return evaluate(sqrt(GAMMA_AIR() * R_AIR() * T)); }

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (mass flow of a choked throat).
ov::PyResult vandenkerckhove_gamma(const ov::PyValue& gamma) {
    return evaluate(sqrt(gamma) * pow(2.0 / (gamma + 1.0), (gamma + 1.0) / (2.0 * (gamma - 1.0))));
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (5.20), the area-Mach number relation.
ov::PyResult area_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_LET(critical, 2.0 / (gamma + 1.0));
    AERO_TRY(T0_T, stagnation_temperature_ratio(M, gamma));
    return evaluate(pow(critical * T0_T, (gamma + 1.0) / (2.0 * (gamma - 1.0))) / M);
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (5.20) solved for M on either branch.
ov::PyResult mach_from_area_ratio_solve(const ov::PyValue& ar, const ov::PyValue& gamma,
                                        const ov::PyValue& supersonic) {
    if (ov::values_equal(ar, num(1.0))) return num(1.0);
    const ov::PyValue residual = mach_residual(area_ratio, gamma, ar);
    const ov::PyValue passes = ov::PyValue::from_int(200);
    if (ov::is_truthy(supersonic)) {
        AERO_TRY(hi, widen_until_above(num(2.0), 2.0, MAX_DOUBLINGS, ar, gamma));
        return find_root(residual, num(1.0), std::move(hi), passes);
    }
    AERO_TRY(lo, widen_until_above(num(0.5), 0.5, MAX_HALVINGS, ar, gamma));
    return find_root(residual, std::move(lo), num(1.0), passes);
}

}  // namespace aero

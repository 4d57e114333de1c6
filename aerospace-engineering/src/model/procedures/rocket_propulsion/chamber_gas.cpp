#include "model/procedures/rocket_propulsion/chamber_gas.h"

#include <limits>

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;
namespace {

// v is a real number with 0 <= v < upper, each comparison made only when the ones before hold.
ov::Expected<bool, ov::PyErr> from_zero_to_below(const ov::PyValue& v, const ov::PyValue& upper) {
    if (!ov::is_plain_number(v)) return false;
    return evaluate(0 <= v && v < upper);
}

}  // namespace

ov::Expected<ChamberGas, ov::PyErr> check_chamber(const ov::PyValue& pc, const ov::PyValue& Tc,
                                                  const ov::PyValue& gamma, const ov::PyValue& Mw) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the chamber pressure, chamber temperature and molar mass", pc, Tc, Mw));
    AERO_CHECK(require(0.001 <= Mw && Mw <= 0.3, "the molar mass must lie between 1 and 300 g/mol"));
    AERO_LET(R, RU() / Mw);
    return ChamberGas{std::move(g), std::move(R)};
}

ov::PyResult check_separation(const ov::PyValue& pe, const ov::PyValue& pa) {
    if (ov::values_equal(pa, ov::PyValue::from_int(0))) return ov::PyValue();
    return require(0.4 * pa <= pe,
                   "the nozzle is so overexpanded (pe < 0.4 pa) that the flow is likely to separate; ideal thrust "
                   "does not apply");
}

ov::PyResult check_area_ratio(const ov::PyValue& eps) {
    if (!ov::is_plain_number(eps)) return require_that(false, "the nozzle area ratio must lie between 1 and 500");
    return require(1.0 < eps && eps <= 500.0, "the nozzle area ratio must lie between 1 and 500");
}

ov::PyResult check_ambient_pressure(const ov::PyValue& pa, const ov::PyValue& pc) {
    AERO_TRY(admitted, from_zero_to_below(pa, pc));
    return require_that(admitted, "the ambient pressure must be at least 0 and below the chamber pressure");
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (characteristic velocity).
ov::PyResult characteristic_velocity(const ov::PyValue& R, const ov::PyValue& Tc, const ov::PyValue& g) {
    AERO_LET(root, sqrt(R * Tc));
    AERO_TRY(Gamma, vandenkerckhove_gamma(g));
    return evaluate(root / Gamma);
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (exhaust velocity of an
// isentropic nozzle).
ov::PyResult exhaust_velocity(const ov::PyValue& g, const ov::PyValue& R, const ov::PyValue& Tc, const ov::PyValue& r) {
    return evaluate(sqrt(2.0 * g / (g - 1.0) * R * Tc * (1.0 - pow(r, (g - 1.0) / g))));
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.30) solved for M.
ov::PyResult mach_from_pressure_ratio(const ov::PyValue& r, const ov::PyValue& g) {
    return evaluate(sqrt(2.0 / (g - 1.0) * (pow(r, -(g - 1.0) / g) - 1.0)));
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (characteristic velocity).
ov::PyResult compute_characteristic_velocity(ov::PyValue Tc, ov::PyValue Mw, ov::PyValue gamma) {
    // No chamber pressure is asked for: 1.0 stands in for it and always passes its check.
    AERO_TRY(gas, check_chamber(num(1.0), Tc, gamma, Mw));
    AERO_TRY(c_star, characteristic_velocity(gas.R, Tc, gas.g));
    AERO_TRY(Gamma, vandenkerckhove_gamma(gas.g));
    return rounded_outputs({{"c_star", c_star}, {"Gamma", Gamma}});
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 3 (exhaust velocity, specific
// impulse); Me by Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.30).
ov::PyResult compute_ideal_exhaust_velocity(ov::PyValue Tc, ov::PyValue Mw, ov::PyValue gamma, ov::PyValue pc,
                                            ov::PyValue pe) {
    AERO_TRY(gas, check_chamber(pc, Tc, gamma, Mw));
    AERO_TRY(admitted, from_zero_to_below(pe, pc));
    AERO_CHECK(require_that(admitted, "the exit pressure must be at least 0 and below the chamber pressure"));
    AERO_LET(r, pe / pc);
    AERO_TRY(ve, exhaust_velocity(gas.g, gas.R, Tc, r));
    // An expansion to zero pressure never forms r to a negative power: its Mach number is infinite.
    AERO_LET(expanded, 0 < r);
    ov::PyValue Me = num(std::numeric_limits<double>::infinity());
    if (expanded) {
        AERO_TRY(finite_mach, mach_from_pressure_ratio(r, gas.g));
        Me = std::move(finite_mach);
    }
    AERO_LET(finite, isfinite(Me));
    AERO_CHECK(
        require_that(ov::is_truthy(finite),
                     "an exit pressure of zero gives an infinite exit Mach number; use a positive exit pressure"));
    AERO_LET(Isp, ve / G0());
    return rounded_outputs({{"ve", ve}, {"Isp", Isp}, {"Me", Me}});
}

}  // namespace aero

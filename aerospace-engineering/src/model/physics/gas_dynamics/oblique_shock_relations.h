#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The relations of an attached oblique shock at upstream Mach number M1 with wave angle beta
// (radians, from the upstream flow). They check nothing: callers keep 1 < M1 <= 20 and beta
// between the Mach angle and pi/2.

// The theta-beta-M relation: the flow deflection of the shock, by a two-argument arctangent
// (negative below the Mach angle).
ov::PyResult deflection_angle(const ov::PyValue& M1, const ov::PyValue& beta, const ov::PyValue& gamma);

// The wave angle beta* at which the deflection is largest.
ov::PyResult max_deflection_wave_angle(const ov::PyValue& M1, const ov::PyValue& gamma);

// The state behind the shock: (theta, Mn1, M2, p2/p1, rho2/rho1, p02/p01), the normal-shock
// relations applied to the normal component Mn1 = M1 sin beta.
ov::PyResult oblique_shock_from_beta(const ov::PyValue& M1, const ov::PyValue& beta, const ov::PyValue& gamma);

// The function value beta -> deflection_angle(M1, beta, gamma) - theta, negative at wave
// angles whose deflection is below theta.
ov::PyValue deflection_residual(ov::PyValue M1, ov::PyValue gamma, ov::PyValue theta);

}  // namespace aero

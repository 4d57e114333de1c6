#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The isentropic ratios and the gamma rule shared by the airspeed, critical-Mach,
// compressible-flow, nozzle and rocket procedures.

// T0/T = 1 + (gamma - 1)/2 M^2, evaluated as 1.0 + ((0.5 (gamma - 1.0)) M) M.
ov::PyResult stagnation_temperature_ratio(const ov::PyValue& M, const ov::PyValue& gamma);

// p0/p = (T0/T)^(gamma/(gamma - 1)).
ov::PyResult stagnation_pressure_ratio(const ov::PyValue& M, const ov::PyValue& gamma);

// float(gamma) when gamma is a number from 1.05 to 1.7 (both inclusive), else the Value
// error "the ratio of specific heats gamma must lie between 1.05 and 1.7".
ov::PyResult check_gamma(const ov::PyValue& gamma);

// The speed of sound of air at temperature T, sqrt((GAMMA_AIR R_AIR) T).
ov::PyResult speed_of_sound(const ov::PyValue& T);

// The Vandenkerckhove function sqrt(gamma) (2/(gamma + 1))^((gamma + 1)/(2 (gamma - 1))),
// the mass-flow factor of a choked throat.
ov::PyResult vandenkerckhove_gamma(const ov::PyValue& gamma);

// A/A* = ((2/(gamma + 1)) T0/T)^((gamma + 1)/(2 (gamma - 1))) / M. At M = 1 it is 1.0 or a
// few units in the last place below it; M = 0 fails with a ZeroDivision error.
ov::PyResult area_ratio(const ov::PyValue& M, const ov::PyValue& gamma);

// The Mach number at which the flow has area ratio ar, on the supersonic branch when
// `supersonic` is truthy, else on the subsonic one. ar == 1 answers 1.0 with no search;
// otherwise the bracket [1, hi] or [lo, 1] is widened by doubling or halving until it holds
// ar and then bisected. Below 1 (or NaN) gives "no root in the interval", as does a target
// beyond the widening's bound, which no admitted area ratio reaches.
ov::PyResult mach_from_area_ratio_solve(const ov::PyValue& ar, const ov::PyValue& gamma, const ov::PyValue& supersonic);

}  // namespace aero

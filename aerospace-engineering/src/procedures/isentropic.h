#pragma once

#include "py/error.h"
#include "py/value.h"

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

}  // namespace aero

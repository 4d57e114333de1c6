#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// A relation of the gas-dynamics layer at Mach number M for a ratio of specific heats.
using MachRelation = ov::PyResult (*)(const ov::PyValue& M, const ov::PyValue& gamma);

// The function value M -> relation(M, gamma) - target, whose root find_root finds: the
// relation is evaluated first, then the target subtracted. It owns both captures.
ov::PyValue mach_residual(MachRelation relation, ov::PyValue gamma, ov::PyValue target);

}  // namespace aero

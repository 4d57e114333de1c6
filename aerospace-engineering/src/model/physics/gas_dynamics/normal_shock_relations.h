#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The state behind a normal shock at upstream Mach number M1 as the tuple
// (M2, p2/p1, rho2/rho1, p02/p01); callers form T2/T1 themselves. Checks nothing.
ov::PyResult normal_shock_relations(const ov::PyValue& M1, const ov::PyValue& gamma);

}  // namespace aero

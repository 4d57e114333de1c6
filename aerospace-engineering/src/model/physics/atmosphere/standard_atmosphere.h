#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The standard atmosphere to 47 km as runtime operations: five layers indexed by
// geopotential height, their inverses by pressure and density, and Sutherland's law.

// (T, p, rho) at a geometric altitude; the Value error "the altitude must lie between -1 km
// and 47 km (standard atmosphere layers to 47 km)" outside -1000 m to 47000 m.
ov::PyResult isa_at_altitude(const ov::PyValue& h);

// (T, p) at a geopotential height; a height at a layer base belongs to the layer below.
ov::PyResult isa_layer_eval(const ov::PyValue& H);

// The pressure dH above the base of a layer with base pressure pb, base temperature Tb and
// lapse rate L (isothermal when L is 0).
ov::PyResult layer_pressure(const ov::PyValue& pb, const ov::PyValue& Tb, const ov::PyValue& L, const ov::PyValue& dH);

ov::PyResult geopotential_from_geometric(const ov::PyValue& h);
ov::PyResult geometric_from_geopotential(const ov::PyValue& H);

// The geopotential height of a pressure or a density of the model; callers keep the
// argument within the model's range.
ov::PyResult geopotential_from_pressure(const ov::PyValue& p);
ov::PyResult geopotential_from_density(const ov::PyValue& rho);

// Dynamic viscosity of air at temperature T, Pa s.
ov::PyResult sutherland_viscosity(const ov::PyValue& T);

}  // namespace aero

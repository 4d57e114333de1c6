#pragma once

#include "runtime/py/value.h"

namespace aero {

// The standard atmosphere's module constants: per-thread values made on first read, every
// read a fresh copy (for a list, a new reference to the thread's one list).

// The layer table by row: base geopotential height (m), base temperature (K), lapse rate
// (K/m) and base pressure (Pa). Row 4 is the base of the layer above 47 km geopotential.
ov::PyValue ISA_BASE_HEIGHTS();
ov::PyValue ISA_BASE_TEMPS();
ov::PyValue ISA_LAPSE_RATES();
ov::PyValue ISA_BASE_PRESSURES();

ov::PyValue ISA_T0();           // sea-level temperature, K
ov::PyValue ISA_P0();           // sea-level pressure, Pa
ov::PyValue ISA_RHO0();         // sea-level density, kg/m^3
ov::PyValue ISA_A0();           // sea-level speed of sound, m/s
ov::PyValue ISA_H_BOTTOM();     // lowest geometric altitude of the model, m
ov::PyValue ISA_H_TOP();        // highest geometric altitude of the model, m
ov::PyValue R0_GEOPOTENTIAL();  // Earth radius of the geopotential conversion, m
// The model's pressure and density at ISA_H_BOTTOM and ISA_H_TOP.
ov::PyValue ISA_P_BOTTOM();
ov::PyValue ISA_P_TOP();
ov::PyValue ISA_RHO_BOTTOM();
ov::PyValue ISA_RHO_TOP();

}  // namespace aero

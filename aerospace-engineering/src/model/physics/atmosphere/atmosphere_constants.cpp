#include "model/physics/atmosphere/atmosphere_constants.h"

#include "model/support/constant_cell.h"

namespace aero {

ov::PyValue ISA_BASE_HEIGHTS() { return read_list_constant<0.0, 11000.0, 20000.0, 32000.0, 47000.0>(); }
ov::PyValue ISA_BASE_TEMPS() { return read_list_constant<288.15, 216.65, 216.65, 228.65, 270.65>(); }
ov::PyValue ISA_LAPSE_RATES() { return read_list_constant<-0.0065, 0.0, 0.001, 0.0028, 0.0>(); }
ov::PyValue ISA_BASE_PRESSURES() {
    return read_list_constant<101325.0, 22632.06397346291, 5474.8886696777745, 868.0186847552279, 110.90630555496608>();
}

ov::PyValue ISA_T0() { return read_constant<288.15>(); }
ov::PyValue ISA_P0() { return read_constant<101325.0>(); }
ov::PyValue ISA_RHO0() { return read_constant<1.2249991558877125>(); }
ov::PyValue ISA_A0() { return read_constant<340.2941077869353>(); }
ov::PyValue ISA_H_BOTTOM() { return read_constant<-1000.0>(); }
ov::PyValue ISA_H_TOP() { return read_constant<47000.0>(); }
ov::PyValue R0_GEOPOTENTIAL() { return read_constant<6356766.0>(); }
ov::PyValue ISA_P_BOTTOM() { return read_constant<113931.16143967435>(); }
ov::PyValue ISA_P_TOP() { return read_constant<115.85111376529373>(); }
ov::PyValue ISA_RHO_BOTTOM() { return read_constant<1.3470148166735143>(); }
ov::PyValue ISA_RHO_TOP() { return read_constant<0.0014965203349559914>(); }

}  // namespace aero

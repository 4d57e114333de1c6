#include "model/physics/gas_dynamics/normal_shock_relations.h"

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;

// Anderson, Modern Compressible Flow, 3rd ed., Eqs. (3.57), (3.53) and (3.51); p02/p01 from the
// isentropic Eq. (3.30) on both sides of the shock.
ov::PyResult normal_shock_relations(const ov::PyValue& M1, const ov::PyValue& gamma) {
    AERO_LET(s, M1 * M1);
    AERO_LET(p21, 1.0 + 2.0 * gamma / (gamma + 1.0) * (s - 1.0));
    AERO_LET(r21, (gamma + 1.0) * s / ((gamma - 1.0) * s + 2.0));
    AERO_LET(M2, sqrt((1.0 + 0.5 * (gamma - 1.0) * s) / (gamma * s - 0.5 * (gamma - 1.0))));
    AERO_TRY(behind, stagnation_pressure_ratio(M2, gamma));
    AERO_LET(p02_p1, p21 * behind);
    AERO_TRY(ahead, stagnation_pressure_ratio(M1, gamma));
    AERO_LET(p021, p02_p1 / ahead);
    return ov::new_tuple_value({M2, p21, r21, p021});
}

}  // namespace aero

#include "model/physics/gas_dynamics/oblique_shock_relations.h"

#include <span>

#include "model/physics/gas_dynamics/normal_shock_relations.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"
#include "runtime/py/function.h"

namespace aero {
using namespace formula;

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (4.17), the theta-beta-M relation.
ov::PyResult deflection_angle(const ov::PyValue& M1, const ov::PyValue& beta, const ov::PyValue& gamma) {
    AERO_LET(q, pow(M1 * sin(beta), 2));
    AERO_LET(y, 2.0 * (q - 1.0) / tan(beta));
    AERO_LET(x, M1 * M1 * (gamma + cos(2.0 * beta)) + 2.0);
    return evaluate(atan2(y, x));
}

// NACA Report 1135, oblique shock waves: the wave angle of the maximum deflection.
ov::PyResult max_deflection_wave_angle(const ov::PyValue& M1, const ov::PyValue& gamma) {
    AERO_LET(m, M1 * M1);
    AERO_LET(a, (gamma + 1.0) * m / 4.0 - 1.0);
    AERO_LET(b, 1.0 + 0.5 * (gamma - 1.0) * m);
    AERO_LET(c, (gamma + 1.0) * m * m / 16.0);
    AERO_LET(r, sqrt((gamma + 1.0) * (b + c)));
    AERO_LET(sin_squared, (a + r) / (gamma * m));
    return evaluate(asin(sqrt(sin_squared)));
}

// Anderson, Modern Compressible Flow, 3rd ed., ch. 4 (oblique shock relations): the normal
// shock on Mn1 = M1 sin(beta), and M2 = Mn2 / sin(beta - theta).
ov::PyResult oblique_shock_from_beta(const ov::PyValue& M1, const ov::PyValue& beta, const ov::PyValue& gamma) {
    AERO_LET(Mn1, M1 * sin(beta));
    AERO_TRY(theta, deflection_angle(M1, beta, gamma));
    AERO_TRY(shock, normal_shock_relations(Mn1, gamma));
    AERO_TRY(state, unpack(shock, 4));
    AERO_LET(M2, state[0] / sin(beta - theta));
    return ov::new_tuple_value({theta, Mn1, M2, state[1], state[2], state[3]});
}

ov::PyValue deflection_residual(ov::PyValue M1, ov::PyValue gamma, ov::PyValue theta) {
    return ov::new_function_value([M1 = std::move(M1), gamma = std::move(gamma),
                                   theta = std::move(theta)](std::span<const ov::PyValue> args) -> ov::PyResult {
        const ov::PyValue beta = args.empty() ? ov::PyValue() : args.front();
        AERO_TRY(deflection, deflection_angle(M1, beta, gamma));
        return evaluate(deflection - theta);
    });
}

}  // namespace aero

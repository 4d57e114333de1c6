#include "procedures/isentropic.h"

#include "procedures/support/checks.h"
#include "procedures/support/module_constants.h"
#include "procedures/support/try.h"
#include "py/arithmetic.h"
#include "py/numeric.h"
#include "py/power_mod.h"
#include "pymath/math_module.h"

namespace aero {

ov::PyResult stagnation_temperature_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(gamma_less_one, ov::binary_sub(gamma, num(1.0)));
    AERO_TRY(half, ov::binary_mul(num(0.5), gamma_less_one));
    AERO_TRY(half_m, ov::binary_mul(half, M));
    AERO_TRY(half_m2, ov::binary_mul(half_m, M));
    return ov::binary_add(num(1.0), half_m2);
}

ov::PyResult stagnation_pressure_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(r, stagnation_temperature_ratio(M, gamma));
    AERO_TRY(gamma_less_one, ov::binary_sub(gamma, num(1.0)));
    AERO_TRY(e, ov::binary_div(gamma, gamma_less_one));
    return ov::binary_pow(r, e);
}

ov::PyResult check_gamma(const ov::PyValue& gamma) {
    AERO_CHECK(require_in_range(gamma, num(1.05), num(1.7),
                                "the ratio of specific heats gamma must lie between 1.05 and 1.7"));
    return ov::builtin_float(gamma);
}

ov::PyResult speed_of_sound(const ov::PyValue& T) {
    AERO_TRY(gamma_r, ov::binary_mul(GAMMA_AIR(), R_AIR()));
    AERO_TRY(gamma_r_t, ov::binary_mul(gamma_r, T));
    return ov::math_call("sqrt", gamma_r_t);
}

}  // namespace aero

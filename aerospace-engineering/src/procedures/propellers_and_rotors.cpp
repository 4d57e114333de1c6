#include "procedures/propellers_and_rotors.h"

#include <numbers>

#include "procedures/support/checks.h"
#include "procedures/support/rounding.h"
#include "procedures/support/try.h"
#include "py/arithmetic.h"
#include "pymath/math_module.h"

namespace aero {
namespace {

// T / (2 rho A): the square of the induced velocity in hover.
ov::PyResult disk_loading_term(const ov::PyValue& T, const ov::PyValue& rho, const ov::PyValue& A) {
    AERO_TRY(twice_rho, ov::binary_mul(num(2.0), rho));
    AERO_TRY(mass_flux_scale, ov::binary_mul(twice_rho, A));
    return ov::binary_div(T, mass_flux_scale);
}

}  // namespace

ov::PyResult check_actuator_disk(const ov::PyValue& T, const ov::PyValue& D, const ov::PyValue& rho) {
    AERO_CHECK(require_positive(str("the thrust, the disk diameter and the air density"),
                                        ov::new_tuple_value({T, D, rho})));
    AERO_TRY(pi_d, ov::binary_mul(num(std::numbers::pi), D));
    AERO_TRY(pi_d2, ov::binary_mul(pi_d, D));
    return ov::binary_div(pi_d2, num(4.0));
}

ov::PyResult compute_actuator_disk_hover(ov::PyValue T, ov::PyValue D, ov::PyValue rho) {
    AERO_TRY(A, check_actuator_disk(T, D, rho));
    AERO_TRY(k, disk_loading_term(T, rho, A));
    AERO_TRY(v_i, ov::math_call("sqrt", k));
    AERO_TRY(P_ideal, ov::binary_mul(T, v_i));
    AERO_TRY(w, ov::binary_mul(num(2.0), v_i));
    return round_results(ov::new_dict_value(
        {{str("v_i"), std::move(v_i)}, {str("P_ideal"), std::move(P_ideal)}, {str("w"), std::move(w)}}));
}

ov::PyResult compute_actuator_disk_forward(ov::PyValue T, ov::PyValue V, ov::PyValue D, ov::PyValue rho) {
    AERO_TRY(A, check_actuator_disk(T, D, rho));
    AERO_CHECK(require_positive(str("the flight speed"), ov::new_tuple_value({V})));
    AERO_TRY(k, disk_loading_term(T, rho, A));
    // v_i = -V/2 + sqrt(V^2/4 + k), evaluated in the quotient form k / (V/2 + sqrt(V^2/4 + k)),
    // which keeps its digits when k is small against V^2.
    AERO_TRY(half_v, ov::binary_div(V, num(2.0)));
    AERO_TRY(v_squared, ov::binary_mul(V, V));
    AERO_TRY(quarter_v_squared, ov::binary_div(v_squared, num(4.0)));
    AERO_TRY(radicand, ov::binary_add(quarter_v_squared, k));
    AERO_TRY(root, ov::math_call("sqrt", radicand));
    AERO_TRY(denominator, ov::binary_add(half_v, root));
    AERO_TRY(v_i, ov::binary_div(k, denominator));
    AERO_TRY(disk_speed, ov::binary_add(V, v_i));
    AERO_TRY(P_ideal, ov::binary_mul(T, disk_speed));
    AERO_TRY(useful_power, ov::binary_mul(T, V));
    AERO_TRY(eta_ideal, ov::binary_div(useful_power, P_ideal));
    AERO_TRY(w, ov::binary_mul(num(2.0), v_i));
    return round_results(ov::new_dict_value({{str("v_i"), std::move(v_i)},
                                             {str("P_ideal"), std::move(P_ideal)},
                                             {str("eta_ideal"), std::move(eta_ideal)},
                                             {str("w"), std::move(w)}}));
}

}  // namespace aero

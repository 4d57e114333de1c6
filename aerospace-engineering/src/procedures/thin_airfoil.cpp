#include "procedures/thin_airfoil.h"

#include <numbers>

#include "procedures/support/checks.h"
#include "procedures/support/module_constants.h"
#include "procedures/support/rounding.h"
#include "procedures/support/try.h"
#include "py/arithmetic.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/item_access.h"
#include "py/numeric.h"
#include "py/power_mod.h"
#include "pymath/math_module.h"

namespace aero {
namespace {

ov::PyValue pi_value() { return num(std::numbers::pi); }
ov::PyValue int_value(std::int64_t i) { return ov::PyValue::from_int(i); }
bool is_zero(const ov::PyValue& v) { return ov::values_equal(v, int_value(0)); }

// The angle rule of both capabilities: a number with abs(alpha) <= 15 degrees, in radians.
ov::PyResult require_angle_within_15_degrees(const ov::PyValue& alpha, const char* message) {
    if (!ov::is_plain_number(alpha)) return require_that(false, message);
    AERO_TRY(size, ov::builtin_abs(alpha));
    AERO_TRY(bound, ov::binary_mul(num(15.0), DEG()));
    AERO_TRY(within, ov::less_equal(size, bound));
    return require_that(within, message);
}

// Sets each of `keys` in the rounded result to the float 0.0, in order.
ov::PyResult set_exact_zeros(const ov::PyValue& result, std::initializer_list<const char*> keys) {
    for (const char* key : keys) AERO_CHECK(ov::set_item(result, str(key), num(0.0)));
    return ov::PyValue();
}

// k (c C(n) + 0.25 (C(|n - 1|) + C(n + 1))) of one segment [a, b] of the mean line.
ov::PyResult segment_term(const ov::PyValue& n, const ov::PyValue& k, const ov::PyValue& c, const ov::PyValue& a,
                          const ov::PyValue& b) {
    AERO_TRY(own, naca4_cos_integral(n, a, b));
    AERO_TRY(c_own, ov::binary_mul(c, own));
    AERO_TRY(n_less_one, ov::binary_sub(n, int_value(1)));
    AERO_TRY(lower_harmonic, ov::builtin_abs(n_less_one));
    AERO_TRY(lower, naca4_cos_integral(lower_harmonic, a, b));
    AERO_TRY(upper_harmonic, ov::binary_add(n, int_value(1)));
    AERO_TRY(upper, naca4_cos_integral(upper_harmonic, a, b));
    AERO_TRY(neighbours, ov::binary_add(lower, upper));
    AERO_TRY(quarter, ov::binary_mul(num(0.25), neighbours));
    AERO_TRY(sum, ov::binary_add(c_own, quarter));
    return ov::binary_mul(k, sum);
}

// (2 m) / chord_part^2: the slope scale of one segment of the mean line.
ov::PyResult segment_scale(const ov::PyValue& m, const ov::PyValue& chord_part) {
    AERO_TRY(twice_m, ov::binary_mul(int_value(2), m));
    AERO_TRY(square, ov::binary_pow(chord_part, int_value(2)));
    return ov::binary_div(twice_m, square);
}

}  // namespace

ov::PyResult naca4_cos_integral(const ov::PyValue& j, const ov::PyValue& a, const ov::PyValue& b) {
    if (is_zero(j)) return ov::binary_sub(b, a);
    AERO_TRY(jb, ov::binary_mul(j, b));
    AERO_TRY(sin_jb, ov::math_call("sin", jb));
    AERO_TRY(ja, ov::binary_mul(j, a));
    AERO_TRY(sin_ja, ov::math_call("sin", ja));
    AERO_TRY(change, ov::binary_sub(sin_jb, sin_ja));
    return ov::binary_div(change, j);
}

ov::PyResult naca4_mean_line_integrals(const ov::PyValue& n, const ov::PyValue& m, const ov::PyValue& p) {
    if (is_zero(m)) return num(0.0);
    AERO_TRY(twice_p, ov::binary_mul(int_value(2), p));
    AERO_TRY(cos_theta_p, ov::binary_sub(int_value(1), twice_p));
    AERO_TRY(theta_p, ov::math_call("acos", cos_theta_p));
    AERO_TRY(c, ov::binary_sub(p, num(0.5)));

    ov::PyValue total = num(0.0);
    AERO_TRY(forward_k, segment_scale(m, p));
    AERO_TRY(forward, segment_term(n, forward_k, c, num(0.0), theta_p));
    AERO_TRY(with_forward, ov::binary_add(total, forward));
    total = std::move(with_forward);

    AERO_TRY(aft_chord, ov::binary_sub(int_value(1), p));
    AERO_TRY(aft_k, segment_scale(m, aft_chord));
    AERO_TRY(aft, segment_term(n, aft_k, c, theta_p, pi_value()));
    return ov::binary_add(total, aft);
}

ov::PyResult compute_naca4_thin_airfoil(ov::PyValue m, ov::PyValue p, ov::PyValue alpha) {
    AERO_CHECK(require_in_range(m, int_value(0), num(0.095), "the maximum camber must lie between 0 and 0.095 (0 to 9.5% chord)"));
    if (!is_zero(m)) {
        AERO_CHECK(require_in_range(p, num(0.05), num(0.95), "the position of maximum camber must lie between 0.05 and 0.95 chord"));
    }
    AERO_CHECK(require_angle_within_15_degrees(alpha, "the angle of attack must lie within +-15 degrees (thin-airfoil theory, unstalled)"));

    AERO_TRY(I0, naca4_mean_line_integrals(int_value(0), m, p));
    AERO_TRY(I1, naca4_mean_line_integrals(int_value(1), m, p));
    AERO_TRY(I2, naca4_mean_line_integrals(int_value(2), m, p));
    const ov::PyValue pi = pi_value();

    AERO_TRY(i1_less_i0, ov::binary_sub(I1, I0));
    AERO_TRY(minus_difference, ov::unary_neg(i1_less_i0));
    AERO_TRY(alpha_L0, ov::binary_div(minus_difference, pi));
    AERO_TRY(twice_i1, ov::binary_mul(int_value(2), I1));
    AERO_TRY(A1, ov::binary_div(twice_i1, pi));
    AERO_TRY(twice_i2, ov::binary_mul(int_value(2), I2));
    AERO_TRY(A2, ov::binary_div(twice_i2, pi));

    AERO_TRY(two_pi, ov::binary_mul(int_value(2), pi));
    AERO_TRY(from_zero_lift, ov::binary_sub(alpha, alpha_L0));
    AERO_TRY(CL, ov::binary_mul(two_pi, from_zero_lift));
    AERO_TRY(quarter_pi, ov::binary_div(pi, int_value(4)));
    AERO_TRY(a2_less_a1, ov::binary_sub(A2, A1));
    AERO_TRY(Cm_c4, ov::binary_mul(quarter_pi, a2_less_a1));
    AERO_TRY(quarter_cl, ov::binary_div(CL, int_value(4)));
    AERO_TRY(quarter_pi_again, ov::binary_div(pi, int_value(4)));
    AERO_TRY(a1_less_a2, ov::binary_sub(A1, A2));
    AERO_TRY(camber_moment, ov::binary_mul(quarter_pi_again, a1_less_a2));
    AERO_TRY(moment_sum, ov::binary_add(quarter_cl, camber_moment));
    AERO_TRY(Cm_le, ov::unary_neg(moment_sum));
    AERO_TRY(alpha_L0_deg, ov::binary_div(alpha_L0, DEG()));

    AERO_TRY(result, round_results(ov::new_dict_value({{str("alpha_L0_deg"), std::move(alpha_L0_deg)},
                                                       {str("CL"), std::move(CL)},
                                                       {str("Cm_c4"), std::move(Cm_c4)},
                                                       {str("Cm_le"), std::move(Cm_le)}})));
    // A symmetric section has no zero-lift angle and no moment about the quarter chord.
    if (is_zero(m)) AERO_CHECK(set_exact_zeros(result, {"alpha_L0_deg", "Cm_c4"}));
    AERO_TRY(rounded_cl, ov::get_item(result, str("CL")));
    AERO_TRY(cl_size, ov::builtin_abs(rounded_cl));
    AERO_TRY(no_lift, ov::less_than(cl_size, num(1e-12)));
    if (no_lift) AERO_CHECK(set_exact_zeros(result, {"CL"}));
    return result;
}

ov::PyResult compute_elliptic_wing_lifting_line(ov::PyValue AR, ov::PyValue alpha, ov::PyValue a0) {
    AERO_CHECK(require_in_range(AR, int_value(2), int_value(40), "the aspect ratio must lie between 2 and 40 (lifting-line theory)"));
    AERO_CHECK(require_in_range(a0, int_value(3), num(7.5), "the section lift slope must lie between 3 and 7.5 per radian"));
    AERO_CHECK(require_angle_within_15_degrees(alpha, "the angle of attack (from zero lift) must lie within +-15 degrees"));

    const ov::PyValue pi = pi_value();
    AERO_TRY(pi_ar, ov::binary_mul(pi, AR));
    AERO_TRY(slope_ratio, ov::binary_div(a0, pi_ar));
    AERO_TRY(reduction, ov::binary_add(int_value(1), slope_ratio));
    AERO_TRY(a, ov::binary_div(a0, reduction));
    AERO_TRY(CL, ov::binary_mul(a, alpha));
    AERO_TRY(cl_squared, ov::binary_mul(CL, CL));
    AERO_TRY(pi_ar_again, ov::binary_mul(pi, AR));
    AERO_TRY(CDi, ov::binary_div(cl_squared, pi_ar_again));
    AERO_TRY(pi_ar_third, ov::binary_mul(pi, AR));
    AERO_TRY(alpha_i, ov::binary_div(CL, pi_ar_third));
    AERO_TRY(alpha_i_deg, ov::binary_div(alpha_i, DEG()));

    AERO_TRY(result, round_results(ov::new_dict_value({{str("CL_alpha"), std::move(a)},
                                                       {str("CL"), std::move(CL)},
                                                       {str("CDi"), std::move(CDi)},
                                                       {str("alpha_i_deg"), std::move(alpha_i_deg)}})));
    if (is_zero(alpha)) AERO_CHECK(set_exact_zeros(result, {"CL", "CDi", "alpha_i_deg"}));
    return result;
}

}  // namespace aero

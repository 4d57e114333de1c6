#include "model/procedures/aerodynamics/thin_airfoil.h"

#include <initializer_list>
#include <numbers>

#include "model/support/notation.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;
namespace {

bool is_zero(const ov::PyValue& v) { return ov::values_equal(v, ov::PyValue::from_int(0)); }

// The angle rule of both capabilities: a number with abs(alpha) <= 15 degrees, in radians.
ov::PyResult require_angle_within_15_degrees(const ov::PyValue& alpha, const char* message) {
    if (!ov::is_plain_number(alpha)) return require_that(false, message);
    return require(abs(alpha) <= 15.0 * DEG(), message);
}

// Sets each of `keys` in the rounded result to the float 0.0, in order.
ov::PyResult set_exact_zeros(const ov::PyValue& result, std::initializer_list<const char*> keys) {
    for (const char* key : keys) AERO_CHECK(ov::set_item(result, str(key), num(0.0)));
    return ov::PyValue();
}

// k (c C(n) + 0.25 (C(|n - 1|) + C(n + 1))) of one segment [a, b] of the mean line, C the
// cosine integral.
ov::PyResult segment_term(const ov::PyValue& n, const ov::PyValue& k, const ov::PyValue& c, const ov::PyValue& a,
                          const ov::PyValue& b) {
    AERO_TRY(own, naca4_cos_integral(n, a, b));
    AERO_LET(c_own, c * own);
    AERO_LET(lower_harmonic, abs(n - 1));
    AERO_TRY(lower, naca4_cos_integral(lower_harmonic, a, b));
    AERO_LET(upper_harmonic, n + 1);
    AERO_TRY(upper, naca4_cos_integral(upper_harmonic, a, b));
    return evaluate(k * (c_own + 0.25 * (lower + upper)));
}

// The slope scale of one segment of the mean line, of chord fraction chord_part.
ov::PyResult segment_scale(const ov::PyValue& m, const ov::PyValue& chord_part) {
    return evaluate(2 * m / pow(chord_part, 2));
}

}  // namespace

ov::PyResult naca4_cos_integral(const ov::PyValue& j, const ov::PyValue& a, const ov::PyValue& b) {
    if (is_zero(j)) return evaluate(b - a);
    return evaluate((sin(j * b) - sin(j * a)) / j);
}

// Anderson, Fundamentals of Aerodynamics, 6th ed., ch. 4 (the cambered airfoil) on the mean
// line of Abbott & von Doenhoff, Theory of Wing Sections, ch. 6 (NACA four-digit sections).
ov::PyResult naca4_mean_line_integrals(const ov::PyValue& n, const ov::PyValue& m, const ov::PyValue& p) {
    if (is_zero(m)) return num(0.0);
    AERO_LET(theta_p, acos(1 - 2 * p));
    AERO_LET(c, p - 0.5);
    AERO_TRY(forward_k, segment_scale(m, p));
    AERO_TRY(forward, segment_term(n, forward_k, c, num(0.0), theta_p));
    AERO_LET(sum_to_camber, 0.0 + forward);  // the sum over the segments starts from 0.0
    AERO_LET(aft_chord, 1 - p);
    AERO_TRY(aft_k, segment_scale(m, aft_chord));
    AERO_TRY(aft, segment_term(n, aft_k, c, theta_p, num(std::numbers::pi)));
    return evaluate(sum_to_camber + aft);
}

// Anderson, Fundamentals of Aerodynamics, 6th ed., ch. 4 (thin airfoil theory: the cambered
// airfoil).
ov::PyResult compute_naca4_thin_airfoil(ov::PyValue m, ov::PyValue p, ov::PyValue alpha) {
    AERO_CHECK(require_in_range(m, 0, 0.095, "the maximum camber must lie between 0 and 0.095 (0 to 9.5% chord)"));
    if (!is_zero(m)) {
        AERO_CHECK(
            require_in_range(p, 0.05, 0.95, "the position of maximum camber must lie between 0.05 and 0.95 chord"));
    }
    AERO_CHECK(require_angle_within_15_degrees(
        alpha, "the angle of attack must lie within +-15 degrees (thin-airfoil theory, unstalled)"));

    AERO_TRY(I0, naca4_mean_line_integrals(ov::PyValue::from_int(0), m, p));
    AERO_TRY(I1, naca4_mean_line_integrals(ov::PyValue::from_int(1), m, p));
    AERO_TRY(I2, naca4_mean_line_integrals(ov::PyValue::from_int(2), m, p));
    AERO_LET(alpha_L0, -(I1 - I0) / PI);
    AERO_LET(A1, 2 * I1 / PI);
    AERO_LET(A2, 2 * I2 / PI);
    AERO_LET(CL, 2 * PI * (alpha - alpha_L0));
    AERO_LET(Cm_c4, PI / 4 * (A2 - A1));
    AERO_LET(Cm_le, -(CL / 4 + PI / 4 * (A1 - A2)));
    AERO_LET(alpha_L0_deg, alpha_L0 / DEG());

    AERO_TRY(result, rounded_outputs({{"alpha_L0_deg", alpha_L0_deg}, {"CL", CL}, {"Cm_c4", Cm_c4}, {"Cm_le", Cm_le}}));
    // A symmetric section has no zero-lift angle and no moment about the quarter chord.
    if (is_zero(m)) AERO_CHECK(set_exact_zeros(result, {"alpha_L0_deg", "Cm_c4"}));
    AERO_TRY(rounded_CL, ov::get_item(result, str("CL")));
    AERO_LET(no_lift, abs(rounded_CL) < 1e-12);
    if (no_lift) AERO_CHECK(set_exact_zeros(result, {"CL"}));
    return result;
}

// Anderson, Fundamentals of Aerodynamics, 6th ed., ch. 5 (Prandtl's lifting-line theory: the
// elliptical lift distribution).
ov::PyResult compute_elliptic_wing_lifting_line(ov::PyValue AR, ov::PyValue alpha, ov::PyValue a0) {
    AERO_CHECK(require_in_range(AR, 2, 40, "the aspect ratio must lie between 2 and 40 (lifting-line theory)"));
    AERO_CHECK(require_in_range(a0, 3, 7.5, "the section lift slope must lie between 3 and 7.5 per radian"));
    AERO_CHECK(
        require_angle_within_15_degrees(alpha, "the angle of attack (from zero lift) must lie within +-15 degrees"));

    AERO_LET(CL_alpha, a0 / (1 + a0 / (PI * AR)));
    AERO_LET(CL, CL_alpha * alpha);
    AERO_LET(CDi, CL * CL / (PI * AR));
    AERO_LET(alpha_i_deg, CL / (PI * AR) / DEG());

    AERO_TRY(result, rounded_outputs({{"CL_alpha", CL_alpha}, {"CL", CL}, {"CDi", CDi}, {"alpha_i_deg", alpha_i_deg}}));
    if (is_zero(alpha)) AERO_CHECK(set_exact_zeros(result, {"CL", "CDi", "alpha_i_deg"}));
    return result;
}

}  // namespace aero

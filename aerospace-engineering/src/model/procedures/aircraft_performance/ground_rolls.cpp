#include "model/procedures/aircraft_performance/ground_rolls.h"

#include "model/procedures/aircraft_performance/shared_checks.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
using namespace formula;
namespace {

// The checks both rolls share, in their order; returns B.
ov::PyResult ground_roll_coefficient(const ov::PyValue& W, const ov::PyValue& S, const ov::PyValue& h,
                                     const ov::PyValue& mu, const ov::PyValue& CL, const ov::PyValue& CD) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(require_in_range(mu, 0, 0.8, "the friction coefficient must lie between 0 and 0.8"));
    AERO_CHECK(require_in_range(CL, 0, 3.0, "the ground-run lift coefficient must lie between 0 and 3"));
    AERO_CHECK(require_in_range(CD, 0.005, 1.0, "the ground-run drag coefficient must lie between 0.005 and 1"));
    AERO_TRY(rho, isa_density(h));
    return evaluate(G0() * rho * S * (CD - mu * CL) / (2 * W));
}

// The distance and the time of each roll in closed form, or, when x = B V^2 / A is small,
// as the first three terms of their series in x. The distance switches to its series at
// |x| <= 1e-8, the time already below 1e-6.

ov::PyResult takeoff_distance(const ov::PyValue& A, const ov::PyValue& B, const ov::PyValue& x, const ov::PyValue& V) {
    AERO_LET(closed_form, 1e-08 < abs(x));
    if (closed_form) return evaluate(-log1p(-x) / (2 * B));
    return evaluate(V * V / (2 * A) * (1 + x / 2 + x * x / 3));
}

ov::PyResult takeoff_time(const ov::PyValue& A, const ov::PyValue& B, const ov::PyValue& x, const ov::PyValue& V) {
    AERO_LET(series, abs(x) < 1e-06);
    if (series) return evaluate(V / A * (1 + x / 3 + x * x / 5));
    AERO_LET(drag_dominates, 0 < B);
    if (drag_dominates) return evaluate(atanh(sqrt(x)) / sqrt(A * B));
    return evaluate(atan(sqrt(-x)) / sqrt(-A * B));
}

ov::PyResult landing_distance(const ov::PyValue& A, const ov::PyValue& B, const ov::PyValue& x, const ov::PyValue& V) {
    AERO_LET(closed_form, 1e-08 < abs(x));
    if (closed_form) return evaluate(log1p(x) / (2 * B));
    return evaluate(V * V / (2 * A) * (1 - x / 2 + x * x / 3));
}

ov::PyResult landing_time(const ov::PyValue& A, const ov::PyValue& B, const ov::PyValue& x, const ov::PyValue& V) {
    AERO_LET(series, abs(x) < 1e-06);
    if (series) return evaluate(V / A * (1 - x / 3 + x * x / 5));
    AERO_LET(drag_dominates, 0 < B);
    if (drag_dominates) return evaluate(atan(sqrt(x)) / sqrt(A * B));
    return evaluate(atanh(sqrt(-x)) / sqrt(-A * B));
}

}  // namespace

// Raymer, Aircraft Design: A Conceptual Approach, 6th ed., ch. 17 (takeoff analysis: the
// ground roll).
ov::PyResult compute_takeoff_ground_roll(ov::PyValue W, ov::PyValue S, ov::PyValue h, ov::PyValue T, ov::PyValue mu,
                                         ov::PyValue CL, ov::PyValue CD, ov::PyValue VLO) {
    AERO_TRY(B, ground_roll_coefficient(W, S, h, mu, CL, CD));
    AERO_CHECK(require_positive("the thrust and the lift-off speed", T, VLO));
    AERO_LET(A, G0() * (T / W - mu));
    AERO_CHECK(require(0 < A && 0 < A - B * VLO * VLO,
                       "the aircraft would stop accelerating before the lift-off speed (thrust too low)"));
    AERO_LET(x, B * VLO * VLO / A);
    AERO_TRY(s, takeoff_distance(A, B, x, VLO));
    AERO_TRY(t, takeoff_time(A, B, x, VLO));
    return rounded_outputs({{"s", s}, {"t", t}});
}

// Raymer, Aircraft Design: A Conceptual Approach, 6th ed., ch. 17 (landing analysis: the
// ground roll).
ov::PyResult compute_landing_ground_roll(ov::PyValue W, ov::PyValue S, ov::PyValue h, ov::PyValue VTD, ov::PyValue mu,
                                         ov::PyValue CL, ov::PyValue CD, ov::PyValue Tr) {
    AERO_TRY(B, ground_roll_coefficient(W, S, h, mu, CL, CD));
    AERO_CHECK(require_positive("the touchdown speed", VTD));
    AERO_TRY(reverse_thrust_fits, numbers_and(0 <= Tr, Tr));
    AERO_CHECK(require_that(reverse_thrust_fits, "the reverse thrust must not be negative"));
    AERO_LET(finite_reverse_thrust, isfinite(Tr));
    AERO_CHECK(require_that(ov::is_truthy(finite_reverse_thrust), "the reverse thrust must be a finite number"));
    // Drag alone never brings the aircraft to rest (-dV/dt = B V^2 takes forever): without
    // braking or reverse thrust A is 0.
    AERO_LET(A, G0() * (Tr / W + mu));
    AERO_CHECK(require(0 < A, "the aircraft would not come to a stop without braking or reverse thrust"));
    // A + B VTD^2 is (g/W)(Tr + mu (W - L) + D) at touchdown, positive whenever L <= W.
    AERO_CHECK(
        require(0 < A + B * VTD * VTD, "the aircraft would not decelerate (the lift at touchdown exceeds the weight)"));
    AERO_LET(x, B * VTD * VTD / A);
    AERO_TRY(s, landing_distance(A, B, x, VTD));
    AERO_TRY(t, landing_time(A, B, x, VTD));
    return rounded_outputs({{"s", s}, {"t", t}});
}

}  // namespace aero

#include "model/procedures/aircraft_performance/level_flight.h"

#include <span>

#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/physics/atmosphere/standard_atmosphere.h"
#include "model/procedures/aircraft_performance/shared_checks.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"
#include "runtime/py/function.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

// The density of (T, p, rho) = isa_at_altitude(h), of which these capabilities use only rho.
ov::PyResult density_of_state(const ov::PyValue& h) {
    AERO_TRY(state, isa_at_altitude(h));
    AERO_TRY(T_p_rho, unpack(state, 3));
    return T_p_rho[2];
}

// The drag in level flight at a true airspeed V: parasite drag plus the induced drag
// K W^2 / (q S) of the polar.
// Anderson, Introduction to Flight, 8th ed., ch. 6 (thrust required).
ov::PyResult level_flight_drag(const ov::PyValue& rho, const ov::PyValue& S, const ov::PyValue& CD0,
                               const ov::PyValue& K, const ov::PyValue& W, const ov::PyValue& V) {
    AERO_LET(q, 0.5 * rho * V * V);
    return evaluate(q * S * CD0 + K * W * W / (q * S));
}

// drag_at_speed: the function value V -> drag, owning its copies of rho, S, CD0, K and W.
ov::PyValue drag_at_speed(ov::PyValue rho, ov::PyValue S, ov::PyValue CD0, ov::PyValue K, ov::PyValue W) {
    return ov::new_function_value([rho = std::move(rho), S = std::move(S), CD0 = std::move(CD0), K = std::move(K),
                                   W = std::move(W)](std::span<const ov::PyValue> args) {
        return level_flight_drag(rho, S, CD0, K, W, args.empty() ? ov::PyValue() : args.front());
    });
}

}  // namespace

// Raymer, Aircraft Design: A Conceptual Approach, 6th ed., ch. 5 (wing loading).
ov::PyResult compute_wing_loading(ov::PyValue W, ov::PyValue S) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_LET(wing_loading, W / S);
    AERO_LET(wing_loading_kg_m2, W / (G0() * S));
    AERO_LET(wing_loading_psf, W / S / (LBF() / pow(FT(), 2)));
    return rounded_outputs({{"wing_loading", wing_loading},
                            {"wing_loading_kg_m2", wing_loading_kg_m2},
                            {"wing_loading_psf", wing_loading_psf}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (level, unaccelerated flight: L = W).
ov::PyResult compute_level_flight_lift_coefficient(ov::PyValue W, ov::PyValue S, ov::PyValue V, ov::PyValue h) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(require_positive("the true airspeed", V));
    AERO_TRY(rho, density_of_state(h));
    AERO_LET(q, 0.5 * rho * V * V);
    AERO_LET(CL, W / (q * S));
    AERO_LET(wing_loading, W / S);
    return rounded_outputs({{"CL", CL}, {"q", q}, {"wing_loading", wing_loading}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 5 (high-lift devices: the stalling speed).
ov::PyResult compute_stall_speed(ov::PyValue W, ov::PyValue S, ov::PyValue CLmax, ov::PyValue h) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(require_in_range(CLmax, 0.5, 5.0, "the maximum lift coefficient must lie between 0.5 and 5"));
    AERO_TRY(rho, density_of_state(h));
    AERO_LET(V_s, sqrt(2 * W / (rho * S * CLmax)));
    AERO_LET(V_stall_kt, V_s / KT());
    AERO_LET(EAS_stall, V_s * sqrt(rho / ISA_RHO0()));
    AERO_LET(wing_loading, W / S);
    return rounded_outputs(
        {{"V_stall", V_s}, {"V_stall_kt", V_stall_kt}, {"EAS_stall", EAS_stall}, {"wing_loading", wing_loading}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (thrust and power required; range of a jet).
ov::PyResult compute_drag_polar_optimum(ov::PyValue CD0, ov::PyValue AR, ov::PyValue e) {
    AERO_CHECK(check_zero_lift_drag(CD0));
    AERO_TRY(K, induced_drag_factor(AR, e));
    AERO_LET(CL_md, sqrt(CD0 / K));
    AERO_LET(CL_mp, sqrt(3 * CD0 / K));
    AERO_LET(CL_mr, sqrt(CD0 / (3 * K)));
    AERO_LET(LD_max, 1.0 / (2.0 * sqrt(CD0 * K)));
    // The drag coefficient is 4 CD0 at minimum power and 4/3 CD0 at the best jet range.
    AERO_LET(LD_mp, CL_mp / (4.0 * CD0));
    AERO_LET(LD_mr, CL_mr / (CD0 * 4.0 / 3.0));
    return rounded_outputs(
        {{"CL_md", CL_md}, {"LD_max", LD_max}, {"CL_mp", CL_mp}, {"LD_mp", LD_mp}, {"CL_mr", CL_mr}, {"LD_mr", LD_mr}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 5 (induced drag).
ov::PyResult compute_induced_drag(ov::PyValue W, ov::PyValue S, ov::PyValue V, ov::PyValue h, ov::PyValue AR,
                                  ov::PyValue e) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(require_positive("the true airspeed", V));
    AERO_TRY(K, induced_drag_factor(AR, e));
    AERO_TRY(rho, density_of_state(h));
    AERO_LET(q, 0.5 * rho * V * V);
    AERO_LET(CL, W / (q * S));
    AERO_LET(CDi, K * CL * CL);
    AERO_LET(Di, q * S * CDi);
    AERO_LET(P_induced, Di * V);
    return rounded_outputs({{"CL", CL}, {"CDi", CDi}, {"Di", Di}, {"P_induced", P_induced}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (thrust required and power required).
ov::PyResult compute_min_drag_power_speeds(ov::PyValue W, ov::PyValue S, ov::PyValue h, ov::PyValue CD0, ov::PyValue AR,
                                           ov::PyValue e) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(check_zero_lift_drag(CD0));
    AERO_TRY(K, induced_drag_factor(AR, e));
    AERO_TRY(rho, isa_density(h));
    AERO_LET(V_md, sqrt(2 * W / (rho * S) * sqrt(K / CD0)));
    AERO_LET(V_mp, V_md / pow(term(3), 0.25));
    const ov::PyValue drag = drag_at_speed(rho, S, CD0, K, W);
    AERO_LET(D_min, 2 * W * sqrt(K * CD0));
    AERO_TRY(D_mp, ov::call_value(drag, V_mp));
    AERO_LET(P_min, D_mp * V_mp);
    AERO_LET(V_mr, V_md * pow(term(3), 0.25));
    return rounded_outputs({{"V_md", V_md}, {"D_min", D_min}, {"V_mp", V_mp}, {"P_min", P_min}, {"V_mr", V_mr}});
}

}  // namespace aero

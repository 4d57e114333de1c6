#include "model/procedures/rocket_performance/vertical_ascent.h"

#include "model/procedures/rocket_performance/rocket_equation.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
using namespace formula;

ov::Expected<VerticalBurn, ov::PyErr> vertical_ascent(const ov::PyValue& Isp, const ov::PyValue& m0,
                                                      const ov::PyValue& mf, const ov::PyValue& tb,
                                                      const ov::PyValue& g) {
    AERO_CHECK(check_isp(Isp));
    AERO_CHECK(require_positive("the masses, burn time and gravity", m0, mf, tb, g));
    AERO_CHECK(require(mf < m0, "the burnout mass must be smaller than the initial mass"));
    AERO_LET(c, Isp * G0());
    AERO_LET(F, c * (m0 - mf) / tb);
    // A thrust past the float range would pass any weight test on its infinity: such inputs
    // are out of range, as an overflowing function's are.
    AERO_LET(finite_thrust, isfinite(F));
    if (!ov::is_truthy(finite_thrust)) return ov::fail(ov::PyErrKind::Overflow);
    AERO_CHECK(require(1.001 * m0 * g < F, "the thrust must exceed the initial weight (thrust-to-weight above 1)"));
    AERO_LET(R, m0 / mf);
    return VerticalBurn{std::move(c), std::move(R)};
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 4 (vertical flight without drag):
// the gravity loss g tb.
ov::PyResult compute_delta_v_gravity_loss(ov::PyValue Isp, ov::PyValue m0, ov::PyValue mf, ov::PyValue tb,
                                          ov::PyValue g) {
    AERO_TRY(burn, vertical_ascent(Isp, m0, mf, tb, g));
    const auto& [c, R] = burn;
    AERO_LET(dv_ideal, c * log(R));
    AERO_LET(v_b, dv_ideal - g * tb);
    AERO_LET(loss, g * tb);
    return rounded_outputs({{"v_b", v_b}, {"dv_ideal", dv_ideal}, {"loss", loss}});
}

// Sutton & Biblarz, Rocket Propulsion Elements, 9th ed., ch. 4 (vertical flight without drag,
// constant thrust): burnout speed and height, then a coast to the apex.
ov::PyResult compute_vertical_rocket_trajectory(ov::PyValue Isp, ov::PyValue m0, ov::PyValue mf, ov::PyValue tb,
                                                ov::PyValue g) {
    AERO_TRY(burn, vertical_ascent(Isp, m0, mf, tb, g));
    const auto& [c, R] = burn;
    AERO_LET(v_b, c * log(R) - g * tb);
    // The climb integrated over the burn, with the mass falling linearly from m0 to mf.
    AERO_LET(h_b, c * tb * (1.0 - log(R) / (R - 1.0)) - 0.5 * g * tb * tb);
    AERO_CHECK(require(0 < v_b, "the rocket does not climb at burnout"));
    AERO_LET(h_max, h_b + v_b * v_b / (2.0 * g));
    AERO_LET(t_apex, tb + v_b / g);
    return rounded_outputs({{"v_b", v_b}, {"h_b", h_b}, {"h_max", h_max}, {"t_apex", t_apex}});
}

}  // namespace aero

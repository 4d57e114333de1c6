#include "model/procedures/aircraft_performance/ceilings.h"

#include <span>

#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/physics/atmosphere/standard_atmosphere.h"
#include "model/procedures/aircraft_performance/climb.h"
#include "model/procedures/aircraft_performance/shared_checks.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "model/support/shifted_callable.h"
#include "runtime/py/function.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

// The jet's best rate of climb at altitude h, with the thrust in proportion to the density.
ov::PyResult climb_rate(const ov::PyValue& W, const ov::PyValue& S, const ov::PyValue& T0, const ov::PyValue& CD0,
                        const ov::PyValue& K, const ov::PyValue& h) {
    AERO_TRY(rho, isa_density(h));
    AERO_LET(T, T0 * rho / ISA_RHO0());
    AERO_TRY(best, jet_best_climb(W, S, rho, T, CD0, K));
    return ov::get_item(best, ov::PyValue::from_int(1));
}

// climb_rate_at_altitude: the function value h -> best rate of climb, owning its copies of
// W, S, T0, CD0 and K.
ov::PyValue climb_rate_at_altitude(ov::PyValue W, ov::PyValue S, ov::PyValue T0, ov::PyValue CD0, ov::PyValue K) {
    return ov::new_function_value([W = std::move(W), S = std::move(S), T0 = std::move(T0), CD0 = std::move(CD0),
                                   K = std::move(K)](std::span<const ov::PyValue> args) {
        return climb_rate(W, S, T0, CD0, K, args.empty() ? ov::PyValue() : args.front());
    });
}

}  // namespace

// Anderson, Introduction to Flight, 8th ed., ch. 6 (absolute and service ceilings).
ov::PyResult compute_absolute_ceiling_jet(ov::PyValue W, ov::PyValue S, ov::PyValue T0, ov::PyValue CD0, ov::PyValue AR,
                                          ov::PyValue e) {
    // S is checked with W although the ceiling does not depend on it.
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(check_zero_lift_drag(CD0));
    AERO_TRY(K, induced_drag_factor(AR, e));
    AERO_CHECK(require_positive("the sea-level thrust", T0));
    // The density ratio at which the thrust T0 sigma equals the minimum drag 2 W sqrt(K CD0).
    AERO_LET(sigma, 2 * W * sqrt(K * CD0) / T0);
    AERO_CHECK(
        require(sigma < 1.0,
                "the sea-level thrust is below the minimum drag: the aircraft cannot fly level even at sea level"));
    AERO_LET(rho, sigma * ISA_RHO0());
    AERO_CHECK(require(ISA_RHO_TOP() <= rho, "the ceiling lies above 47 km"));
    AERO_TRY(H, geopotential_from_density(rho));
    AERO_TRY(h, geometric_from_geopotential(H));
    AERO_LET(h_ft, h / FT());
    return rounded_outputs({{"h_abs", h}, {"h_abs_ft", h_ft}, {"sigma", sigma}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (absolute and service ceilings).
ov::PyResult compute_service_ceiling_jet(ov::PyValue W, ov::PyValue S, ov::PyValue T0, ov::PyValue CD0, ov::PyValue AR,
                                         ov::PyValue e, ov::PyValue RCs) {
    AERO_CHECK(check_weight_and_area(W, S));
    AERO_CHECK(check_zero_lift_drag(CD0));
    AERO_TRY(K, induced_drag_factor(AR, e));
    AERO_CHECK(require_positive("the sea-level thrust and the service-ceiling rate of climb", T0, RCs));
    AERO_CHECK(require(T0 < 0.8 * W, "the sea-level thrust-to-weight ratio must be below 0.8"));
    const ov::PyValue rate_at = climb_rate_at_altitude(W, S, T0, CD0, K);
    // A thrust below the minimum drag gives a negative rate at sea level and fails here too.
    AERO_TRY(RC_sea_level, ov::call_value(rate_at, num(0.0)));
    AERO_CHECK(require(RCs < RC_sea_level, "the aircraft cannot climb at the service-ceiling rate even at sea level"));
    AERO_TRY(RC_top, ov::call_value(rate_at, ISA_H_TOP()));
    AERO_CHECK(require(RC_top < RCs, "the service ceiling lies above 47 km"));
    // The rate exceeds RCs at 0 m and falls below it at 47 km, so the bracket holds one root.
    const ov::PyValue excess_rate = shifted_callable(rate_at, RCs);
    AERO_TRY(h, find_root(excess_rate, num(0.0), ISA_H_TOP(), ov::PyValue::from_int(200)));
    AERO_LET(h_ft, h / FT());
    return rounded_outputs({{"h_s", h}, {"h_s_ft", h_ft}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (time to climb).
ov::PyResult compute_time_to_climb(ov::PyValue RC0, ov::PyValue Hc, ov::PyValue h1, ov::PyValue h2) {
    AERO_CHECK(require_positive("the sea-level rate of climb and the absolute ceiling", RC0, Hc));
    AERO_TRY(ordered, numbers_and(0 <= h1 && h1 < h2 && h2 < Hc, h1, h2));
    AERO_CHECK(require_that(ordered, "the altitudes must satisfy 0 <= h1 < h2 < absolute ceiling"));
    // The integral of dh / RC for RC = RC0 (1 - h/Hc), (Hc/RC0) ln((Hc - h1)/(Hc - h2)). The
    // quotient is 1 + (h2 - h1)/(Hc - h2): for a climb small beside the ceiling its log
    // keeps its digits only as log1p of the small part.
    AERO_LET(t, Hc / RC0 * log1p((h2 - h1) / (Hc - h2)));
    AERO_LET(t_min, t / 60.0);
    return rounded_outputs({{"t", t}, {"t_min", t_min}});
}

}  // namespace aero

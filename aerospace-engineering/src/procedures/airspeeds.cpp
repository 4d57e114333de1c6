#include "procedures/airspeeds.h"

#include <span>

#include "procedures/isentropic.h"
#include "procedures/support/atmosphere_constants.h"
#include "procedures/support/checks.h"
#include "procedures/support/find_root.h"
#include "procedures/support/module_constants.h"
#include "procedures/support/rounding.h"
#include "procedures/support/standard_atmosphere.h"
#include "procedures/support/try.h"
#include "procedures/support/unpack.h"
#include "py/arithmetic.h"
#include "py/compare.h"
#include "py/function.h"
#include "py/power_mod.h"
#include "pymath/math_module.h"

namespace aero {
namespace {

// sqrt(5 ((x + 1)^(2/7) - 1)): the subsonic Mach number of an impact pressure ratio x.
ov::PyResult subsonic_pitot_mach(const ov::PyValue& qc_over_p) {
    AERO_TRY(ratio, ov::binary_add(qc_over_p, num(1.0)));
    AERO_TRY(exponent, ov::binary_div(num(2.0), num(7.0)));
    AERO_TRY(power, ov::binary_pow(ratio, exponent));
    AERO_TRY(excess, ov::binary_sub(power, num(1.0)));
    AERO_TRY(scaled, ov::binary_mul(num(5.0), excess));
    return ov::math_call("sqrt", scaled);
}

// The function value M -> rayleigh_pitot_ratio(M, gamma) - ratio.
ov::PyValue pitot_ratio_residual(ov::PyValue gamma, ov::PyValue ratio) {
    return ov::new_function_value(
        [gamma = std::move(gamma), ratio = std::move(ratio)](std::span<const ov::PyValue> args) -> ov::PyResult {
            const ov::PyValue M = args.empty() ? ov::PyValue() : args.front();
            AERO_TRY(pitot, rayleigh_pitot_ratio(M, gamma));
            return ov::binary_sub(pitot, ratio);
        });
}

}  // namespace

ov::PyResult rayleigh_pitot_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_TRY(M2, ov::binary_mul(M, M));
    AERO_TRY(gamma_plus_one, ov::binary_add(gamma, num(1.0)));
    AERO_TRY(square, ov::binary_pow(gamma_plus_one, ov::PyValue::from_int(2)));
    AERO_TRY(a, ov::binary_mul(square, M2));
    AERO_TRY(four_gamma, ov::binary_mul(num(4.0), gamma));
    AERO_TRY(four_gamma_m2, ov::binary_mul(four_gamma, M2));
    AERO_TRY(gamma_less_one, ov::binary_sub(gamma, num(1.0)));
    AERO_TRY(twice_less_one, ov::binary_mul(num(2.0), gamma_less_one));
    AERO_TRY(b, ov::binary_sub(four_gamma_m2, twice_less_one));
    AERO_TRY(a_over_b, ov::binary_div(a, b));
    AERO_TRY(gamma_less_one_again, ov::binary_sub(gamma, num(1.0)));
    AERO_TRY(exponent, ov::binary_div(gamma, gamma_less_one_again));
    AERO_TRY(c, ov::binary_pow(a_over_b, exponent));
    AERO_TRY(one_less_gamma, ov::binary_sub(num(1.0), gamma));
    AERO_TRY(two_gamma, ov::binary_mul(num(2.0), gamma));
    AERO_TRY(two_gamma_m2, ov::binary_mul(two_gamma, M2));
    AERO_TRY(d, ov::binary_add(one_less_gamma, two_gamma_m2));
    AERO_TRY(cd, ov::binary_mul(c, d));
    AERO_TRY(gamma_plus_one_again, ov::binary_add(gamma, num(1.0)));
    return ov::binary_div(cd, gamma_plus_one_again);
}

ov::PyResult ambient_at_pressure_altitude(const ov::PyValue& hp, ov::PyValue T) {
    AERO_TRY(standard, isa_at_altitude(hp));
    AERO_TRY(state, unpack(standard, 3));
    if (ov::is_same(T, ov::PyValue())) T = state[0];
    AERO_CHECK(require_in_range(T, num(150.0), num(350.0), "the outside air temperature must lie between 150 K and 350 K"));
    return ov::new_tuple_value({std::move(state[1]), std::move(T)});
}

ov::PyResult compute_true_airspeed_from_calibrated(ov::PyValue CAS, ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive(str("the calibrated airspeed"), ov::new_tuple_value({CAS})));
    const ov::PyValue a0 = ISA_A0();
    AERO_TRY(subsonic, ov::less_than(CAS, a0));
    AERO_CHECK(require_that(subsonic, "the calibrated airspeed must be below the sea-level speed of sound (subsonic pitot formula)"));
    AERO_TRY(ambient, ambient_at_pressure_altitude(hp, std::move(T)));
    AERO_TRY(air, unpack(ambient, 2));
    const ov::PyValue& p = air[0];
    const ov::PyValue& T_air = air[1];

    // The impact pressure that the sea-level calibration assigns to this reading.
    AERO_TRY(calibrated_mach, ov::binary_div(CAS, a0));
    AERO_TRY(sea_level_ratio, stagnation_pressure_ratio(calibrated_mach, GAMMA_AIR()));
    AERO_TRY(sea_level_excess, ov::binary_sub(sea_level_ratio, num(1.0)));
    AERO_TRY(qc, ov::binary_mul(ISA_P0(), sea_level_excess));

    AERO_TRY(qc_over_p, ov::binary_div(qc, p));
    AERO_TRY(M, subsonic_pitot_mach(qc_over_p));
    AERO_TRY(subsonic_flight, ov::less_than(M, num(1.0)));
    AERO_CHECK(require_that(subsonic_flight, "the flight Mach number would be supersonic; the subsonic pitot formula does not apply"));
    AERO_TRY(a, speed_of_sound(T_air));
    AERO_TRY(TAS, ov::binary_mul(M, a));
    AERO_TRY(TAS_kt, ov::binary_div(TAS, KT()));
    return round_results(ov::new_dict_value({{str("TAS"), std::move(TAS)},
                                             {str("TAS_kt"), std::move(TAS_kt)},
                                             {str("qc"), std::move(qc)},
                                             {str("M"), std::move(M)}}));
}

ov::PyResult compute_calibrated_airspeed(ov::PyValue V, ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive(str("the true airspeed"), ov::new_tuple_value({V})));
    AERO_TRY(ambient, ambient_at_pressure_altitude(hp, std::move(T)));
    AERO_TRY(air, unpack(ambient, 2));
    const ov::PyValue& p = air[0];
    AERO_TRY(a, speed_of_sound(air[1]));
    AERO_TRY(M, ov::binary_div(V, a));
    AERO_TRY(subsonic_flight, ov::less_than(M, num(1.0)));
    AERO_CHECK(require_that(subsonic_flight, "the flight Mach number must be subsonic (below 1) for the subsonic pitot formula"));
    AERO_TRY(total_ratio, stagnation_pressure_ratio(M, GAMMA_AIR()));
    AERO_TRY(excess, ov::binary_sub(total_ratio, num(1.0)));
    AERO_TRY(qc, ov::binary_mul(p, excess));

    // The airspeed that the sea-level calibration shows for this impact pressure.
    const ov::PyValue a0 = ISA_A0();
    AERO_TRY(qc_over_p0, ov::binary_div(qc, ISA_P0()));
    AERO_TRY(calibrated_mach, subsonic_pitot_mach(qc_over_p0));
    AERO_TRY(CAS, ov::binary_mul(a0, calibrated_mach));
    AERO_TRY(below_a0, ov::less_than(CAS, a0));
    AERO_CHECK(require_that(below_a0, "the calibrated airspeed would exceed the sea-level speed of sound"));
    AERO_TRY(CAS_kt, ov::binary_div(CAS, KT()));
    AERO_TRY(pt, ov::binary_add(p, qc));
    return round_results(ov::new_dict_value({{str("CAS"), std::move(CAS)},
                                             {str("CAS_kt"), std::move(CAS_kt)},
                                             {str("qc"), std::move(qc)},
                                             {str("pt"), std::move(pt)}}));
}

ov::PyResult compute_total_temperature(ov::PyValue V, ov::PyValue T) {
    AERO_CHECK(require_positive(str("the true airspeed and the static temperature"), ov::new_tuple_value({V, T})));
    AERO_CHECK(require_in_range(T, num(150.0), num(350.0), "the static air temperature must lie between 150 K and 350 K"));
    const ov::PyValue gamma = GAMMA_AIR();
    AERO_TRY(gamma_r, ov::binary_mul(gamma, R_AIR()));
    AERO_TRY(gamma_less_one, ov::binary_sub(gamma, ov::PyValue::from_int(1)));
    AERO_TRY(cp, ov::binary_div(gamma_r, gamma_less_one));
    AERO_TRY(a, speed_of_sound(T));
    AERO_TRY(M, ov::binary_div(V, a));
    AERO_TRY(below_five, ov::less_than(M, num(5.0)));
    AERO_CHECK(require_that(below_five, "the flight Mach number must be below 5 (calorically perfect air)"));
    // Full recovery: the whole kinetic energy appears as heat (recovery factor 1).
    AERO_TRY(v_squared, ov::binary_mul(V, V));
    AERO_TRY(two_cp, ov::binary_mul(ov::PyValue::from_int(2), cp));
    AERO_TRY(dT, ov::binary_div(v_squared, two_cp));
    AERO_TRY(T0, ov::binary_add(T, dT));
    return round_results(
        ov::new_dict_value({{str("T0"), std::move(T0)}, {str("dT"), std::move(dT)}, {str("M"), std::move(M)}}));
}

ov::PyResult compute_mach_from_pitot(ov::PyValue p, ov::PyValue pt, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive(str("the static and pitot pressures"), ov::new_tuple_value({p, pt})));
    AERO_TRY(ratio, ov::binary_div(pt, p));
    AERO_TRY(above_static, ov::less_than(num(1.0), ratio));
    AERO_CHECK(require_that(above_static, "the pitot (total) pressure must exceed the static pressure"));
    AERO_TRY(sonic, stagnation_pressure_ratio(num(1.0), g));
    AERO_TRY(subsonic, ov::less_equal(ratio, sonic));

    ov::PyValue M;
    if (subsonic) {
        AERO_TRY(g_less_one, ov::binary_sub(g, num(1.0)));
        AERO_TRY(factor, ov::binary_div(num(2.0), g_less_one));
        AERO_TRY(g_less_one_again, ov::binary_sub(g, num(1.0)));
        AERO_TRY(exponent, ov::binary_div(g_less_one_again, g));
        AERO_TRY(power, ov::binary_pow(ratio, exponent));
        AERO_TRY(excess, ov::binary_sub(power, num(1.0)));
        AERO_TRY(squared, ov::binary_mul(factor, excess));
        AERO_TRY(root, ov::math_call("sqrt", squared));
        M = std::move(root);
    } else {
        // A normal shock stands ahead of the probe: solve the Rayleigh pitot formula on [1, 20].
        AERO_TRY(highest, rayleigh_pitot_ratio(num(20.0), g));
        AERO_TRY(within, ov::less_equal(ratio, highest));
        AERO_CHECK(require_that(within, "the pressure ratio corresponds to a Mach number above 20"));
        const ov::PyValue residual = pitot_ratio_residual(g, ratio);
        AERO_TRY(root, find_root(residual, num(1.0), num(20.0), ov::PyValue::from_int(200)));
        M = std::move(root);
    }
    return round_results(ov::new_dict_value({{str("M"), std::move(M)}}));
}

}  // namespace aero

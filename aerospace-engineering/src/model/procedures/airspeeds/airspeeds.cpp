#include "model/procedures/airspeeds/airspeeds.h"

#include <span>

#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/physics/atmosphere/standard_atmosphere.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"
#include "runtime/py/function.h"

namespace aero {
using namespace formula;
namespace {

// The subsonic Mach number of an impact pressure ratio qc/p.
// Anderson, Introduction to Flight, 8th ed., ch. 4 (measurement of airspeed, subsonic
// compressible flow): p0/p of air solved for M.
ov::PyResult subsonic_pitot_mach(const ov::PyValue& qc_over_p) {
    return evaluate(sqrt(5.0 * (pow(qc_over_p + 1.0, num(2.0) / 7.0) - 1.0)));
}

// The function value M -> rayleigh_pitot_ratio(M, gamma) - ratio.
ov::PyValue pitot_ratio_residual(ov::PyValue gamma, ov::PyValue ratio) {
    return ov::new_function_value(
        [gamma = std::move(gamma), ratio = std::move(ratio)](std::span<const ov::PyValue> args) -> ov::PyResult {
            const ov::PyValue M = args.empty() ? ov::PyValue() : args.front();
            AERO_TRY(pitot, rayleigh_pitot_ratio(M, gamma));
            return evaluate(pitot - ratio);
        });
}

}  // namespace

// The Rayleigh pitot formula: Anderson, Introduction to Flight, 8th ed., ch. 4 (measurement
// of airspeed, supersonic flow); NACA Report 1135, normal shock waves.
ov::PyResult rayleigh_pitot_ratio(const ov::PyValue& M, const ov::PyValue& gamma) {
    AERO_LET(M2, M * M);
    AERO_LET(a, pow(gamma + 1.0, 2) * M2);
    AERO_LET(b, 4.0 * gamma * M2 - 2.0 * (gamma - 1.0));
    return evaluate(pow(a / b, gamma / (gamma - 1.0)) * (1.0 - gamma + 2.0 * gamma * M2) / (gamma + 1.0));
}

ov::PyResult ambient_at_pressure_altitude(const ov::PyValue& hp, ov::PyValue T) {
    AERO_TRY(state, unpack<3>(isa_at_altitude(hp)));
    if (ov::is_same(T, ov::PyValue())) T = state[0];
    AERO_CHECK(require_in_range(T, 150.0, 350.0, "the outside air temperature must lie between 150 K and 350 K"));
    return ov::new_tuple_value({std::move(state[1]), std::move(T)});
}

// Anderson, Introduction to Flight, 8th ed., ch. 4 (measurement of airspeed: calibrated
// airspeed in subsonic compressible flow).
ov::PyResult compute_true_airspeed_from_calibrated(ov::PyValue CAS, ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive("the calibrated airspeed", CAS));
    const ov::PyValue a0 = ISA_A0();
    AERO_CHECK(require(CAS < a0,
                       "the calibrated airspeed must be below the sea-level speed of sound (subsonic pitot formula)"));
    AERO_TRY(air, unpack<2>(ambient_at_pressure_altitude(hp, std::move(T))));
    const auto& [p, T_air] = air;

    // The impact pressure that the sea-level calibration assigns to this reading.
    AERO_LET(calibrated_mach, CAS / a0);
    AERO_TRY(sea_level_ratio, stagnation_pressure_ratio(calibrated_mach, GAMMA_AIR()));
    AERO_LET(qc, ISA_P0() * (sea_level_ratio - 1.0));

    AERO_LET(qc_over_p, qc / p);
    AERO_TRY(M, subsonic_pitot_mach(qc_over_p));
    AERO_CHECK(
        require(M < 1.0, "the flight Mach number would be supersonic; the subsonic pitot formula does not apply"));
    AERO_TRY(a, speed_of_sound(T_air));
    AERO_LET(TAS, M * a);
    AERO_LET(TAS_kt, TAS / KT());
    return rounded_outputs({{"TAS", TAS}, {"TAS_kt", TAS_kt}, {"qc", qc}, {"M", M}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 4 (measurement of airspeed: calibrated
// airspeed in subsonic compressible flow).
ov::PyResult compute_calibrated_airspeed(ov::PyValue V, ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive("the true airspeed", V));
    AERO_TRY(air, unpack<2>(ambient_at_pressure_altitude(hp, std::move(T))));
    const auto& [p, T_air] = air;
    AERO_TRY(a, speed_of_sound(T_air));
    AERO_LET(M, V / a);
    AERO_CHECK(require(M < 1.0, "the flight Mach number must be subsonic (below 1) for the subsonic pitot formula"));
    AERO_TRY(total_ratio, stagnation_pressure_ratio(M, GAMMA_AIR()));
    AERO_LET(qc, p * (total_ratio - 1.0));

    // The airspeed that the sea-level calibration shows for this impact pressure.
    const ov::PyValue a0 = ISA_A0();
    AERO_LET(qc_over_p0, qc / ISA_P0());
    AERO_TRY(calibrated_mach, subsonic_pitot_mach(qc_over_p0));
    AERO_LET(CAS, a0 * calibrated_mach);
    AERO_CHECK(require(CAS < a0, "the calibrated airspeed would exceed the sea-level speed of sound"));
    AERO_LET(CAS_kt, CAS / KT());
    AERO_LET(pt, p + qc);
    return rounded_outputs({{"CAS", CAS}, {"CAS_kt", CAS_kt}, {"qc", qc}, {"pt", pt}});
}

// Anderson, Modern Compressible Flow, 3rd ed., ch. 3 (energy equation): T0 = T + V^2 / (2 cp).
ov::PyResult compute_total_temperature(ov::PyValue V, ov::PyValue T) {
    AERO_CHECK(require_positive("the true airspeed and the static temperature", V, T));
    AERO_CHECK(require_in_range(T, 150.0, 350.0, "the static air temperature must lie between 150 K and 350 K"));
    const ov::PyValue gamma = GAMMA_AIR();
    AERO_LET(cp, gamma * R_AIR() / (gamma - 1));
    AERO_TRY(a, speed_of_sound(T));
    AERO_LET(M, V / a);
    AERO_CHECK(require(M < 5.0, "the flight Mach number must be below 5 (calorically perfect air)"));
    // Full recovery: the whole kinetic energy appears as heat (recovery factor 1).
    AERO_LET(dT, V * V / (2 * cp));
    AERO_LET(T0, T + dT);
    return rounded_outputs({{"T0", T0}, {"dT", dT}, {"M", M}});
}

// Anderson, Modern Compressible Flow, 3rd ed., Eq. (3.30) solved for M when subsonic; the
// Rayleigh pitot formula when supersonic.
ov::PyResult compute_mach_from_pitot(ov::PyValue p, ov::PyValue pt, ov::PyValue gamma) {
    AERO_TRY(g, check_gamma(gamma));
    AERO_CHECK(require_positive("the static and pitot pressures", p, pt));
    AERO_LET(ratio, pt / p);
    AERO_CHECK(require(1.0 < ratio, "the pitot (total) pressure must exceed the static pressure"));
    AERO_TRY(sonic, stagnation_pressure_ratio(num(1.0), g));
    AERO_LET(subsonic, ratio <= sonic);
    if (subsonic) {
        AERO_LET(M, sqrt(2.0 / (g - 1.0) * (pow(ratio, (g - 1.0) / g) - 1.0)));
        return rounded_outputs({{"M", M}});
    }
    // A normal shock stands ahead of the probe: solve the Rayleigh pitot formula on [1, 20].
    AERO_TRY(highest, rayleigh_pitot_ratio(num(20.0), g));
    AERO_CHECK(require(ratio <= highest, "the pressure ratio corresponds to a Mach number above 20"));
    AERO_TRY(M, find_root(pitot_ratio_residual(g, ratio), num(1.0), num(20.0), ov::PyValue::from_int(200)));
    return rounded_outputs({{"M", M}});
}

}  // namespace aero

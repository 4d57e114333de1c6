#include "model/procedures/standard_atmosphere/standard_atmosphere.h"

#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/physics/atmosphere/standard_atmosphere.h"
#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/notation.h"
#include "model/support/unpack.h"

namespace aero {
using namespace formula;

// U.S. Standard Atmosphere, 1976, Eqs. (33a) and (33b) solved for H, then Eq. (19); the
// pressure altitude as in Anderson, Introduction to Flight, 8th ed., ch. 3.
ov::PyResult compute_pressure_altitude(ov::PyValue p) {
    AERO_CHECK(require_positive("the static pressure", p));
    AERO_CHECK(require_in_range(p, ISA_P_TOP(), ISA_P_BOTTOM(),
                                "the pressure must lie within the standard atmosphere from -1 km to 47 km"));
    AERO_TRY(H, geopotential_from_pressure(p));
    AERO_TRY(h, geometric_from_geopotential(H));
    AERO_LET(h_ft, h / FT());
    AERO_TRY(layer, unpack<2>(isa_layer_eval(H)));
    return rounded_outputs({{"h", h}, {"h_ft", h_ft}, {"H", H}, {"T_std", layer[0]}});
}

// U.S. Standard Atmosphere, 1976, Eqs. (18), (23), (33a), (33b), (42), (50) and (51).
ov::PyResult compute_isa_properties(ov::PyValue h) {
    AERO_TRY(atmosphere, unpack<3>(isa_at_altitude(h)));
    const auto& [T, p, rho] = atmosphere;
    AERO_TRY(a, speed_of_sound(T));
    AERO_TRY(mu, sutherland_viscosity(T));
    AERO_LET(sigma, rho / ISA_RHO0());
    AERO_LET(delta, p / ISA_P0());
    AERO_LET(theta, T / ISA_T0());
    AERO_TRY(H, geopotential_from_geometric(h));
    return rounded_outputs({{"T", T},
                            {"p", p},
                            {"rho", rho},
                            {"a", a},
                            {"mu", mu},
                            {"sigma", sigma},
                            {"delta", delta},
                            {"theta", theta},
                            {"H", H}});
}

// U.S. Standard Atmosphere, 1976, Eqs. (17) and (18).
ov::PyResult compute_geopotential_altitude(ov::PyValue h) {
    AERO_CHECK(require_in_range(h, 0.0, 1000000.0, "the altitude must lie between 0 and 1000 km"));
    const ov::PyValue R0 = R0_GEOPOTENTIAL();
    AERO_LET(ratio, R0 / (R0 + h));
    AERO_LET(H, R0 * h / (R0 + h));
    AERO_LET(g, G0() * ratio * ratio);
    AERO_LET(dH, h - H);
    return rounded_outputs({{"H", H}, {"g", g}, {"dH", dH}});
}

// Anderson, Introduction to Flight, 8th ed., ch. 4 (dynamic pressure, equivalent airspeed);
// the air by U.S. Standard Atmosphere, 1976, Eqs. (42), (50) and (51).
ov::PyResult compute_flight_condition(ov::PyValue V, ov::PyValue h, ov::PyValue L) {
    AERO_CHECK(require_positive("the true airspeed", V));
    AERO_TRY(atmosphere, unpack<3>(isa_at_altitude(h)));
    const auto& [T, p, rho] = atmosphere;
    AERO_TRY(a, speed_of_sound(T));
    AERO_LET(M, V / a);
    AERO_LET(q, 0.5 * rho * V * V);
    AERO_LET(EAS, V * sqrt(rho / ISA_RHO0()));
    AERO_LET(EAS_kt, V * sqrt(rho / ISA_RHO0()) / KT());
    Outputs outputs{{"M", M}, {"q", q}, {"EAS", EAS}, {"EAS_kt", EAS_kt}, {"a", a}, {"rho", rho}};
    // The Reynolds number only for a given reference length: absent, not None, without one.
    if (!ov::is_same(L, ov::PyValue())) {
        AERO_CHECK(require_positive("the reference length", L));
        AERO_LET(rho_V_L, rho * V * L);
        AERO_TRY(mu, sutherland_viscosity(T));
        AERO_LET(Re, rho_V_L / mu);
        outputs.push_back({"Re", Re});
    }
    return rounded_outputs(std::move(outputs));
}

// Anderson, Introduction to Flight, 8th ed., ch. 3 (density altitude); rho by U.S. Standard
// Atmosphere, 1976, Eq. (42), then Eqs. (33a), (33b) and (42) solved for H.
ov::PyResult compute_density_altitude(ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive("the outside air temperature", T));
    AERO_CHECK(require_in_range(T, 150.0, 350.0, "the outside air temperature must lie between 150 K and 350 K"));
    AERO_TRY(atmosphere, unpack<3>(isa_at_altitude(hp)));
    const ov::PyValue& p = atmosphere[1];
    AERO_LET(rho, p / (R_AIR() * T));
    AERO_CHECK(require_in_range(rho, ISA_RHO_TOP(), ISA_RHO_BOTTOM(),
                                "the density lies outside the standard atmosphere from -1 km to 47 km"));
    AERO_TRY(H, geopotential_from_density(rho));
    AERO_TRY(h_rho, geometric_from_geopotential(H));
    AERO_LET(sigma, rho / ISA_RHO0());
    AERO_LET(h_rho_ft, h_rho / FT());
    return rounded_outputs({{"rho", rho}, {"sigma", sigma}, {"h_rho", h_rho}, {"h_rho_ft", h_rho_ft}, {"p", p}});
}

}  // namespace aero

#include "procedures/standard_atmosphere.h"

#include <vector>

#include "procedures/isentropic.h"
#include "procedures/support/atmosphere_constants.h"
#include "procedures/support/checks.h"
#include "procedures/support/module_constants.h"
#include "procedures/support/rounding.h"
#include "procedures/support/standard_atmosphere.h"
#include "procedures/support/try.h"
#include "py/arithmetic.h"
#include "py/compare.h"
#include "py/iteration.h"
#include "pymath/math_module.h"

namespace aero {
namespace {

ov::PyResult require_positive_one(const char* label, const ov::PyValue& v) {
    return require_positive(str(label), ov::new_tuple_value({v}));
}

ov::PyValue result_dict(std::vector<std::pair<const char*, ov::PyValue>> entries) {
    std::vector<ov::PyPair> pairs;
    pairs.reserve(entries.size());
    for (auto& [key, value] : entries) pairs.emplace_back(str(key), std::move(value));
    return ov::new_dict_value(std::move(pairs));
}

}  // namespace

ov::PyResult compute_pressure_altitude(ov::PyValue p) {
    AERO_CHECK(require_positive_one("the static pressure", p));
    AERO_CHECK(require_in_range(p, ISA_P_TOP(), ISA_P_BOTTOM(),
                             "the pressure must lie within the standard atmosphere from -1 km to 47 km"));
    AERO_TRY(H, geopotential_from_pressure(p));
    AERO_TRY(h, geometric_from_geopotential(H));
    AERO_TRY(h_ft, ov::binary_div(h, FT()));
    AERO_TRY(state, isa_layer_eval(H));
    AERO_TRY(Tp, ov::iterate_value(state));
    return round_results(result_dict({{"h", std::move(h)}, {"h_ft", std::move(h_ft)}, {"H", std::move(H)},
                                      {"T_std", std::move(Tp[0])}}));
}

ov::PyResult compute_isa_properties(ov::PyValue h) {
    AERO_TRY(state, isa_at_altitude(h));
    AERO_TRY(Tpr, ov::iterate_value(state));
    const ov::PyValue& T = Tpr[0];
    const ov::PyValue& p = Tpr[1];
    const ov::PyValue& rho = Tpr[2];
    AERO_TRY(a, speed_of_sound(T));
    AERO_TRY(mu, sutherland_viscosity(T));
    AERO_TRY(sigma, ov::binary_div(rho, ISA_RHO0()));
    AERO_TRY(delta, ov::binary_div(p, ISA_P0()));
    AERO_TRY(theta, ov::binary_div(T, ISA_T0()));
    AERO_TRY(H, geopotential_from_geometric(h));
    return round_results(result_dict({{"T", T},
                                      {"p", p},
                                      {"rho", rho},
                                      {"a", std::move(a)},
                                      {"mu", std::move(mu)},
                                      {"sigma", std::move(sigma)},
                                      {"delta", std::move(delta)},
                                      {"theta", std::move(theta)},
                                      {"H", std::move(H)}}));
}

ov::PyResult compute_geopotential_altitude(ov::PyValue h) {
    AERO_CHECK(require_in_range(h, num(0.0), num(1000000.0), "the altitude must lie between 0 and 1000 km"));
    AERO_TRY(radius, ov::binary_add(R0_GEOPOTENTIAL(), h));
    AERO_TRY(ratio, ov::binary_div(R0_GEOPOTENTIAL(), radius));
    AERO_TRY(product, ov::binary_mul(R0_GEOPOTENTIAL(), h));
    AERO_TRY(radius_again, ov::binary_add(R0_GEOPOTENTIAL(), h));
    AERO_TRY(H, ov::binary_div(product, radius_again));
    AERO_TRY(g_ratio, ov::binary_mul(G0(), ratio));
    AERO_TRY(g, ov::binary_mul(g_ratio, ratio));
    AERO_TRY(dH, ov::binary_sub(h, H));
    return round_results(result_dict({{"H", std::move(H)}, {"g", std::move(g)}, {"dH", std::move(dH)}}));
}

ov::PyResult compute_flight_condition(ov::PyValue V, ov::PyValue h, ov::PyValue L) {
    AERO_CHECK(require_positive_one("the true airspeed", V));
    AERO_TRY(state, isa_at_altitude(h));
    AERO_TRY(Tpr, ov::iterate_value(state));
    const ov::PyValue& T = Tpr[0];
    const ov::PyValue& rho = Tpr[2];
    AERO_TRY(a, speed_of_sound(T));

    AERO_TRY(M, ov::binary_div(V, a));
    AERO_TRY(half_rho, ov::binary_mul(num(0.5), rho));
    AERO_TRY(half_rho_v, ov::binary_mul(half_rho, V));
    AERO_TRY(q, ov::binary_mul(half_rho_v, V));
    AERO_TRY(sigma, ov::binary_div(rho, ISA_RHO0()));
    AERO_TRY(root_sigma, ov::math_call("sqrt", sigma));
    AERO_TRY(EAS, ov::binary_mul(V, root_sigma));
    AERO_TRY(sigma_again, ov::binary_div(rho, ISA_RHO0()));
    AERO_TRY(root_sigma_again, ov::math_call("sqrt", sigma_again));
    AERO_TRY(EAS_again, ov::binary_mul(V, root_sigma_again));
    AERO_TRY(EAS_kt, ov::binary_div(EAS_again, KT()));
    std::vector<std::pair<const char*, ov::PyValue>> entries{
        {"M", std::move(M)}, {"q", std::move(q)}, {"EAS", std::move(EAS)}, {"EAS_kt", std::move(EAS_kt)},
        {"a", std::move(a)}, {"rho", rho}};
    // The Reynolds number only for a given reference length: absent, not None, without one.
    if (!ov::is_same(L, ov::PyValue())) {
        AERO_CHECK(require_positive_one("the reference length", L));
        AERO_TRY(rho_v, ov::binary_mul(rho, V));
        AERO_TRY(rho_v_l, ov::binary_mul(rho_v, L));
        AERO_TRY(mu, sutherland_viscosity(T));
        AERO_TRY(Re, ov::binary_div(rho_v_l, mu));
        entries.emplace_back("Re", std::move(Re));
    }
    return round_results(result_dict(std::move(entries)));
}

ov::PyResult compute_density_altitude(ov::PyValue hp, ov::PyValue T) {
    AERO_CHECK(require_positive_one("the outside air temperature", T));
    AERO_CHECK(require_in_range(T, num(150.0), num(350.0), "the outside air temperature must lie between 150 K and 350 K"));
    AERO_TRY(state, isa_at_altitude(hp));
    AERO_TRY(Tpr, ov::iterate_value(state));
    const ov::PyValue& p = Tpr[1];
    AERO_TRY(rt, ov::binary_mul(R_AIR(), T));
    AERO_TRY(rho, ov::binary_div(p, rt));
    AERO_CHECK(require_in_range(rho, ISA_RHO_TOP(), ISA_RHO_BOTTOM(),
                             "the density lies outside the standard atmosphere from -1 km to 47 km"));
    AERO_TRY(H, geopotential_from_density(rho));
    AERO_TRY(h, geometric_from_geopotential(H));
    AERO_TRY(sigma, ov::binary_div(rho, ISA_RHO0()));
    AERO_TRY(h_ft, ov::binary_div(h, FT()));
    return round_results(result_dict({{"rho", rho},
                                      {"sigma", std::move(sigma)},
                                      {"h_rho", std::move(h)},
                                      {"h_rho_ft", std::move(h_ft)},
                                      {"p", p}}));
}

}  // namespace aero

#include "model/physics/atmosphere/standard_atmosphere.h"

#include <vector>

#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/support/checks.h"
#include "model/support/module_constants.h"
#include "model/support/try.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pymath/math_module.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/power_mod.h"

namespace aero {
namespace {

constexpr const char* ALTITUDE_MESSAGE =
    "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)";

ov::PyValue int_value(std::int64_t i) { return ov::PyValue::from_int(i); }

ov::PyResult item(const ov::PyValue& list, const ov::PyValue& index) { return ov::get_item(list, index); }

// The items of a tuple the model made itself.
ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple) { return ov::iterate_value(tuple); }

// The row of the forward model for H > 0: the first base at or above H, less one; row 4
// above the last base.
ov::PyResult layer_above_sea_level(const ov::PyValue& H, const ov::PyValue& heights) {
    ov::ListBox& bases = heights.box_as<ov::ListBox>();
    const ov::ReadMark reading(bases.guard);
    const auto rows = static_cast<std::int64_t>(bases.items.size());
    for (std::int64_t row = 0; row < rows; ++row) {
        AERO_TRY(at_or_below, ov::less_equal(H, bases.items[static_cast<std::size_t>(row)]));
        if (at_or_below) return ov::binary_sub(int_value(row), int_value(1));
    }
    return ov::binary_sub(int_value(rows), int_value(1));
}

// The row of an inverse: the last row whose lower bound the value lies below, walking up
// while i + 1 < len(bounds) and value < bounds[i + 1].
ov::PyResult inverse_layer(const ov::PyValue& value, const ov::PyValue& bounds) {
    AERO_TRY(count, ov::builtin_len(bounds));
    ov::PyValue i = int_value(0);
    for (;;) {
        AERO_TRY(next, ov::binary_add(i, int_value(1)));
        AERO_TRY(has_next, ov::less_than(next, count));
        if (!has_next) break;
        AERO_TRY(next_again, ov::binary_add(i, int_value(1)));
        AERO_TRY(bound, item(bounds, next_again));
        AERO_TRY(below, ov::less_than(value, bound));
        if (!below) break;
        AERO_TRY(advanced, ov::binary_add(i, int_value(1)));
        i = std::move(advanced);
    }
    return i;
}

// Hb + ((R Tb) / g0) ln(ratio): the height in an isothermal layer.
// U.S. Standard Atmosphere, 1976, Eq. (33b) solved for H.
ov::PyResult isothermal_height(const ov::PyValue& Hb, const ov::PyValue& Tb, const ov::PyValue& ratio) {
    AERO_TRY(rt, ov::binary_mul(R_AIR(), Tb));
    AERO_TRY(scale, ov::binary_div(rt, G0()));
    AERO_TRY(log_ratio, ov::math_call("log", ratio));
    AERO_TRY(rise, ov::binary_mul(scale, log_ratio));
    return ov::binary_add(Hb, rise);
}

// Hb + (Tb ratio^exponent - Tb) / L: the height in a gradient layer.
// U.S. Standard Atmosphere, 1976, Eq. (33a) solved for H.
ov::PyResult gradient_height(const ov::PyValue& Hb, const ov::PyValue& Tb, const ov::PyValue& L,
                             const ov::PyValue& ratio, const ov::PyValue& exponent) {
    AERO_TRY(power, ov::binary_pow(ratio, exponent));
    AERO_TRY(T, ov::binary_mul(Tb, power));
    AERO_TRY(dT, ov::binary_sub(T, Tb));
    AERO_TRY(rise, ov::binary_div(dT, L));
    return ov::binary_add(Hb, rise);
}

}  // namespace

// U.S. Standard Atmosphere, 1976, Eq. (18).
ov::PyResult geopotential_from_geometric(const ov::PyValue& h) {
    AERO_TRY(product, ov::binary_mul(R0_GEOPOTENTIAL(), h));
    AERO_TRY(radius, ov::binary_add(R0_GEOPOTENTIAL(), h));
    return ov::binary_div(product, radius);
}

// U.S. Standard Atmosphere, 1976, Eq. (19).
ov::PyResult geometric_from_geopotential(const ov::PyValue& H) {
    AERO_TRY(product, ov::binary_mul(R0_GEOPOTENTIAL(), H));
    AERO_TRY(radius, ov::binary_sub(R0_GEOPOTENTIAL(), H));
    return ov::binary_div(product, radius);
}

// U.S. Standard Atmosphere, 1976, Eq. (33a), and Eq. (33b) in an isothermal layer.
ov::PyResult layer_pressure(const ov::PyValue& pb, const ov::PyValue& Tb, const ov::PyValue& L, const ov::PyValue& dH) {
    if (ov::values_equal(L, ov::PyValue::from_float(0.0))) {
        AERO_TRY(minus_g, ov::unary_neg(G0()));
        AERO_TRY(numerator, ov::binary_mul(minus_g, dH));
        AERO_TRY(rt, ov::binary_mul(R_AIR(), Tb));
        AERO_TRY(exponent, ov::binary_div(numerator, rt));
        AERO_TRY(decay, ov::math_call("exp", exponent));
        return ov::binary_mul(pb, decay);
    }
    AERO_TRY(change, ov::binary_mul(L, dH));
    AERO_TRY(T, ov::binary_add(Tb, change));
    AERO_TRY(ratio, ov::binary_div(Tb, T));
    AERO_TRY(rl, ov::binary_mul(R_AIR(), L));
    AERO_TRY(exponent, ov::binary_div(G0(), rl));
    AERO_TRY(power, ov::binary_pow(ratio, exponent));
    return ov::binary_mul(pb, power);
}

// U.S. Standard Atmosphere, 1976, Eq. (23) for T, Eqs. (33a) and (33b) for p.
ov::PyResult isa_layer_eval(const ov::PyValue& H) {
    const ov::PyValue heights = ISA_BASE_HEIGHTS();
    AERO_TRY(at_or_below_sea_level, ov::less_equal(H, ov::PyValue::from_float(0.0)));
    ov::PyValue i = int_value(0);
    if (!at_or_below_sea_level) {
        AERO_TRY(row, layer_above_sea_level(H, heights));
        i = std::move(row);
    }
    AERO_TRY(Hb, item(heights, i));
    AERO_TRY(Tb, item(ISA_BASE_TEMPS(), i));
    AERO_TRY(L, item(ISA_LAPSE_RATES(), i));
    AERO_TRY(pb, item(ISA_BASE_PRESSURES(), i));
    AERO_TRY(dH, ov::binary_sub(H, Hb));
    AERO_TRY(change, ov::binary_mul(L, dH));
    AERO_TRY(T, ov::binary_add(Tb, change));
    AERO_TRY(dH_again, ov::binary_sub(H, Hb));
    AERO_TRY(p, layer_pressure(pb, Tb, L, dH_again));
    return ov::new_tuple_value({std::move(T), std::move(p)});
}

// U.S. Standard Atmosphere, 1976, Eq. (18), the layer model, then Eq. (42) for the density.
ov::PyResult isa_at_altitude(const ov::PyValue& h) {
    AERO_TRY(inside, in_range(h, ISA_H_BOTTOM(), ISA_H_TOP()));
    AERO_CHECK(require_that(inside, ALTITUDE_MESSAGE));
    AERO_TRY(H, geopotential_from_geometric(h));
    AERO_TRY(state, isa_layer_eval(H));
    AERO_TRY(Tp, unpack(state));
    AERO_TRY(rt, ov::binary_mul(R_AIR(), Tp[0]));
    AERO_TRY(rho, ov::binary_div(Tp[1], rt));
    return ov::new_tuple_value({Tp[0], Tp[1], std::move(rho)});
}

// U.S. Standard Atmosphere, 1976, Eqs. (33a) and (33b) solved for H.
ov::PyResult geopotential_from_pressure(const ov::PyValue& p) {
    const ov::PyValue pressures = ISA_BASE_PRESSURES();
    AERO_TRY(i, inverse_layer(p, pressures));
    AERO_TRY(L, item(ISA_LAPSE_RATES(), i));
    AERO_TRY(Hb, item(ISA_BASE_HEIGHTS(), i));
    AERO_TRY(Tb, item(ISA_BASE_TEMPS(), i));
    AERO_TRY(pb, item(pressures, i));
    if (ov::values_equal(L, ov::PyValue::from_float(0.0))) {
        AERO_TRY(ratio, ov::binary_div(pb, p));
        return isothermal_height(Hb, Tb, ratio);
    }
    AERO_TRY(minus_r, ov::unary_neg(R_AIR()));
    AERO_TRY(rl, ov::binary_mul(minus_r, L));
    AERO_TRY(exponent, ov::binary_div(rl, G0()));
    AERO_TRY(ratio, ov::binary_div(p, pb));
    return gradient_height(Hb, Tb, L, ratio, exponent);
}

// U.S. Standard Atmosphere, 1976, Eqs. (33a), (33b) and (42) solved for H.
ov::PyResult geopotential_from_density(const ov::PyValue& rho) {
    const ov::PyValue pressures = ISA_BASE_PRESSURES();
    const ov::PyValue temps = ISA_BASE_TEMPS();
    AERO_TRY(count, ov::builtin_len(ISA_BASE_HEIGHTS()));
    std::vector<ov::PyValue> base_densities;
    for (std::int64_t k = 0; k < count.as_int(); ++k) {
        AERO_TRY(Tk, item(temps, int_value(k)));
        AERO_TRY(rt, ov::binary_mul(R_AIR(), Tk));
        AERO_TRY(pk, item(pressures, int_value(k)));
        AERO_TRY(rho_k, ov::binary_div(pk, rt));
        base_densities.push_back(std::move(rho_k));
    }
    const ov::PyValue densities = ov::new_list_value(std::move(base_densities));

    AERO_TRY(i, inverse_layer(rho, densities));
    AERO_TRY(L, item(ISA_LAPSE_RATES(), i));
    AERO_TRY(Hb, item(ISA_BASE_HEIGHTS(), i));
    AERO_TRY(Tb, item(temps, i));
    AERO_TRY(rho_b, item(densities, i));
    if (ov::values_equal(L, ov::PyValue::from_float(0.0))) {
        AERO_TRY(ratio, ov::binary_div(rho_b, rho));
        return isothermal_height(Hb, Tb, ratio);
    }
    AERO_TRY(rl, ov::binary_mul(R_AIR(), L));
    AERO_TRY(gradient_exponent, ov::binary_div(G0(), rl));
    AERO_TRY(sum, ov::binary_add(gradient_exponent, ov::PyValue::from_float(1.0)));
    AERO_TRY(exponent, ov::binary_div(ov::PyValue::from_float(-1.0), sum));
    AERO_TRY(ratio, ov::binary_div(rho, rho_b));
    return gradient_height(Hb, Tb, L, ratio, exponent);
}

// U.S. Standard Atmosphere, 1976, Eq. (51).
ov::PyResult sutherland_viscosity(const ov::PyValue& T) {
    AERO_TRY(scaled, ov::binary_mul(ov::PyValue::from_float(1.458e-06), T));
    AERO_TRY(root, ov::math_call("sqrt", T));
    AERO_TRY(numerator, ov::binary_mul(scaled, root));
    AERO_TRY(denominator, ov::binary_add(T, ov::PyValue::from_float(110.4)));
    return ov::binary_div(numerator, denominator);
}

}  // namespace aero

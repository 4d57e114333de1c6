#include "model/procedures/aerodynamics/critical_mach.h"

#include <utility>

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/support/find_root.h"
#include "model/support/function_of_one.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
using namespace formula;
namespace {

const char* const PRANDTL_GLAUERT = "prandtl-glauert";
const char* const KARMAN_TSIEN = "karman-tsien";

// The sonic pressure coefficient at the free-stream Mach number M.
// Anderson, Modern Compressible Flow, 3rd ed., ch. 9 (critical pressure coefficient).
ov::PyResult critical_cp(const ov::PyValue& gamma, const ov::PyValue& M) {
    AERO_LET(scale, 2.0 / (gamma * M * M));
    AERO_TRY(free_stream, stagnation_temperature_ratio(M, gamma));
    AERO_TRY(sonic, stagnation_temperature_ratio(num(1.0), gamma));
    return evaluate(scale * (pow(free_stream / sonic, gamma / (gamma - 1.0)) - 1.0));
}

ov::PyResult compressibility_root(const ov::PyValue& M) { return evaluate(sqrt(1.0 - M * M)); }

// The denominator of the Karman-Tsien rule, with beta_inner = beta made by its own square
// root or the same value.
ov::PyResult karman_tsien_denominator(const ov::PyValue& Cp0, const ov::PyValue& M, const ov::PyValue& beta,
                                      const ov::PyValue& beta_inner) {
    return evaluate(beta + M * M / (1.0 + beta_inner) * Cp0 / 2.0);
}

// The compressible pressure coefficient at M by the chosen rule.
// Anderson, Modern Compressible Flow, 3rd ed., ch. 9 (Prandtl-Glauert and Karman-Tsien rules).
ov::PyResult rule_cp(const ov::PyValue& rule, const ov::PyValue& Cp0, const ov::PyValue& M) {
    AERO_TRY(beta, compressibility_root(M));
    if (ov::values_equal(rule, str(PRANDTL_GLAUERT))) return evaluate(Cp0 / beta);
    AERO_TRY(denominator, karman_tsien_denominator(Cp0, M, beta, beta));
    return evaluate(Cp0 / denominator);
}

}  // namespace

// Anderson, Modern Compressible Flow, 3rd ed., ch. 9 (critical Mach number): where the
// corrected Cp meets the critical one.
ov::PyResult compute_critical_mach(ov::PyValue Cp0, ov::PyValue rule) {
    const char* const cp0_message = "the incompressible minimum pressure coefficient must lie between -3 and -0.01";
    if (!ov::is_plain_number(Cp0)) return require_that(false, cp0_message);
    AERO_CHECK(require(-3.0 <= Cp0 && Cp0 < -0.01, cp0_message));
    AERO_TRY(known_rule, ov::contains(ov::new_tuple_value({str(PRANDTL_GLAUERT), str(KARMAN_TSIEN)}), rule));
    AERO_CHECK(require_that(known_rule, "the compressibility rule must be prandtl-glauert or karman-tsien"));

    const ov::PyValue gamma = GAMMA_AIR();
    const ov::PyValue critical = function_of_one([gamma](const ov::PyValue& M) { return critical_cp(gamma, M); });
    const ov::PyValue corrected = function_of_one([rule, Cp0](const ov::PyValue& M) { return rule_cp(rule, Cp0, M); });
    AERO_LET(hi, num(1.0) - 1e-12);
    const ov::PyValue passes = ov::PyValue::from_int(200);

    if (ov::values_equal(rule, str(KARMAN_TSIEN))) {
        // The Karman-Tsien coefficient runs off to minus infinity where its denominator
        // vanishes: keep the search just below that Mach number.
        const ov::PyValue denominator = function_of_one([Cp0](const ov::PyValue& M) -> ov::PyResult {
            AERO_TRY(beta, compressibility_root(M));
            AERO_TRY(beta_inner, compressibility_root(M));
            return karman_tsien_denominator(Cp0, M, beta, beta_inner);
        });
        AERO_TRY(M_s, find_root(denominator, num(0.001), num(1.0), passes));
        AERO_LET(below_singularity, M_s * (num(1.0) - 1e-12));
        hi = std::move(below_singularity);
    }

    const ov::PyValue cp_gap = function_of_one([corrected, critical](const ov::PyValue& M) -> ov::PyResult {
        AERO_TRY(by_rule, ov::call_value(corrected, M));
        AERO_TRY(sonic, ov::call_value(critical, M));
        return evaluate(by_rule - sonic);
    });
    AERO_TRY(M_cr, find_root(cp_gap, num(0.001), hi, passes));
    AERO_TRY(Cp_cr, ov::call_value(critical, M_cr));
    return rounded_outputs({{"M_cr", M_cr}, {"Cp_cr", Cp_cr}});
}

}  // namespace aero

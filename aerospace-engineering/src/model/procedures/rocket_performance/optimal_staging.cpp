#include "model/procedures/rocket_performance/optimal_staging.h"

#include <array>
#include <span>
#include <vector>

#include "model/procedures/rocket_performance/rocket_equation.h"
#include "model/support/find_root.h"
#include "model/support/notation.h"
#include "model/support/push_value.h"
#include "model/support/shifted_callable.h"
#include "model/support/zip_rows.h"
#include "runtime/py/function.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
using namespace formula;
namespace {

constexpr const char* UNREACHABLE = "the delta-v is not reachable with these stages";
constexpr const char* TOO_SMALL_FOR_ALL_STAGES =
    "the delta-v is too small for every stage to take a share of it: fewer stages would do";

// The bracket's upper end doubles while the stages fall short of dv. Below 0.999 of the
// most the stages can give, a few doublings suffice; the cap only bounds the loop.
constexpr int MAX_DOUBLINGS = 200;

// (2 <= len(Isp) <= 5) and len(Isp) == len(eps)
ov::Expected<bool, ov::PyErr> stage_counts_agree(const ov::PyValue& Isp, const ov::PyValue& eps) {
    AERO_TRY(count, ov::builtin_len(Isp));
    AERO_LET(admitted, 2 <= count && count <= 5);
    if (!admitted) return false;
    AERO_TRY(isp_count, ov::builtin_len(Isp));
    AERO_TRY(eps_count, ov::builtin_len(eps));
    return ov::values_equal(isp_count, eps_count);
}

// Each stage checked completely before the next: its specific impulse, then its eps.
ov::PyResult check_stages(const ov::PyValue& Isp, const ov::PyValue& eps) {
    AERO_TRY(stages, zip_rows({Isp, eps}));
    for (const auto& stage : stages) {
        AERO_CHECK(check_isp(stage[0]));
        AERO_CHECK(
            require(0.01 <= stage[1] && stage[1] <= 0.5, "each structural coefficient must lie between 0.01 and 0.5"));
    }
    return ov::PyValue();
}

// The list of one formula over the rows of zip(a, b), as [f(x, y) for x, y in zip(a, b)].
template <class ItemOf>
ov::PyResult list_over_pairs(const ov::PyValue& a, const ov::PyValue& b, ItemOf&& item_of) {
    AERO_TRY(rows, zip_rows({a, b}));
    std::vector<ov::PyValue> items;
    for (const auto& row : rows) {
        AERO_TRY(item, item_of(row[0], row[1]));
        AERO_CHECK(push_value(items, std::move(item)));
    }
    return ov::new_list_value(std::move(items));
}

// The staging delta-v as a function value of the multiplier, capturing c and eps.
ov::PyValue staging_delta_v_function(ov::PyValue c, ov::PyValue eps) {
    return ov::new_function_value([c = std::move(c), eps = std::move(eps)](std::span<const ov::PyValue> args) {
        return staging_delta_v(c, eps, args.empty() ? ov::PyValue() : args.front());
    });
}

// The multiplier's bracket [lo, hi]: lo just above the largest lambda at which a stage's
// mass ratio is 1, so that every logarithm's argument is positive; hi doubled from 2 lo
// until the stages give at least dv.
ov::Expected<std::array<ov::PyValue, 2>, ov::PyErr> multiplier_bracket(const ov::PyValue& c, const ov::PyValue& eps,
                                                                       const ov::PyValue& delta_v,
                                                                       const ov::PyValue& dv) {
    AERO_TRY(unit_ratio_multipliers, list_over_pairs(c, eps, [](const ov::PyValue& c_i, const ov::PyValue& eps_i) {
                 return evaluate(1.0 / (c_i * (1.0 - eps_i)));
             }));
    const std::array<ov::PyValue, 1> lists{unit_ratio_multipliers};
    AERO_TRY(largest, ov::builtin_min_max(lists, true));
    AERO_LET(lo, largest * (num(1.0) + 1e-15));
    // With unlike stages and a small dv the others may already give more than dv while the
    // most constraining stage carries nothing: the optimum would give that stage a mass ratio
    // below 1, so dv is too small for all the stages, not out of their reach.
    AERO_TRY(at_lo, ov::call_value(delta_v, lo));
    AERO_CHECK(require(at_lo <= dv, TOO_SMALL_FOR_ALL_STAGES));
    AERO_LET(hi, lo * 2.0);
    for (int doublings = 0;; ++doublings) {
        AERO_TRY(at_hi, ov::call_value(delta_v, hi));
        AERO_LET(short_of_dv, at_hi < dv);
        if (!short_of_dv) break;
        AERO_CHECK(require_that(doublings < MAX_DOUBLINGS, UNREACHABLE));
        AERO_LET(doubled, hi * 2.0);
        hi = std::move(doubled);
    }
    return std::array<ov::PyValue, 2>{std::move(lo), std::move(hi)};
}

}  // namespace

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., rocket vehicle dynamics
// (optimal staging, by a Lagrange multiplier).
ov::PyResult staging_delta_v(const ov::PyValue& c, const ov::PyValue& eps, const ov::PyValue& lambda) {
    AERO_TRY(terms, list_over_pairs(c, eps, [&](const ov::PyValue& c_i, const ov::PyValue& eps_i) {
                 return evaluate(c_i * log((lambda * c_i - 1.0) / (lambda * c_i * eps_i)));
             }));
    return ov::builtin_sum(terms);
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., rocket vehicle dynamics
// (optimal staging).
ov::PyResult stage_masses(const ov::PyValue& R, const ov::PyValue& eps, const ov::PyValue& m_pl) {
    ov::PyValue m_above = m_pl;
    std::vector<ov::PyValue> masses;
    AERO_TRY(R_top_first, ov::builtin_reversed(R));
    AERO_TRY(eps_top_first, ov::builtin_reversed(eps));
    AERO_TRY(stages, zip_rows({R_top_first, eps_top_first}));
    for (const auto& stage : stages) {
        const ov::PyValue& R_i = stage[0];
        const ov::PyValue& eps_i = stage[1];
        AERO_LET(m, m_above * (R_i - 1.0) / (1.0 - R_i * eps_i));
        AERO_CHECK(push_value(masses, m));
        AERO_TRY(heavier, ov::inplace_add(m_above, m));
        m_above = std::move(heavier);
    }
    AERO_TRY(bottom_first, ov::builtin_reversed(ov::new_list_value(std::move(masses))));
    return ov::new_tuple_value({std::move(m_above), std::move(bottom_first)});
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., rocket vehicle dynamics
// (optimal staging).
ov::PyResult compute_optimal_staging(ov::PyValue Isp, ov::PyValue eps, ov::PyValue dv, ov::PyValue m_pl) {
    AERO_TRY(counts_agree, stage_counts_agree(Isp, eps));
    AERO_CHECK(require_that(counts_agree,
                            "give 2 to 5 stages, the same number of specific impulses and structural coefficients"));
    AERO_CHECK(check_stages(Isp, eps));
    AERO_CHECK(require_positive("the delta-v and the payload mass", dv, m_pl));

    AERO_TRY(isp_items, ov::iterate_value(Isp));
    std::vector<ov::PyValue> exhaust_velocities;
    for (const ov::PyValue& Isp_i : isp_items) {
        AERO_LET(c_i, Isp_i * G0());
        AERO_CHECK(push_value(exhaust_velocities, std::move(c_i)));
    }
    const ov::PyValue c = ov::new_list_value(std::move(exhaust_velocities));

    // The most the stages could give: each with no payload above it.
    AERO_TRY(empty_stage_dvs, list_over_pairs(c, eps, [](const ov::PyValue& c_i, const ov::PyValue& eps_i) {
                 return evaluate(c_i * log(1.0 / eps_i));
             }));
    AERO_TRY(dv_max, ov::builtin_sum(empty_stage_dvs));
    AERO_CHECK(require(dv < 0.999 * dv_max, UNREACHABLE));

    const ov::PyValue delta_v = staging_delta_v_function(c, eps);
    AERO_TRY(bracket, multiplier_bracket(c, eps, delta_v, dv));
    auto& [lo, hi] = bracket;
    AERO_TRY(lambda,
             find_root(shifted_callable(delta_v, dv), std::move(lo), std::move(hi), ov::PyValue::from_int(200)));

    AERO_TRY(R, list_over_pairs(c, eps, [&](const ov::PyValue& c_i, const ov::PyValue& eps_i) {
                 return evaluate((lambda * c_i - 1.0) / (lambda * c_i * eps_i));
             }));
    AERO_TRY(rocket, stage_masses(R, eps, m_pl));
    AERO_TRY(m0, ov::get_item(rocket, ov::PyValue::from_int(0)));
    AERO_TRY(stage_mass, ov::get_item(rocket, ov::PyValue::from_int(1)));
    AERO_LET(payload_fraction, m_pl / m0);
    return rounded_outputs({{"m0", m0}, {"payload_fraction", payload_fraction}, {"R", R}, {"stage_mass", stage_mass}});
}

}  // namespace aero

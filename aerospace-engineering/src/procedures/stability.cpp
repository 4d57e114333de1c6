#include "procedures/stability.h"

#include <array>

#include "procedures/support/checks.h"
#include "procedures/support/rounding.h"
#include "procedures/support/try.h"
#include "py/arithmetic.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "pyfmt/format_value.h"

namespace aero {
namespace {

struct RangeRow {
    const char* label;
    double lower;
    double upper;
};

// The accepted range of each input, checked in this order.
constexpr std::array<RangeRow, 8> NEUTRAL_POINT_RANGES{{
    {"the wing aerodynamic-centre position", -1.0, 2.0},
    {"the wing lift slope", 0.5, 8.0},
    {"the tail lift slope", 0.5, 8.0},
    {"the tail-to-wing area ratio", 0.01, 1.0},
    {"the tail arm", 0.5, 15.0},
    {"the downwash gradient", 0.0, 0.9},
    {"the centre-of-gravity position", -1.0, 2.0},
    {"the tail efficiency", 0.5, 1.2},
}};

// "{label} must lie between {lower:g} and {upper:g}"
ov::PyResult range_message(const RangeRow& row, const ov::PyValue& lower, const ov::PyValue& upper) {
    AERO_TRY(low, ov::format_value(lower, "g"));
    AERO_TRY(high, ov::format_value(upper, "g"));
    return ov::new_str_value(std::string(row.label) + " must lie between " + low + " and " + high);
}

ov::PyResult check_range(const RangeRow& row, const ov::PyValue& v) {
    const ov::PyValue lower = num(row.lower);
    const ov::PyValue upper = num(row.upper);
    AERO_TRY(inside, in_range(v, lower, upper));
    AERO_TRY(message, range_message(row, lower, upper));
    return require(ov::PyValue::from_bool(inside), message);
}

}  // namespace

ov::PyResult compute_neutral_point(ov::PyValue h_ac, ov::PyValue a_w, ov::PyValue a_t, ov::PyValue St_S,
                                   ov::PyValue lt_c, ov::PyValue deps, ov::PyValue h_cg, ov::PyValue eta_t) {
    const std::array<const ov::PyValue*, 8> checked{&h_ac, &a_w, &a_t, &St_S, &lt_c, &deps, &h_cg, &eta_t};
    for (std::size_t i = 0; i < checked.size(); ++i) {
        AERO_CHECK(check_range(NEUTRAL_POINT_RANGES[i], *checked[i]));
    }

    AERO_TRY(eta_area, ov::binary_mul(eta_t, St_S));
    AERO_TRY(eta_area_slope, ov::binary_mul(eta_area, a_t));
    AERO_TRY(unwashed, ov::binary_sub(num(1.0), deps));
    AERO_TRY(tail, ov::binary_mul(eta_area_slope, unwashed));
    AERO_TRY(a, ov::binary_add(a_w, tail));
    AERO_TRY(tail_moment, ov::binary_mul(tail, lt_c));
    AERO_TRY(shift, ov::binary_div(tail_moment, a));
    AERO_TRY(h_n, ov::binary_add(h_ac, shift));
    AERO_TRY(SM, ov::binary_sub(h_n, h_cg));

    // A margin within rounding of zero gives a flat moment slope, not a signed tiny one.
    AERO_TRY(margin_size, ov::builtin_abs(SM));
    AERO_TRY(is_neutral, ov::less_than(margin_size, num(1e-12)));
    ov::PyValue Cm_alpha = num(0.0);
    if (!is_neutral) {
        AERO_TRY(minus_a, ov::unary_neg(a));
        AERO_TRY(slope, ov::binary_mul(minus_a, SM));
        Cm_alpha = std::move(slope);
    }
    return round_results(ov::new_dict_value({{str("h_n"), std::move(h_n)},
                                             {str("SM"), std::move(SM)},
                                             {str("CL_alpha"), std::move(a)},
                                             {str("Cm_alpha"), std::move(Cm_alpha)}}));
}

}  // namespace aero

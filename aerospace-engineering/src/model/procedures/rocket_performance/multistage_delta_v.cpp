#include "model/procedures/rocket_performance/multistage_delta_v.h"

#include <string>
#include <vector>

#include "model/procedures/rocket_performance/rocket_equation.h"
#include "model/support/notation.h"
#include "model/support/push_value.h"
#include "model/support/zip_rows.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;
namespace {

// len(Isp) == len(m0) == len(mf): the third length is taken only when the first two agree.
ov::Expected<bool, ov::PyErr> same_stage_counts(const ov::PyValue& Isp, const ov::PyValue& m0, const ov::PyValue& mf) {
    AERO_TRY(isp_count, ov::builtin_len(Isp));
    AERO_TRY(m0_count, ov::builtin_len(m0));
    if (!ov::values_equal(isp_count, m0_count)) return false;
    AERO_TRY(mf_count, ov::builtin_len(mf));
    return ov::values_equal(m0_count, mf_count);
}

// "stage {number}: {rest}", the number written as its decimal text.
ov::Expected<std::string, ov::PyErr> stage_message(const ov::PyValue& number, const std::string& rest) {
    AERO_TRY(text, ov::format_value(number, ""));
    return "stage " + text + ": " + rest;
}

}  // namespace

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., rocket vehicle dynamics
// (staging): the sum of the stages' ideal velocity changes.
ov::PyResult compute_multistage_delta_v(ov::PyValue Isp, ov::PyValue m0, ov::PyValue mf) {
    AERO_TRY(same_counts, same_stage_counts(Isp, m0, mf));
    AERO_CHECK(require_that(same_counts, "give the same number of stages in Isp, m0 and mf"));

    AERO_TRY(stages, zip_rows({Isp, m0, mf}));
    std::vector<ov::PyValue> dv_stages;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const ov::PyValue i = ov::PyValue::from_int(static_cast<std::int64_t>(index));
        const ov::PyValue& Isp_i = stages[index][0];
        const ov::PyValue& m0_i = stages[index][1];
        const ov::PyValue& mf_i = stages[index][2];
        AERO_CHECK(check_isp(Isp_i));
        AERO_LET(number, i + 1);
        AERO_TRY(burnout, stage_message(number, "the burnout mass must be positive and below the ignition mass"));
        AERO_CHECK(require(0 < mf_i && mf_i < m0_i, burnout.c_str()));
        if (index > 0) {
            // The stage below must have been dropped: this ignition mass is below its burnout mass.
            AERO_LET(previous_index, i - 1);
            AERO_TRY(previous_mf, ov::get_item(mf, previous_index));
            AERO_TRY(previous_name, ov::format_value(i, ""));
            AERO_TRY(dropped, stage_message(number, "its ignition mass must be below the burnout mass of stage " +
                                                        previous_name + " (a stage is dropped)"));
            AERO_CHECK(require(m0_i < previous_mf, dropped.c_str()));
        }
        AERO_LET(dv_i, Isp_i * G0() * log(m0_i / mf_i));
        AERO_CHECK(push_value(dv_stages, std::move(dv_i)));
    }
    const ov::PyValue stage_list = ov::new_list_value(std::move(dv_stages));
    AERO_TRY(dv, ov::builtin_sum(stage_list));
    return rounded_outputs({{"dv", dv}, {"dv_stages", stage_list}});
}

}  // namespace aero

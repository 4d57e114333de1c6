#pragma once

#include <string_view>
#include <vector>

#include "core/compute/compute_result.h"
#include "core/data/cap_form.h"

// Every input at fault marked at once, not only the first one an answer names. Inputs found
// wrong before the engine is asked (required and empty, or not a finite number) are set aside:
// the engine judges the others on a stand-in form holding the worked example in their place, and
// the answer shown names the inputs of both.
namespace desktop {

// The inputs wrong before any computing, in form order: "needed" and "not a finite number".
std::vector<FieldNote> faults_before_computing(const CapForm& form);

// The form the engine is asked for `form`: itself, or with each input at fault before computing
// holding its worked example.
CapForm form_to_compute(const CapForm& form);

// The answer shown for `form`: the stand-in form's answer as it is when nothing was at fault
// before computing; else refused at those inputs and at every input that answer names, its
// message saying what is needed and what is wrong. NEEDS_INPUT when only empty inputs are at fault.
ComputeResult answer_for_form(const CapForm& form, std::string_view title, ComputeResult stand_in_answer);

}  // namespace desktop

#pragma once

#include <optional>

#include "engine/pack/model_pack.h"
#include "engine/relations/relation_residual.h"
#include "engine/relations/sign_class.h"

namespace ov {

// What the forms that gave no candidate said about the value; the last report of each
// kind wins.
struct FormFindings {
    std::optional<double> out_of_range;  // the magnitude of a value beyond the double range
    struct Impossible {
        double sign;
        double magnitude;
    };
    std::optional<Impossible> impossible;  // a huge value with a sign the class forbids
    bool unreliable = false;
};

// One form's value of the target, polished against the residual.
struct FormCandidate {
    double value = 0.0;
    double polish_bound = 0.0;
    double expression_bound = 0.0;  // the bound of the expression it came from (+inf when unknown)
};

// Evaluates one form at the known values: picks its most accurate finite expression and
// polishes the value. A form without a real candidate gives none and may record a finding.
std::optional<FormCandidate> form_candidate(const RelationSpec& relation, const RelationForm& form,
                                            SignClass target_class, const SymbolValues& values, TrialPoint& point,
                                            FormFindings& findings);

}  // namespace ov

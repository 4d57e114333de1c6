#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "ask/words/asked_output_kind.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Outputs the question fits equally: one of them when they are one quantity, else a tie.
AskedOutput among_tied(const ProcedureSpec& procedure, const CapabilityWords& capability,
                       const std::vector<const OutputSpec*>& tied, const QuestionWords& question);

// The outputs holding the most of `words` (at least one).
std::vector<const OutputSpec*> outputs_fitting(const CapabilityWords& capability,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const std::vector<std::string>& words);

// The first word before the noun of an output's meaning ("inlet-to-outlet" of
// "inlet-to-outlet pressure ratio") whose pieces of 3 or more characters, generic words
// aside, the question does not hold; none when the question says them all.
std::optional<std::string> unsaid_modifier(const QuantityWords& output,
                                           const std::unordered_set<std::string>& question);

}  // namespace ov

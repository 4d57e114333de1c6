#pragma once

#include <optional>
#include <string>

#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// "... the inner part of the glim flux, Fi?": an output's symbol, as the model writes it, set
// after the asked words by a comma names that output; so does the one output a ratio set there
// spells ("..., r2/r1" of r2_r1).
const OutputSpec* symbol_after_comma(const ProcedureSpec& procedure, const QuestionWords& question);

// "zib flow k 2.5 glim ratio": words closing the question after its values name the output
// that alone holds two of them or more.
std::optional<std::string> output_named_by_closing_words(const ProcedureSpec& procedure,
                                                         const CapabilityWords& capability,
                                                         const QuestionWords& question);

// The output alone that the words after the asked noun fit best (an output "as" another
// of its kind); none when none or several fit.
std::optional<std::string> output_named_after(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                              const QuestionWords& question);

}  // namespace ov

#pragma once

#include <optional>
#include <string>

#include "ask/words/asked_among_tied.h"
#include "ask/words/asked_by_closing_words.h"
#include "ask/words/asked_output_kind.h"
#include "ask/words/asked_phrase.h"
#include "ask/words/asked_unit.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The output the question asks of a capability (see AskedOutput): by a unit asked alone, a
// count, a symbol or ratio closing the question, a written ratio, else by the asked head noun
// and the words around it.
AskedOutput read_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                              const QuestionWords& question);
// The same, read once per capability for a question and kept with the question's words: the
// reader, its checks and the checks of siblings ask it again of the same capability.
AskedOutput asked_output_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                            const QuestionWords& question);

// The symbol of the output the question asks for, or none when it names none or ties two.
// Outputs that repeat one quantity in other units count as one (see unit_variants.h).
std::optional<std::string> find_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                             const QuestionWords& question);

}  // namespace ov

#pragma once

#include <optional>
#include <span>
#include <string>

#include "ask/readers/reader_state.h"

namespace ov {

// A capability whose name holds a defining qualifier of the model (DefiningQualifier) gives
// results that hold only under the condition it states ("zorb-locked tilt" beside any tilt): a
// question that never says the qualifier, in any of its forms, asks for something else, and the
// reading is in doubt.
void check_defining_qualifier(ReaderState& state);

// The first defining qualifier the procedure's name holds that the question never says; none
// when it says them all.
std::optional<std::string> unsaid_defining_qualifier(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                                     std::span<const Token> tokens);

}  // namespace ov

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

struct QuestionWords;

// "how much glim is zorped by the blip?": the content words a linking verb sets after the
// asked noun, up to the end of the sentence; none when no such verb follows the noun.
std::vector<std::string> asked_predicate_words(std::span<const Token> tokens, size_t from);

// The one output of the same kind as `chosen` that the predicate words name ("zorp blip"),
// holding two of them or more while `chosen` holds fewer; none otherwise. The noun of the
// question said only what is measured; the predicate says which of those it is.
std::optional<std::string> output_told_by_predicate(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                                    const QuestionWords& question, const std::string& chosen);

}  // namespace ov

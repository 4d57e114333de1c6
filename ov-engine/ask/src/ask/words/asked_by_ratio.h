#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output_kind.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The pairs of words joined by "to" that the model joins ("inlet to outlet",
// "inlet-to-outlet"), in the order written.
std::vector<std::pair<std::string, std::string>> joined_pairs(std::span<const Token> tokens,
                                                              const ModelVocabulary& vocabulary);

// Whether an output's meaning joins the asked words, in any form the model writes them, in the
// other order: an outlet-to-inlet ratio is not the inlet-to-outlet one, nor the exit-to-inlet one
// where "exit" is the model's word for an outlet.
bool reverses_asked_ratio(const QuantityWords& output, const std::vector<std::pair<std::string, std::string>>& asked,
                          const ModelVocabulary& vocabulary);

// The ratio written in the asked range before its first phrase stop word ("T0/T", "A/A*"), in
// lower case without spaces.
std::optional<std::string> asked_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> range,
                                       const ModelVocabulary& vocabulary);

// The outputs that are the asked ratio; a question asking a ratio no output is names a
// quantity this capability does not give.
AskedOutput by_ratio(const ProcedureSpec& procedure, const CapabilityWords& capability, const std::string& ratio,
                     const QuestionWords& question);

}  // namespace ov

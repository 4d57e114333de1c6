#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Outputs that repeat another output in other units ("h_abs_ft" beside "h_abs") are one
// quantity to a question: it asks for one of them by naming its unit ("in feet"). The model's
// vocabulary gives the suffixes and the names of their units.

// The symbol of the output that `symbol` repeats in other units, or `symbol` itself.
std::string_view quantity_symbol(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                 std::string_view symbol);

// Among outputs that are all one quantity: the one whose unit the question asks for, else
// the primary output, else the one in base units. None when they are not one quantity.
std::optional<std::string> choose_unit_variant(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const QuestionWords& question);

// The output that repeats `symbol`'s quantity in the unit the question asks for ("in km"),
// or `symbol` itself, for the question as read with its words (read_question_words).
std::string in_asked_unit(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure, const std::string& symbol,
                          const QuestionWords& question);

// A word that names a unit when it follows "in" ("metres", "hours", "minutes").
bool is_unit_name(const ModelVocabulary& vocabulary, std::string_view word);

}  // namespace ov

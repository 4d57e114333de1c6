#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/question_words.h"
#include "ask/words/unit_run.h"
#include "engine/pack/model_pack.h"
#include "engine/units/dimension.h"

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

// With no unit asked, the output that repeats `symbol`'s quantity in the unit the question writes
// its values in ("300 kt" heads a speed in knots, "2000 ft/min" a time in minutes);
// else `symbol` itself. A unit asked of its dimension ("in m/s") keeps `symbol`.
std::string in_written_unit(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                            const std::string& symbol, const QuestionWords& question);

// A word that names a unit when it follows "in" ("metres", "hours", "minutes").
bool is_unit_name(const ModelVocabulary& vocabulary, std::string_view word);

// "zib .8 cd .045": a unit word set off by a space from the number before it, of a dimension no
// quantity of the model has, that runs straight into a number or into a written ratio ("2 fL*/D")
// labels what follows; it is no unit of the number before it, nor is a word read as a unit in another letter case
// ("2 a", "20 pa 100 kPa"). Clears those runs of `units_after` (units_after_numbers); none without `model_dimensions`.
void drop_foreign_unit_labels(std::span<const Token> tokens, std::span<const Dimension> model_dimensions,
                              std::vector<std::optional<UnitRun>>& units_after);

}  // namespace ov

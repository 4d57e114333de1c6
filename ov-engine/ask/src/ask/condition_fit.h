#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A modifier of a complete reading's asked output that the question says only in the condition
// after "at" ("zib angle at the maximum glim rate"), where that condition names the capability
// of another complete reading giving the asked words, qualifies the condition, not the asked
// output: the reading is in doubt, and the capability named by the condition answers.
void doubt_modifiers_of_a_named_condition(const ModelPack& model, const ReaderModel& reader,
                                          const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov

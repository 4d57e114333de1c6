#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A complete reading whose asked output holds under a condition its meaning states after the
// noun ("zoom angle at the peak") that the question does not say is in doubt when the best-ranked
// reading (readings sorted best first) asks for the same quantity with no condition and lacks
// only inputs the question does not give: the question asks for the quantity as such, short of
// a value, not at that condition.
void doubt_unsaid_conditions(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                             std::vector<Reading>& readings);

}  // namespace ov

#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Of two complete readings, the one whose asked output the question's asked words fit less is
// in doubt: when the other's output has every asked word this one's has and more ("maximum
// zoom angle" of one capability beside the "zoom angle" another gives on the side), the words
// it leaves out are a modifier that tells the two results apart.
void doubt_outputs_fitting_less(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                std::vector<Reading>& readings);

}  // namespace ov

#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A question that says one sense of a change the model words in two ("a zorping corner") is in
// doubt for each reading whose capability is known by a word of the opposite sense and by none
// of the sense said: that capability computes the other change.
void doubt_readings_of_opposite_sense(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                      std::vector<Reading>& readings);

}  // namespace ov

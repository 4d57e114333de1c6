#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Every complete reading read back against the question before it is answered, however the
// reader reached it: each number of the question is read whole, and the asked output is one the
// question's words name. A reading that fails keeps a doubt that says what was not read, so it is
// refused rather than answered with another quantity or with part of a number.
void read_back_readings(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                        std::vector<Reading>& readings);

}  // namespace ov

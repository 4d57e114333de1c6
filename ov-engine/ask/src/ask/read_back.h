#pragma once

#include <optional>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Every reading read back against the question before it is answered, however the reader reached it: each number of the
// question is read whole, and a complete reading's asked output is one the question's words name. A reading that fails
// keeps a doubt that says what was not read, so it is refused rather than answered with another quantity or with part
// of a number. A reading that places none of the values the question states, and every reading of a question that asks
// for a unit conversion, reads nothing of it: they are dropped, so that no page is offered. The note of the
// OUT_OF_SCOPE answer, if any.
std::optional<Doubt> read_back_readings(const ModelPack& model, const ReaderModel& reader,
                                        const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov

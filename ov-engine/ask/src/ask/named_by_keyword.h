#pragma once

#include <vector>

#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Of two complete readings (each placing every value of the question), the one whose capability
// the question names by one of its own keywords ("zorb drift", a keyword the other capability lacks) is the
// one asked: the other is in doubt when the question says none of its own such keywords. A
// keyword the other capability's name says names both. A
// keyword said only inside a longer one of the other capability ("zorb" inside "zorb drift rate")
// or only among the asked words (which both capabilities give) names neither.
void doubt_readings_keyworded_otherwise(const ModelPack& model, const QuestionWords& question,
                                        std::vector<Reading>& readings);

}  // namespace ov

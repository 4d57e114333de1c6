#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A complete reading of a capability whose name holds a distinctive word the question never
// says ("Zorb from a gauge" read for a question without "gauge") is in doubt when the question
// says a distinctive word this capability does not use and another capability's name holds it,
// one whose reading gives the asked quantity: the question names that capability, not this one,
// though that one may lack a value.
void doubt_readings_named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov

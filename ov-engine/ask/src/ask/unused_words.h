#pragma once

#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Whether a reading finds the quantity the question asks for among its results.
bool reads_asked_quantity(const Reading& reading);

// Whether the reading took the word as a value ("zorp level" read as a zorp height of 0): a word
// read so is read, and names no other capability.
bool reads_as_value(const Reading& reading, const std::string& word);

// The decision rule for a word of the question that a reading's capability does not use: a word outside the model's
// vocabulary never vetoes a reading; a word of the model vetoes it only when another capability uses the word and reads
// the question's values as well (the open-valve flow number beside "a plain valve has a pressure ratio of 4.5"). The
// readers' doubts on such a word, in the question or after the asked one ("speed for a zorb pod"), are kept or dropped
// by that rule, and the rival's word is added where no reader noted it.
void judge_unused_words(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                        const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov

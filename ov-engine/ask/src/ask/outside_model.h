#pragma once

#include <optional>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A question that says a word outside the model (another fluid than water, another place, another field), or states a
// value of a dimension no quantity of the model has (a second moment of area in m^4, a conductivity in W/(m K)) or asks
// for one, is read by no capability that assumes the model's own: its readings are dropped, so that no capability is
// offered as what it "looks like". Only a complete reading that takes what the word changes as a stated input stays
// ("in syrup" with its density given), or one whose capability takes nothing the word changes (a property of the place
// where a thing of another field only stands). A pair of words ("wind turbine") counts only written one after the
// other. A word written beside a neighbour as a name of the model writes it is the model's own phrase, and one written
// in a value's unit is the unit: neither refuses anything; a number written with a currency sign is a sum of money, a
// value no quantity of the model has. A thing the model marks as named in passing, said outside the sentence that asks,
// leaves every complete reading. The word or value and why come back as the note of the OUT_OF_SCOPE answer.
std::optional<Doubt> drop_readings_outside_model(const ModelPack& model, const ReaderModel& reader,
                                                 const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov

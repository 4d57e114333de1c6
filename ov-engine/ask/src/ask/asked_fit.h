#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The words of the reading's capability and of its asked output; none when it asks none.
struct AskedOutputWords {
    const CapabilityWords* capability = nullptr;
    const QuantityWords* output = nullptr;
};

AskedOutputWords asked_output_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading);

// Of two complete readings, the one whose asked output the question's asked words fit less is in doubt: when the
// other's output has every asked word this one's has and more ("maximum zoom angle" of one capability beside the "zoom
// angle" another gives on the side), the words it leaves out are a modifier that tells the two results apart.
void doubt_outputs_fitting_less(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                std::vector<Reading>& readings);

// A complete reading is in doubt where the question says a modifier of its asked output only in the condition after
// "at" ("zib angle at the maximum glim rate") and that condition names the capability of another complete reading
// giving the asked words: the modifier qualifies the condition, and the capability it names answers.
void doubt_modifiers_of_a_named_condition(const ModelPack& model, const ReaderModel& reader,
                                          const QuestionWords& question, std::vector<Reading>& readings);

// A complete reading whose asked output holds under a condition its meaning states after the noun ("zoom angle at the
// peak") that the question does not say is in doubt when the best-ranked reading (readings sorted best first) asks for
// the same quantity with no condition and lacks only inputs the question does not give: the question asks for the
// quantity as such, short of a value, not at that condition.
void doubt_unsaid_conditions(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                             std::vector<Reading>& readings);

// A complete reading is in doubt when the best-ranked reading, short only of inputs the question does not give, asks
// for a result of the same kind that the question names by a word of another quantity, one the complete capability
// never uses ("speed for minimum drag" beside the "speed of sound" of a complete reading at the same altitude): that
// word says which result is asked.
void doubt_results_named_by_more_words(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                       std::vector<Reading>& readings);

}  // namespace ov

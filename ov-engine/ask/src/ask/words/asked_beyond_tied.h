#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// What the asked phrase says beyond the outputs it fits equally: the words of its head that none
// of them holds ("zib coefficient" of a capability whose coefficients are glim and blip ones), and
// the words after its noun that ask for an extreme none of them is at ("speed for the maximum
// zib"). Words of the capability's name and words that label an input's given value say nothing
// beyond. Where such a word names a quantity of the model, the main result is no answer.
std::vector<std::string> words_beyond_tied(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied, const QuestionWords& question);

// The first of those words that, in a form the model writes it, is among the model's quantity
// words; none when none is.
std::optional<std::string> word_naming_a_quantity(const ModelVocabulary& vocabulary, const WordSet& quantity_words,
                                                  const std::vector<std::string>& words);

}  // namespace ov

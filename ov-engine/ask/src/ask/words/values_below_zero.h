#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The tokens with a positive value written with a unit right before a phrase the model reads as
// below the zero of that unit's scale ("1,000 ft below sea level") read as the negative value.
// A note says each value so read.
std::vector<Token> read_values_below_zero(std::vector<Token> tokens, const ModelVocabulary& vocabulary,
                                          std::vector<std::string>& notes);

}  // namespace ov

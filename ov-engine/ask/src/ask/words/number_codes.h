#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The question's tokens with each number the model's vocabulary knows as a code read as the
// values it stands for, in the model's words ("LV350" as "LV gauge level 35000 ft"), and a
// note for each code so read.
void read_number_codes(std::vector<Token>& tokens, std::vector<std::string>& notes, const ModelVocabulary& vocabulary);

}  // namespace ov

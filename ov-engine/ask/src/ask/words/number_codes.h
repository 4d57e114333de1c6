#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The question's tokens with each number the model's vocabulary knows as a code read as the values it stands for, in
// the model's words ("LV350" as "LV gauge level 35000 ft", "Zorp 172" as no value), and a note for each code so read.
void read_number_codes(std::vector<Token>& tokens, std::vector<std::string>& notes, const ModelVocabulary& vocabulary);

// Where the words before the value at `position` begin when a code wrote them: at the code's word ("to FL250" read as
// "to FL pressure altitude 25000 ft": at "FL"), so that the word before it is the question's own; else `position`.
size_t code_words_start(std::span<const Token> tokens, size_t position, const ModelVocabulary& vocabulary);

}  // namespace ov

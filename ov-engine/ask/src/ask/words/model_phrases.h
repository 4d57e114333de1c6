#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The question's tokens with each phrase the model's vocabulary knows in another wording read
// in the model's own words (a synonym as the phrase it stands for, an abbreviation as its words)
// and each number written as a code read as its values (number_codes.h), with a note
// for each.
struct WordedQuestion {
    std::vector<Token> tokens;
    std::vector<std::string> notes;
};
WordedQuestion read_model_phrases(std::span<const Token> tokens, const ModelVocabulary& vocabulary);

}  // namespace ov

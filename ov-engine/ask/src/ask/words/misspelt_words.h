#pragma once

#include <string>
#include <vector>

#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "base/lib/json_value.h"

namespace ov {

// The tokens with each word that misses one word of the model of five letters or more by one
// letter (a letter wrong, missing, or two swapped: "velocty") read as that word, with a note. A
// word the model or its vocabulary knows, an English word that the model's terms list, sorted, as
// one letter away from a word of the model ("english_near_words"), a word in capitals, and a word
// as near to two words of the model stay.
std::vector<Token> read_misspelt_words(std::vector<Token> tokens, const SearchIndex& index,
                                       const ModelVocabulary& vocabulary, const JsonValue& terms,
                                       std::vector<std::string>& notes);

// Whether `written` is `word` with one letter wrong, one missing, or two next to each other swapped.
bool one_letter_off(std::string_view written, std::string_view word);

}  // namespace ov

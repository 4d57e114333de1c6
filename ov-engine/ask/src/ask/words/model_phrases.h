#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/model_word_pairs.h"
#include "base/lib/json_value.h"

namespace ov {

// The question's tokens with each phrase the model's vocabulary knows in another wording read in the model's own words
// (a synonym as the phrase it stands for, an abbreviation as its words) and each number written as a code read as its
// values (number_codes.h), with a note for each. A phrase whose first word closes a name of the model written "... of"
// before it stands inside that name and is not read ("gravity at" in "centre of gravity at").
struct WordedQuestion {
    std::vector<Token> tokens;
    std::vector<std::string> notes;
};
WordedQuestion read_model_phrases(std::span<const Token> tokens, const ModelVocabulary& vocabulary,
                                  const WordPairs& model_pairs = {});

// The tokens with the shorthand of plain English written out: "w/" set before a spaced word or number reads as "with",
// "w/o" as "without" ("critical zorp w/ the blip rule"). A slash with no space after it ("w/s") is a ratio or a unit
// and stays. A question word spelt as in a chat ("wat is X") reads as the word.
std::vector<Token> spell_out_shorthand(std::span<const Token> tokens);

// The tokens with each word or hyphened word's piece that misses one word of the model of five letters or more by a
// letter (wrong, missing, typed twice, or two swapped: "velocty") read as that word, a plural as its plural, with a
// note. A word the model or its vocabulary knows, an English word the model's terms list, sorted, as a letter from
// one of the model's ("english_near_words"), a word in capitals, and a word as near to two of the model's stay.
std::vector<Token> read_misspelt_words(std::vector<Token> tokens, const SearchIndex& index,
                                       const ModelVocabulary& vocabulary, const JsonValue& terms,
                                       std::vector<std::string>& notes);

// Whether `written` is `word` with one letter wrong, one missing, one typed twice, or two next to each other swapped.
bool one_letter_off(std::string_view written, std::string_view word);

}  // namespace ov

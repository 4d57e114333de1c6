#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/reader_words.h"

namespace ov {

// An extremum word the asking words say, and the word right after it: the noun it qualifies
// ("best zorp" qualifies the zorp); `before_ratio` when a written ratio follows it ("best A/B").
struct SaidExtreme {
    WordSet forms;     // the extremum word in every form the model writes it
    std::string next;  // the word after it, in normal form; empty before a ratio or at the end
    bool before_ratio = false;
};
std::vector<SaidExtreme> said_extremes(const ModelVocabulary& vocabulary, std::span<const Token> tokens);

// Whether an extremum word said tells this quantity: it stands in the quantity's head ("maximum
// zorp"), or the question's word after it is a word the quantity holds after its head ("zorp at the
// best zib", asked as "best-zib zorp"). A quantity that holds the word only after its head is the
// head noun at another quantity's extreme, which "best zorp" does not ask for. Words that are no
// extremum words tell as they always do.
bool extreme_tells(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said, const std::string& word,
                   const QuantityWords& quantity);

// Whether an extremum word said qualifies the head of this quantity, whose head holds an extremum
// word: "best zorp" of the "maximum zorp", or of a ratio it is ("best A/B").
bool extreme_of_head(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said,
                     const QuantityWords& quantity);

}  // namespace ov

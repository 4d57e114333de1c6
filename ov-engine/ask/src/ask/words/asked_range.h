#pragma once

#include <functional>
#include <span>
#include <utility>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// ".", "?", "!" or ";".
bool ends_sentence(const Token& token);

// Whether the normalised word says the setting: a word of the model's scenes or of its phrases that imply a value (with
// `said`, of one whose every word it holds).
bool names_setting(const ModelVocabulary& vocabulary, const std::string& word,
                   const std::function<bool(const std::string&)>& said = nullptr);

// Whether the words of [from, end) all say the setting, as words of the model's phrases that
// imply a value ("at the zorp line") or of its scenes do: "..., zorp line?" asks nothing.
bool states_setting(std::span<const Token> tokens, size_t from, size_t end, const ModelVocabulary* vocabulary);

// [from, end): the asked phrase as a procedure reads it: past "how long is" and the like ("how long is the period" asks
// for the period), or, without an intent word, the closing clause of a question that ends in "?" ("M1 = 3: second
// zeta?") or in the unit asked. Empty when nothing is asked; `phrase_asked` tells whether words follow the intent.
std::pair<size_t, size_t> asked_quantity_range(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                               bool phrase_asked, const ModelVocabulary* vocabulary = nullptr);

}  // namespace ov

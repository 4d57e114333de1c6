#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/pack/model_pack.h"

namespace ov {

// The words of a text of the model in lower case, split at every character that is no letter or digit.
std::vector<std::string> text_words(const std::string& text);

// Every two words that a name of the model (a capability's name or keyword, an input's or
// output's meaning) writes one after the other: by the first word, the words written after it.
using WordPairs = std::unordered_map<std::string, std::unordered_set<std::string>>;
WordPairs model_word_pairs(const ModelPack& model);

// Whether a name of the model writes `second` right after `first`.
bool writes_pair(const WordPairs& pairs, const std::string& first, const std::string& second);

}  // namespace ov

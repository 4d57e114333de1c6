#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/search/token.h"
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

// Two adjacent words of a quantity's name written as one ("zorpspeed" of "zorp speed"), each of 3 letters or more,
// mapped to the name's two words; forms the model itself uses are not among them.
using JoinedNames = std::unordered_map<std::string, std::string>;

// Adds the joined forms of a name's adjacent word pairs.
void add_joined_names(const std::vector<std::string>& name_words, JoinedNames& joined);

// The tokens with each word the model writes as two ("zorpspeed"), or a Greek letter joined to a
// word ("θmax"), read as those two words, and a note for each.
std::vector<Token> split_joined_names(std::span<const Token> tokens, const JoinedNames& joined,
                                      std::vector<std::string>& notes);

}  // namespace ov

#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// Two adjacent words of a quantity's name written as one ("zorpspeed" of "zorp speed"), each
// of 3 letters or more, mapped to the name's two words; forms the model itself uses are not
// among them.
using JoinedNames = std::unordered_map<std::string, std::string>;

// Adds the joined forms of a name's adjacent word pairs.
void add_joined_names(const std::vector<std::string>& name_words, JoinedNames& joined);

// The tokens with each word the model writes as two ("zorpspeed"), or a Greek letter joined to a
// word ("θmax"), read as those two words, and a note for each.
std::vector<Token> split_joined_names(std::span<const Token> tokens, const JoinedNames& joined,
                                      std::vector<std::string>& notes);

}  // namespace ov

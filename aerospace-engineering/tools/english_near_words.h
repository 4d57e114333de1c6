#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/lib/json_value.h"

namespace aero {

// The words of a word list (one a line, as /usr/share/dict/american-english writes them) in
// lower case, leaving out those with anything but letters ("isn't", "Aarhus's").
std::unordered_set<std::string> dictionary_words(std::string_view text);

// The English words one letter away from a word of five letters or more of the pack's texts (a
// letter wrong, missing, or two letters swapped), sorted. The question reader reads a word that
// misses a model word by one letter as that word unless it is one of these: a question that writes
// an English word means it.
std::vector<std::string> english_words_near_model(const ov::JsonValue& pack,
                                                  const std::unordered_set<std::string>& english);

}  // namespace aero

#pragma once

#include <string>
#include <vector>

#include "ask/words/capability_words.h"

namespace ov {

// A word as a quantity's name counts it: normalised, empty for a short, generic or stop word.
std::string content_form(const std::string& word);

// The words of a quantity's name before its noun ("plain" of "plain zorp speed"), and the noun.
struct QualifiedNoun {
    std::vector<std::string> qualifiers;
    std::string noun;
};

QualifiedNoun qualified_noun(const QuantityWords& words);

}  // namespace ov

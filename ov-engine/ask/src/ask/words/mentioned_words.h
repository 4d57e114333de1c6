#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ov {

// A word or sign of the question that the capability reading it must know, with the forms it is
// looked up in: what the mention check needs of the question alone.
struct MentionedWord {
    size_t token = 0;                                   // where the question writes it
    std::string word;                                   // normalised; the sign itself for a sign
    std::vector<std::string> forms;                     // the word in every form the model writes it
    const std::vector<std::string>* spelled = nullptr;  // the words an acronym stands for, or null
    std::vector<std::string> hyphenated;                // the word cut in two by a hyphen ("two-step")
    bool sign = false;                                  // an operation sign ("+", a "/" dividing quantities)
    bool capitals = false;                              // written in capitals
    bool distinctive = false;                           // weighed by the index above its threshold
    bool operation = false;                             // a word of an arithmetic operation ("ratio")
};

// The words of the question a capability must know, read once per question for every
// capability tried; empty lists leave the mention check nothing to do.
struct MentionedWords {
    std::vector<MentionedWord> acronyms;  // acronym-like words the index knows, in order
    std::vector<MentionedWord> asked;     // the asked words and operation signs, in order
};

}  // namespace ov

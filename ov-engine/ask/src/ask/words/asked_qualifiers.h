#pragma once

#include <string>
#include <vector>

#include "ask/words/capability_words.h"

namespace ov {

struct ProcedureSpec;

// The capability that has an input or output of the model.
struct ModelQuantity {
    const ProcedureSpec* procedure;
    bool output;  // a result of the capability, not a value it takes
};

// A word of the asked phrase that may say which kind of the asked noun is asked: one before the
// noun ("halt" of "halt zorp speed") or after the noun's "of" ("blip" of "angle of the blip wave").
struct AskedQualifier {
    std::string word;                  // normalised
    WordSet forms;                     // the word in every form the model writes it
    bool after_of = false;             // written after the noun and its "of"
    bool names_alone = false;          // the word is the noun of a quantity of the model ("blip" of "blip number")
    std::vector<ModelQuantity> named;  // the quantities whose name holds the word and ends in the asked noun
};

// What the asked words name in the model, read once per question for every capability tried.
struct AskedQualifiers {
    std::string noun;                    // the asked head's last content word before station words
    WordSet noun_forms;                  // that noun in every form the model writes it
    bool noun_names_quantities = false;  // some quantity's name ends in that noun
    WordSet clause;                      // the words from the asked phrase to the first number after it, in every form
    std::vector<AskedQualifier> words;   // the asked head's other content words, then those after its "of"
};

}  // namespace ov

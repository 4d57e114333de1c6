#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/unit_run.h"

namespace ov {

// A reference of the model's an angle is said to be measured from ("from the local zib"): the
// word that relates the angle to it and which side of an entry of `angle_references` it is.
struct StatedReference {
    std::string relation;  // "from", "below" ...
    std::string word;      // the reference word as written
    size_t entry;          // in the vocabulary's angle_references
    bool perpendicular;    // the word is of the entry's `perpendicular` side
};

// The reference named after the relation word at `at`, a few words on at most ("below the local
// zib"); none when no relation word stands there or no reference follows it.
std::optional<StatedReference> reference_at(std::span<const Token> tokens, size_t at,
                                            const ModelVocabulary& vocabulary);

// Per token: the reference a number is stated from ("80 deg off the zib", "35 deg away from the
// zab"), read after its unit; none for other tokens.
std::vector<std::optional<StatedReference>> stated_references(std::span<const Token> tokens,
                                                              const std::vector<std::optional<UnitRun>>& units_after,
                                                              const ModelVocabulary& vocabulary);

}  // namespace ov

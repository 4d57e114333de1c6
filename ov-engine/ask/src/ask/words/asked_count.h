#pragma once

#include <optional>
#include <span>
#include <string>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// What "how many" asks when no unit follows it ("how many zibs does it make per day"): a count,
// a number of no dimension, and the word after a "per" of the asking sentence ("day"), if any.
struct AskedCount {
    std::string per;
};

// The count the asking sentence [intent.first, intent.second) asks for; none when it does not
// open with "how many" or a unit follows ("how many seconds").
std::optional<AskedCount> asked_count(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// Of the outputs of no dimension, the one alone whose meaning counts per the asked word
// ("zibs per day"); none when no count per a word is asked, or no output or several fit.
const OutputSpec* output_counted_per(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                     const std::optional<AskedCount>& count);

}  // namespace ov

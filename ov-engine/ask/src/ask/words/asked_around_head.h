#pragma once

#include <optional>
#include <string>

#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The asked output read around a head noun that names no quantity of the model ("zorp location", "normal part of the
// upstream glim speed"): such a noun says how a quantity is taken (where it lies, a part of it, a jump of it), and the
// words before it and after its "of" name the quantity. The output alone that holds every word before the noun and the
// most of those words in all is asked, when it holds two words before the noun or every word after its "of", or the
// question says its own noun ("kinetic power" is no kinetic energy); none when the noun names a quantity, or no output
// or several fit.
struct AskedAroundHead {
    std::string symbol;
    std::string head;  // the noun set aside
};
std::optional<AskedAroundHead> output_around_unnamed_head(const ProcedureSpec& procedure,
                                                          const CapabilityWords& capability,
                                                          const QuestionWords& question, const WordSet& quantity_words);

}  // namespace ov

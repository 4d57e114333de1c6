#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Whether a word is an auxiliary that opens a clause after "how" and its adverb ("does", "can").
bool is_auxiliary(std::string_view word);

// Whether the asked words are the subject of a clause after "how" and an adverb ("how fast does
// the cart go", "how high can a blip climb"): after an auxiliary, the words before the verb say
// what moves, not what is asked.
bool subject_after_how(std::span<const Token> tokens, size_t intent, size_t from);

// The output a "how" adverb asks for by its dimensions alone ("how fast" a speed) when the asked
// words are only a clause's subject: the output alone of those dimensions, its repeats in other
// units counted once, in the unit asked for; none when the adverb names a quantity of its own,
// or no output or several are of its dimensions.
std::optional<std::string> output_of_how_dimension(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                                   const QuestionWords& question);

}  // namespace ov

#pragma once

#include <cstddef>
#include <span>

#include "ask/search/token.h"
#include "ask/words/question_words.h"

namespace ov {

// Whether the value at `position` (its unit `span` tokens after it) is introduced as a condition
// of the question: right after "at" or "for", or after "of a" ("the zorb of a 60 kN blip"), and
// followed by words of its own, all of them the input's ("for 2 km height"). The words before the preposition
// then say what is asked or what the scene is, not what the value is.
bool introduced_as_condition(std::span<const Token> tokens, size_t position, size_t span, const WordSet& input_words);

}  // namespace ov

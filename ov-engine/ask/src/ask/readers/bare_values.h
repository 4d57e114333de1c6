#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// Values placed by their kind alone (no word of their input beside them) that the question's
// other words show to be something else.

// A phrase of the model's words gives the input its value, `implied` ("at zorb level" for a
// height): a number placed there by its kind alone is then not that input's, and is left unread
// (the question says something the reading does not cover). False, and the number kept, when
// words placed it, when "at" introduces it as where the scene is, when it restates the value, or
// when the phrase only ties the input to another's value (`implied` empty).
bool release_for_phrase(ReaderState& state, const InputSpec& input, const std::string& implied);

// "initial heft 600 kN, 150 kN" where the model's words say an amount of the quantity is spent
// between the two ends of a change (SpentBetweenEnds): a value standing alone in its clause,
// placed on one end by its kind alone while words name the other end, may as well be the amount
// spent; it is left unread.
void release_bare_end(ReaderState& state);

}  // namespace ov

#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "starts at 900 kg and drops 40 kg of ballast": a value the model's words say is spent between
// the two ends of a change (SpentBetweenEnds), written right after its word or as "<value> of
// <word>", holds the final end's place while the numbers are placed, so the starting value is the
// only one left for that quantity. Only where the capability takes both ends, no quantity of it
// has the word and the question does not ask about the word; two values so named are left unread.
void hold_spent_value(ReaderState& state);
// The first number input with a dimension whose meaning holds the word: an end of the change a
// rule of SpentBetweenEnds names by `from` or `to`.
const InputSpec* end_input(const ReaderState& state, const std::string& word);
// The final end as the start less the value spent, or less its share when written as a percent
// ("ballast is 20% of that weight"); the end is left free when the start is not placed or the
// difference is not positive.
void place_spent_value(ReaderState& state);

}  // namespace ov

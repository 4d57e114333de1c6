#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// An output that holds at an extreme its meaning names ("zib rate at the maximum", "zib rate at
// that pace" where the pace is "pace for the steepest zorp", "zib ratio for the best glim"):
// - when it names the extreme as a condition after "at", it is the asked quantity only if the
//   question says that extreme: the words it qualifies that the output's own meaning lacks, or
//   the word of the extreme when it qualifies none. Otherwise the question asks for the quantity
//   as such, or at another extreme ("maximum zib rate"), and the reading is in doubt;
// - a question that asks for an extreme of another quantity ("zib ratio for the best blurp"), or
//   of an output the capability gives only at the target's extreme ("pace for the best blurp"
//   where the blurp is "blurp at that pace"), asks for another output, and the reading is in doubt.
void check_extreme_condition(ReaderState& state);

}  // namespace ov

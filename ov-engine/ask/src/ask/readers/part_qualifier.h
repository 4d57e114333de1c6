#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// An output named with a part qualifier of the model (PartQualifier: a "blip zorp" that is one
// part of the zorp) answers only a question whose asked words say the qualifier, in one of its
// forms, or write the output's symbol: a question asking for the zorp asks for the whole, and the
// reading is in doubt, unless the question, the output's name or the capability's says a setting
// in which the part is all of it.
void check_part_qualifier(ReaderState& state);

}  // namespace ov

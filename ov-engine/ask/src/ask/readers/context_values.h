#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// A reading that lacks no input and holds no doubt, but left stated values unread, sets them
// aside when none of them can be meant for an input of its capability: a value labelled by one
// of the model's context labels that no quantity of the capability has ("a 3 zm brim"), or a
// value of a dimension no quantity of the capability is of or takes, with no word of a quantity
// of the model beside it ("a 100 zW radio"), or with a word of another quantity of the model of
// its dimension ("wing area 16 m^2" of a dynamic pressure). A value of an input's quantity, or one the question
// may ask about, stays unread; so do all of them when one does. The notes say each one set aside.
void set_aside_context_values(ReaderState& state);

}  // namespace ov

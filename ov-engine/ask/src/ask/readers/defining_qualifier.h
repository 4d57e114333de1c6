#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// A capability whose name holds a defining qualifier of the model (DefiningQualifier) gives
// results that hold only under the condition it states ("zorb-locked tilt" beside any tilt): a
// question that never says the qualifier, in any of its forms, asks for something else, and the
// reading is in doubt.
void check_defining_qualifier(ReaderState& state);

}  // namespace ov

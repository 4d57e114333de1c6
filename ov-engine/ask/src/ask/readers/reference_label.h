#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "blows towards 30 deg" for an input whose meaning is where a thing comes "from" ("direction the
// zib blows from"): the value is the other end of the way, not the input's.
bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

}  // namespace ov

#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "dial setting 1020 hPa", "1020 hPa dial setting": a value labelled, right before it or right
// after its unit, by a label the model says names what no quantity of it is, is the value of no
// input, whatever its unit fits.
bool labelled_as_no_input(const ReaderState& state, const StatedNumber& number);

}  // namespace ov

#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "ZP 5 m" for an input "plain zorp" beside another quantity of the capability written ZP, or
// beside an acronym of the model, ZP for "blip zorp": a symbol or acronym right before the value
// (past "=" or ":") that names another quantity than the input labels the value as that one, so
// the value is not the input's; so does "V2 = 160 kt" for an input written VLO, the same letters
// with another subscript. A word that is the input's own symbol, or whose words the input holds,
// names the input.
bool labelled_by_other_symbol(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

}  // namespace ov

#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "blip zorp 5 m" for an input named "plain zorp": the words labelling the value end in the
// input's noun, and before it, past the input's own words, stands a word the model names kinds of
// that noun by ("blip"), in no form a word of the input, while the input's name qualifies the noun
// with a kind of its own; or the value's unit runs straight into such a word and the noun, which
// end the label ("5 m blip zorp, ..."). The value is another kind of the noun, not the input's. A sum word says
// the value is a whole and qualifies nothing away; the words a number code of the model is read
// into say how the model reads that code, wherever it fits.
bool labels_other_kind(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

}  // namespace ov

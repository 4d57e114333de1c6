#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "zorp ratio 2" for an input named "blip ratio": read back from the value, the words before it
// are the input's until one is not, and another quantity of the capability writes that word right
// before the next in its name ("zorp ratio" is a result of its own). The label names that
// quantity, so the value is not the input's. A sum word, a word of the capability's name and a word written
// as one of the input's by the model's vocabulary qualify nothing away from the input.
bool label_names_other_quantity(const ReaderState& state, const StatedNumber& number, const WordSet& input_words);

}  // namespace ov

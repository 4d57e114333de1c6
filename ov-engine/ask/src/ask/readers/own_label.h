#pragma once

#include <cstddef>
#include <string>

#include "ask/readers/reader_state.h"

namespace ov {

// Words written right before a value that look like another quantity's and yet label the value
// itself.

// "heft at start of zorb 70 kN": the word right before the value at `position` is what an "of"
// follows, and the word before the "of" is one the model reads as an end of a change ("start",
// "end" for the starting and the final end). The phrase says when the value holds, so its last
// word names no other quantity.
bool labelled_by_end_of_change(const ReaderState& state, size_t position);

// "heft 3 kg" for an input of mass: the word is the meaning of a rule of the model that reads a
// value of the input's dimension as another quantity (kg as a heft), written as such or as one of
// its synonyms. People name the quantity by that word in the input's own unit, so it names the
// value, not another quantity.
bool names_by_quantity_read_as(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                               const std::string& word);

// "in zm/s: 300 kph": a ratio written right before a value (after a ":" or "=") that reads as a
// unit of some dimension, before a value written with a unit of its own, is the unit asked for,
// not a ratio's label.
bool unit_before_label_mark(const ReaderState& state, const StatedNumber& number);

}  // namespace ov

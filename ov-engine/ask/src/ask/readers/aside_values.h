#pragma once

#include <cstddef>
#include <vector>

#include "ask/readers/reader_state.h"

namespace ov {

// The stated values no input took, counted and kept as unread. A value of a dimension the model's
// words leave aside ("a 1.5 t aircraft" of a turn) is not, where no input or output of the
// capability is of that dimension or takes the value read as another quantity, and no input
// takes a list: it describes the scene, and the reading notes it was left aside.
// Whether an input or output of the capability is of the value's dimension, or an input (a list
// input, any) may take it; a bare number is of no result's dimension in particular, so only an
// input that may take it uses it.
bool capability_uses(const ReaderState& state, const StatedNumber& number);

void keep_unread_values(ReaderState& state, const std::vector<StatedNumber>& numbers,
                        const std::vector<size_t>& free_rows);

}  // namespace ov

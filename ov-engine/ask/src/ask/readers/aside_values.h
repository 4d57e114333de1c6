#pragma once

#include <cstddef>
#include <vector>

#include "ask/readers/reader_state.h"

namespace ov {

// How many of the stated values no input took are unread. A value of a dimension the model's
// words leave aside ("a 1.5 t aircraft" of a turn) is not, where no input or output of the
// capability is of that dimension or takes the value read as another quantity, and no input
// takes a list: it describes the scene, and the reading notes it was left aside.
size_t unread_values(ReaderState& state, const std::vector<StatedNumber>& numbers,
                     const std::vector<size_t>& free_rows);

}  // namespace ov

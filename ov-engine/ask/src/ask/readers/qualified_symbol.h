#pragma once

#include <vector>

#include "ask/readers/reader_state.h"

namespace ov {

// "front q = 3" where this capability has inputs q_f and q_r: a symbol written without its
// subscript and qualified by the word before it names the one input that is the symbol with a
// subscript and whose words hold the qualifier; none when no input or more than one does.
std::vector<InputSpec>::const_iterator input_qualified_by_word(const ReaderState& state, size_t symbol_at);

}  // namespace ov

#pragma once

#include <string>

#include "ask/readers/reader_state.h"

namespace ov {

// Whether a word that asks for a quantity at an extreme ("maximum", "best"), said before the asked
// noun, tells nothing apart in this model: no input or output of any capability joins the word, in
// any form the model writes it, with that noun. The capability's quantity of that noun is then what
// is asked, at the conditions the question states; where the model does join them ("maximum zib"
// beside "zib"), the word says which quantity is meant and the capability must hold it.
bool extremum_tells_nothing(const ReaderState& state, const std::string& modifier, const std::string& noun);

// Where the value written after an input's symbol starts: past a word of an extreme ("Zq max 18")
// that says at which point the value holds, not which quantity it is; else `at` itself.
size_t past_extremum_word(const ReaderState& state, size_t at);

}  // namespace ov

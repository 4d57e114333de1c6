#pragma once

#include <optional>
#include <string>

#include "ask/readers/reader_state.h"

namespace ov {

// "zib flow k 2.5, blip drag": a question with no intent word that closes with words after its
// last value asks with them. The first of those words that names a quantity of the model and
// that neither the target output, the capability's name nor any of its inputs holds: the
// question then asks for another quantity than the target; or, before a noun the capability
// says, a word that names another result with that noun ("..., glim speed"). None when the words close with no
// such word, or leave something out ("..., ignoring blip").
std::optional<std::string> closing_word_of_another_quantity(const ReaderState& state, const OutputSpec& target);

}  // namespace ov

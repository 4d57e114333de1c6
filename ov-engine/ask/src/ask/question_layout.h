#pragma once

#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/token.h"

namespace ov {

// The question without the layout it was pasted in: a heading that numbers it ("Exercise 4.7:", "Part 2(b):", "Item 3
// Given: ..."), which states no value, and the colon after a word that asks ("Find: the zorp"), which leaves the asked
// phrase where the word is. A heading's word is none that names a quantity of the model or a unit, and it labels no
// later value the way it labels the first ("Leg 1: ... Leg 2: ..." lists parts, each with its values).
std::vector<Token> without_layout(std::vector<Token> tokens, const ReaderModel& reader);

}  // namespace ov

#pragma once

#include <vector>

#include "ask/search/token.h"

namespace ov {

// The question without the markers of a pasted list of data, each item's place taken by a comma:
// items numbered 1, 2, 3 ... in order ("1) ... 2) ...", "(1) ... (2) ...", "1. ... 2. ..."), or
// bulleted with a dash standing alone, the first one right after a colon ("Given: - m = 3 kg -
// v = 4 m/s"). A marker's number is never a value; a number after "=" or another operator is a
// value and no marker, and a single numbered item, or one bullet, is read as written.
std::vector<Token> without_list_markers(std::vector<Token> tokens);

}  // namespace ov

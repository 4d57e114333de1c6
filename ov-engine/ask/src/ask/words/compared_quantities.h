#pragma once

#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// A comparison of two kinds of one quantity asks for their difference, read as the first kind "minus" the second: "how
// much lower is the zib flux than the zab flux" as "how much is the zab minus zib flux", "how much does the zab flux
// exceed the zib flux" as "how much is the zab minus zib flux", "the difference between zab and zib flux" as "the zab
// minus zib flux". Each kind is one or two words before the noun both share; a note says each comparison read so. A
// question stating no value ("explain the difference between zab and zib flux") is left as written.
std::vector<Token> read_compared_quantities(std::vector<Token> tokens, std::vector<std::string>& notes);

}  // namespace ov

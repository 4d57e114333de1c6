#pragma once

#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/token.h"

namespace ov {

// A symbol written with its subscript set off by "_" or a comma ("T_0", "C_D,0") reads as the model writes it ("T0",
// "CD0") where the model has that symbol and no symbol written the first way, or none in the very letter case written
// while the plain one is ("A_t" is At beside a_t); a ratio of such symbols ("p_2/p_1") reads plain where the model
// writes that ratio. The notes say so. Any other word is left as written.
std::vector<Token> read_written_subscripts(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes);

}  // namespace ov

#pragma once

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// "q = 3", "q: 3", "q 3" where the model's words say people write "q" for the symbol "zeta": a
// word so written as the label of a number reads as that symbol, with a note; the same word
// anywhere else ("300 Q", "Q times 2") is left as written.
void read_symbol_labels(std::vector<Token>& tokens, std::vector<std::string>& notes, const ModelVocabulary& vocabulary);

}  // namespace ov

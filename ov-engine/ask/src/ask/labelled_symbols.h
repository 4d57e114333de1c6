#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "ask/search/token.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The words written right before an "=" ("β = 30°"), lower-cased, a Greek letter by its name:
// the symbols the question labels its values with.
std::vector<std::string> labelled_symbols(std::span<const Token> tokens);

// Whether the question labels a value with a symbol of two or more letters that is one of the
// procedure's inputs and none of `examined`: a symbol written so names its capability as its
// words do, however far the search ranked it.
bool labels_own_input(const ProcedureSpec& procedure, const std::vector<std::string>& labels,
                      const std::unordered_set<std::string>& examined);

}  // namespace ov

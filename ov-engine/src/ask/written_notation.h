#pragma once

#include <span>
#include <vector>

#include "ask/token.h"
#include "pack/model_pack.h"

namespace ov {

// One flag per token: whether it is notation rather than a word or an operation the question
// asks about: the tokens of a unit written after a number ("kg/s", "KTAS"), a "/" or "*"
// between two numbers, and the "/" and "*" of a ratio the capability itself writes
// ("L/D", "p0/p", "A/A*").
std::vector<bool> written_notation(std::span<const Token> tokens, const ProcedureSpec& procedure);

}  // namespace ov

#pragma once

#include <cstddef>
#include <span>

#include "ask/search/token.h"

namespace ov {

// Whether the word at `k` is a verb of wanting that asks for what follows it, as an intent word
// does: "I need the zorp rate", "the client wants the zorp rate", "..., need zorp". A verb
// before a value ("need 3 zorps"), "to" or another stop word ("need at least ...") says what is
// required, not what is asked.
bool requests_at(std::span<const Token> tokens, size_t k);

// Whether the word at `k` opens the asking: an intent word, or a verb of wanting that asks.
bool asks_at(std::span<const Token> tokens, size_t k);

}  // namespace ov

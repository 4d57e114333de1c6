#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The range [start, end) of the tokens left after the greetings, requests and lead-in phrases at
// the start ("please find", "what is the") and the closing ".", "?" and "!"; a phrase never takes
// the last token. Documented questions and the ranking compare what is left.
std::pair<size_t, size_t> trim_lead_in(const std::vector<Token>& tokens);

// Whether a token can say something of a question: a number, a word of the model, a unit, a negation.
using SaysSomething = std::function<bool(const Token&)>;

// The question without the English it is framed in, so that every later stage reads the question
// alone: the sentences, opening clauses and bracketed asides that say nothing of it ("Hi!",
// "Hello, please help me.", "(asking for a project)"), and the greetings, requests and thanks
// that open or close what it asks ("can you tell me ...", "... for me, please"). A question in
// which nothing says anything is left as it is.
std::vector<Token> without_framing(const std::vector<Token>& tokens, const SaysSomething& says_something);

// Whether the word at `k` is a verb of wanting that asks for what follows it, as an intent word
// does: "I need the zorp rate", "the client wants the zorp rate", "..., need zorp". A verb
// before a value ("need 3 zorps"), "to" or another stop word ("need at least ...") says what is
// required, not what is asked.
bool requests_at(std::span<const Token> tokens, size_t k);

// Whether the word at `k` opens the asking: an intent word, or a verb of wanting that asks.
bool asks_at(std::span<const Token> tokens, size_t k);

}  // namespace ov

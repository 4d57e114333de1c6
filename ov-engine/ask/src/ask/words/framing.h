#pragma once

#include <functional>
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

}  // namespace ov

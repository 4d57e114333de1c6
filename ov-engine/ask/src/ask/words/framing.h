#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens left after the greetings, requests and lead-in phrases at the start ("please find",
// "what is the") and the closing ".", "?" and "!"; a phrase never takes the last token. Documented
// questions and the ranking compare what is left.
std::span<const Token> trim_lead_in(std::span<const Token> tokens);

// What a token can say of a question: something of a quantity (a number, a unit, a word or symbol
// that names a quantity, a word that asks or negates; a word of another field or scene, as much as a value says,
// save in a bracketed aside that states no value), only a word the model's texts use, or nothing.
enum class Says { Nothing, ModelWord, Quantity, OtherField };
using SaysSomething = std::function<Says(const Token&)>;

// The question without the English it is framed in, so that every later stage reads the question
// alone: the sentences and bracketed asides that state no quantity ("Hi!", "Good morning.",
// "Working on a design study.", "(asking for a project)"), the opening clauses that say nothing
// ("Pilot here, ..."), and the greetings, requests and thanks that open or close what it asks
// ("can you tell me ...", "... for me, please"). A question that states no quantity is left as it is.
std::vector<Token> without_framing(const std::vector<Token>& tokens, const SaysSomething& says_something);

// Whether the token closes a sentence: ".", "?" or "!".
bool is_closing_mark(const Token& token);

// Whether the word at `k` opens the asking: an intent word, or a verb of wanting that asks.
bool asks_at(std::span<const Token> tokens, size_t k);

// Words that offer a value as an answer to check, before it, a hedge between ("my CFI reckons about -21 C").
constexpr std::string_view OFFERING_WORDS =
    "i got, i get, i have, i calculated, i make it, answer is, answer was, comes out as, book says, tables say, "
    "reckons, says its, i think its, should be, one of us says";

// The number of tokens of the longest phrase of the table (phrases parted by ", ", their words compared in lower case
// without apostrophes) that stands from `start`, or that ends right before `start` when `before`.
size_t phrase_length(std::span<const Token> tokens, size_t start, std::string_view table, bool before = false);

}  // namespace ov

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "ask/search/token.h"
#include "ask/words/unit_run.h"

namespace ov {

// "..., 40 zorps each. Minutes please.", "... glim 3, ft": the last clause of a question, set off
// by a mark and stating no value, that is a unit alone or ends in "in" and a unit, names the unit
// of the result. Closing marks and stop words ("please") say nothing of the unit.
std::optional<UnitRun> unit_in_closing_clause(std::span<const Token> tokens);

// Whether the words of [from, end), closing a question that has no question mark, end in the unit
// the result is asked in: after "in" ("..., zorp rate in deg/s") or written as a quotient right
// after the asked words ("..., zorp speed m/s"). Such a clause asks as one closed by "?" does.
bool clause_ends_in_asked_unit(std::span<const Token> tokens, size_t from, size_t end);

// Whether brackets opened by the unit of `count` tokens from `unit_from` ask for that unit: they
// close right after it ("(kg)"), or go on to close with no value stated ("(kg, not g)", "(kg is
// fine)") after a unit that reads as one alone.
bool brackets_ask_for_unit(std::span<const Token> tokens, size_t unit_from, size_t count);

// [first, end) of a unit of a quotient written with a "/" in lower case right after the asked
// words, with no number before it ("zorp rate deg/s at ...", "zorp speed m/s for ..."): it names the unit the
// result is asked in, and no word of the quantity. Empty when the asked range holds none before
// its first phrase stop word; "Zb/Zc", written in capitals, is a ratio of symbols.
std::pair<size_t, size_t> unit_after_asked_words(std::span<const Token> tokens, std::pair<size_t, size_t> range);

}  // namespace ov

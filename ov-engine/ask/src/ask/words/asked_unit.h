#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output_kind.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "ask/words/unit_run.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The unit the asking sentence names for its result: "in m/s^2", "how many minutes", "feed (kg)".
std::optional<UnitRun> asked_unit(std::span<const Token> tokens);
// The same, with the intent span already read.
std::optional<UnitRun> asked_unit(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The unit of a quotient written right after the asked words, without "in" ("zorp rate deg/s at").
std::optional<UnitRun> unit_after_asked(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The unit after "how many" or "how much" when it alone, or it and a clause after it, is the
// asked phrase ("How many kg/s?", "how many seconds does the run take?"): the question asks
// for a quantity the unit measures; the clause says what it is of, not its name. Empty when
// the unit is followed by a noun.
std::pair<size_t, size_t> unit_alone(std::span<const Token> tokens, std::pair<size_t, size_t> range);

// Among outputs the words fit equally, the one alone whose dimension is the asked unit's
// ("deceleration in m/s^2" beside a deceleration in g); none when the unit tells none apart.
const OutputSpec* alone_of_asked_dimension(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied,
                                           const std::optional<UnitRun>& asked);

// The one output, counting its repeats in other units as one, of the dimension of the unit
// the question asks in alone; of several, the one alone that the clause after the unit names
// most of ("how many K does the temperature rise"); none when no output or several are.
AskedOutput by_unit_alone(const ProcedureSpec& procedure, const CapabilityWords& capability,
                          const QuestionWords& question);

}  // namespace ov

#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output_kind.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "ask/words/unit_run.h"
#include "engine/pack/model_pack.h"

namespace ov {

bool is_intent_word(const Token& token);

// What "how far", "how long" and the like at the intent word ask for, when the vocabulary says.
const HowAsked* how_asked(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent);

// [start, end): from the last intent word ("what", "find" ...) to the end of its sentence.
std::pair<size_t, size_t> intent_span(std::span<const Token> tokens);

// Where the asked phrase begins after the intent word at `intent`: right after it, or after
// "how long is", "how far can" and the like.
size_t asked_phrase_start(std::span<const Token> tokens, size_t intent);

// The unit the asking sentence names for its result: "in m/s^2", "how many minutes", "feed (kg)".
std::optional<UnitRun> asked_unit(std::span<const Token> tokens);
// The same, with the intent span already read.
std::optional<UnitRun> asked_unit(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The unit of a quotient written right after the asked words, without "in" ("zorp rate deg/s at").
std::optional<UnitRun> unit_after_asked(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The head words of the phrase the question asks about; empty when nothing is asked.
std::vector<std::string> asked_phrase_words(std::span<const Token> tokens);

// Fills the question's asked phrase from its tokens, each part read once from the one before:
// the intent span, the words after it, the range a procedure reads (past "how long is" and the
// like, or the closing clause of "x = 3: y?"), that range's words ("how far"
// asks for a range, whatever the words after it), their head words, and the ratio written there.
void read_asked_phrase(QuestionWords& question);

// The first word before the noun of an output's meaning ("inlet-to-outlet" of
// "inlet-to-outlet pressure ratio") whose pieces of 3 or more characters, generic words
// aside, the question does not hold; none when the question says them all.
std::optional<std::string> unsaid_modifier(const QuantityWords& output,
                                           const std::unordered_set<std::string>& question);

// The output the question asks of a capability (see AskedOutput).
AskedOutput read_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                              const QuestionWords& question);
// The same, read once per capability for a question and kept with the question's words: the
// reader, its checks and the checks of siblings ask it again of the same capability.
AskedOutput asked_output_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                            const QuestionWords& question);

// The output alone that the words after the asked noun fit best (an output "as" another
// of its kind); none when none or several fit.
std::optional<std::string> output_named_after(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                              const QuestionWords& question);

// The symbol of the output the question asks for, or none when it names none or ties two.
// Outputs that repeat one quantity in other units count as one (see unit_variants.h).
std::optional<std::string> find_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                             const QuestionWords& question);

}  // namespace ov

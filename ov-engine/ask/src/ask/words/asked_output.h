#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "ask/words/unit_run.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The output the question asks of a capability (see AskedOutput): by a unit asked alone, a count, a symbol or ratio
// closing the question, a written ratio, else by the asked head noun and the words around it.
AskedOutput read_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                              const QuestionWords& question);
// The same, read once per capability for a question and kept with the question's words: the reader, its checks and the
// checks of siblings ask it again of the same capability.
AskedOutput asked_output_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                            const QuestionWords& question);

// asked_phrase.cpp
bool is_intent_word(const Token& token);

// What "how far", "how long" and the like at the intent word ask for, when the vocabulary says.
const HowAsked* how_asked(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent);

// [start, end): from the last intent word ("what", "find" ...) to the end of its sentence.
std::pair<size_t, size_t> intent_span(std::span<const Token> tokens);

// Where the asked phrase begins after the intent word at `intent`: right after it, or after "how long is", "how far
// can" and the like.
size_t asked_phrase_start(std::span<const Token> tokens, size_t intent);

// The head words of the phrase the question asks about; empty when nothing is asked.
std::vector<std::string> asked_phrase_words(std::span<const Token> tokens);

// Fills the question's asked phrase from its tokens, each part read once from the one before: the intent span, the
// words after it, the range a procedure reads (past "how long is" and the like, or the closing clause of "x = 3: y?"),
// that range's words ("how far" asks for a range, whatever the words after it), their head words, and the ratio written
// there.
void read_asked_phrase(QuestionWords& question);

// The asked head word: the only asked word, else the last of at least 2 characters.
std::optional<std::string> head_word(const std::vector<std::string>& words);

// asked_unit.cpp
// The unit the asking sentence (the intent span) names for its result: "in m/s^2", "how many minutes", "feed (kg)".
std::optional<UnitRun> asked_unit(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The unit of a quotient written right after the asked words, without "in" ("zorp rate deg/s at").
std::optional<UnitRun> unit_after_asked(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// The unit after "how many" or "how much" when it alone, or it and a clause after it, is the asked phrase ("How many
// kg/s?", "how many seconds does the run take?"): the question asks for a quantity the unit measures; the clause says
// what it is of, not its name. Empty when the unit is followed by a noun (of the model's quantities, when they are
// known).
std::pair<size_t, size_t> unit_alone(const QuestionWords& question);

// Among outputs the words fit equally, the one alone whose dimension is the asked unit's ("deceleration in m/s^2"
// beside a deceleration in g); none when the unit tells none apart.
const OutputSpec* alone_of_asked_dimension(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied,
                                           const std::optional<UnitRun>& asked);

// The one output, counting its repeats in other units as one, of the dimension of the unit the question asks in alone;
// of several, the one alone that the clause after the unit names most of ("how many K does the temperature rise"); none
// when no output or several are.
AskedOutput by_unit_alone(const ProcedureSpec& procedure, const CapabilityWords& capability,
                          const QuestionWords& question);

// asked_by_ratio.cpp
// The pairs of words joined by "to" that the model joins ("inlet to outlet", "inlet-to-outlet"), in the order written.
std::vector<std::pair<std::string, std::string>> joined_pairs(std::span<const Token> tokens,
                                                              const ModelVocabulary& vocabulary);

// Whether an output's meaning joins the asked words, in any form the model writes them, in the other order: an
// outlet-to-inlet ratio is not the inlet-to-outlet one, nor the exit-to-inlet one where "exit" is the model's word for
// an outlet.
bool reverses_asked_ratio(const QuantityWords& output, const std::vector<std::pair<std::string, std::string>>& asked,
                          const ModelVocabulary& vocabulary);

// The ratio written in the asked range before its first phrase stop word ("T0/T", "A/A*"), in lower case without
// spaces.
std::optional<std::string> asked_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> range,
                                       const ModelVocabulary& vocabulary);

// The outputs that are the asked ratio; a question asking a ratio no output is names a quantity this capability does
// not give.
AskedOutput by_ratio(const ProcedureSpec& procedure, const CapabilityWords& capability, const std::string& ratio,
                     const QuestionWords& question);

// asked_among_tied.cpp
// Outputs the question fits equally: one of them when they are one quantity, else a tie.
AskedOutput among_tied(const ProcedureSpec& procedure, const CapabilityWords& capability,
                       const std::vector<const OutputSpec*>& tied, const QuestionWords& question);

// Of `outputs`, those `score` gives the most, when that is at least `least`; in their order.
template <typename Score>
std::vector<const OutputSpec*> scoring_most(const std::vector<const OutputSpec*>& outputs, size_t least, Score score) {
    std::vector<const OutputSpec*> most;
    for (const OutputSpec* output : outputs) {
        const size_t scored = score(*output);
        if (scored > least) most.clear();
        if (scored >= least) {
            least = scored;
            most.push_back(output);
        }
    }
    return most;
}

// Every output of the procedure, in declared order.
std::vector<const OutputSpec*> every_output(const ProcedureSpec& procedure);

// The outputs holding the most of `words` (at least one).
std::vector<const OutputSpec*> outputs_fitting(const CapabilityWords& capability,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const std::vector<std::string>& words);

// The first word before the noun of an output's meaning ("inlet-to-outlet" of "inlet-to-outlet pressure ratio") whose
// pieces of 3 or more characters, generic words aside, the question does not hold; none when the question says them
// all.
std::optional<std::string> unsaid_modifier(const QuantityWords& output,
                                           const std::unordered_set<std::string>& question);

// asked_by_closing_words.cpp
// "... the inner part of the glim flux, Fi?", "zib 4 -> Fi": an output's symbol, as the model writes it, set after the
// asked words by a comma or an arrow names that output; so does the one output a ratio set there spells ("..., r2/r1").
const OutputSpec* symbol_after_comma(const ProcedureSpec& procedure, const QuestionWords& question);

// "RC_max prop", "cdi elliptic wing", "ISA a": the output whose whole symbol (one letter only in its case in `written`,
// no numerator of a ratio "p/p0") stands among words only of the capability's name, topic and keywords; none when
// another word stands there, or a piece of a symbol ("hohmann dv" of dv beside dv_hohmann).
const OutputSpec* symbol_among_described(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                         const std::vector<std::string>& words, std::span<const Token> written);

// "zib flow k 2.5 glim ratio": words closing the question after its values name the output that alone holds two of them
// or more.
std::optional<std::string> output_named_by_closing_words(const ProcedureSpec& procedure,
                                                         const CapabilityWords& capability,
                                                         const QuestionWords& question);

// The output alone that the words after the asked noun fit best (an output "as" another of its kind); none when none or
// several fit.
std::optional<std::string> output_named_after(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                              const QuestionWords& question);

// The output a keyword of the capability names when the keyword is an output's symbol with a subscript of lower-case
// letters after it ("Zp" beside the output "Z"), and the question writes it in any case ("zp"); none when no keyword,
// or no output alone, is so written.
const OutputSpec* output_of_keyword_symbol(const ProcedureSpec& procedure, const std::string& word);

// asked_beyond_tied.cpp
// What the asked phrase says beyond the outputs it fits equally: the words of its head that none of them holds ("zib
// coefficient" of a capability whose coefficients are glim and blip ones), and the words after its noun that ask for an
// extreme none of them is at ("speed for the maximum zib"). Words of the capability's name and words that label an
// input's given value say nothing beyond. Where such a word names a quantity of the model, the main result is no
// answer.
std::vector<std::string> words_beyond_tied(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied, const QuestionWords& question);

// The first of those words that, in a form the model writes it, is among the model's quantity words; none when none is.
std::optional<std::string> word_naming_a_quantity(const ModelVocabulary& vocabulary, const WordSet& quantity_words,
                                                  const std::vector<std::string>& words);

// asked_by_dimension.cpp
// Whether a word is an auxiliary that opens a clause after "how" and its adverb ("does", "can").
bool is_auxiliary(std::string_view word);
// Whether a word stands as the subject of a clause ("i", "we", "it").
bool is_subject_pronoun(std::string_view word);

// Whether the asked words are the subject of a clause after "how" and an adverb ("how fast does the cart go", "how high
// can a blip climb"): after an auxiliary, the words before the verb say what moves, not what is asked.
bool subject_after_how(std::span<const Token> tokens, size_t intent, size_t from);

// The output a "how" adverb asks for by its dimensions alone ("how fast" a speed) when the asked words are only a
// clause's subject: the output alone of those dimensions, its repeats in other units counted once, in the unit asked
// for; none when the adverb names a quantity of its own other than a kind ("how long does it take": a time), or no
// output or several are of its dimensions.
std::optional<std::string> output_of_how_dimension(const ModelPack& model, const ProcedureSpec& procedure,
                                                   const CapabilityWords& capability, const QuestionWords& question);

// The output an asked noun that is only the name of a kind of quantity of the model ("how much time", "what velocity")
// asks for by that kind's dimension, as output_of_how_dimension does.
std::optional<std::string> output_of_kind_noun(const ModelPack& model, const ProcedureSpec& procedure,
                                               const CapabilityWords& capability, const QuestionWords& question);

}  // namespace ov

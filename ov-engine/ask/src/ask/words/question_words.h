#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/count_words.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "engine/units/dimension.h"

namespace ov {

// An extremum word the asking words say, and the word right after it: the noun it qualifies ("best zorp" qualifies the
// zorp); `before_ratio` when a written ratio follows it ("best A/B").
struct SaidExtreme {
    WordSet forms;     // the extremum word in every form the model writes it
    std::string next;  // the word after it, in normal form; empty before a ratio or at the end
    bool before_ratio = false;
};
std::vector<SaidExtreme> said_extremes(const ModelVocabulary& vocabulary, std::span<const Token> tokens);

// Whether an extremum word said tells this quantity: it stands in the quantity's head ("maximum zorp"), or the
// question's word after it is a word the quantity holds after its head ("zorp at the best zib", asked as "best-zib
// zorp"). A quantity that holds the word only after its head is the head noun at another quantity's extreme, which
// "best zorp" does not ask for. Words that are no extremum words tell as they always do.
bool extreme_tells(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said, const std::string& word,
                   const QuantityWords& quantity);

// Whether an extremum word said qualifies the head of this quantity, whose head holds an extremum word: "best zorp" of
// the "maximum zorp", or of a ratio it is ("best A/B").
bool extreme_of_head(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said,
                     const QuantityWords& quantity);

// The output a question asks for: its symbol, or none, and then whether the question names a quantity all the same (its
// words fit two outputs equally, or it writes a ratio that no output is) or names none.
struct AskedOutput {
    std::optional<std::string> symbol;
    bool named = false;
    bool by_symbol = false;  // the question writes the output's symbol after its words ("..., Fi?")
    // The main result chosen among outputs the asked words fit alike: the asked words none of them holds
    // (words_beyond_tied).
    std::vector<std::string> beyond_tied{};
};

// The capability that has an input or output of the model.
struct ModelQuantity {
    const ProcedureSpec* procedure;
    bool output;   // a result of the capability, not a value it takes
    size_t index;  // among the capability's outputs or inputs
};

// A word of the asked phrase that may say which kind of the asked noun is asked: one before the noun ("halt" of "halt
// zorp speed") or after the noun's "of" ("blip" of "angle of the blip wave").
struct AskedQualifier {
    std::string word;                  // normalised
    WordSet forms;                     // the word in every form the model writes it
    bool after_of = false;             // written after the noun and its "of"
    bool names_alone = false;          // the word is the noun of a quantity of the model ("blip" of "blip number")
    std::vector<ModelQuantity> named;  // the quantities whose name holds the word and ends in the asked noun
};

// What the asked words name in the model, read once per question for every capability tried.
struct AskedQualifiers {
    std::string noun;                    // the asked head's last content word before station words
    WordSet noun_forms;                  // that noun in every form the model writes it
    bool noun_names_quantities = false;  // some quantity's name ends in that noun
    WordSet clause;                      // the words from the asked phrase to the first number after it, in every form
    std::vector<AskedQualifier> words;   // the asked head's other content words, then those after its "of"
};

// A word or sign of the question that the capability reading it must know, with the forms it is looked up in: what the
// mention check needs of the question alone.
struct MentionedWord {
    size_t token = 0;  // where the question writes it
    std::string word;  // normalised; the sign itself for a sign
    // The search index's ids of the word in every form the model writes it: looked up once, not for each capability.
    std::vector<uint32_t> form_ids{};
    bool sign = false;  // an operation sign ("+", a "/" dividing quantities), else a word of an operation ("ratio")
};

// The words of the question a capability must know, read once per question for every capability tried; empty lists
// leave the mention check nothing to do.
struct MentionedWords {
    std::vector<MentionedWord> asked;  // the asked words of operations and operation signs, in order
    std::vector<bool> spoken_formula;  // the tokens of formulas said in words ("half rho V squared")
};

// A reference of the model's an angle is said to be measured from ("from the local zib"): the word that relates the
// angle to it and which side of an entry of `angle_references` it is.
struct StatedReference {
    std::string relation;  // "from", "below" ...
    std::string word;      // the reference word as written
    size_t entry;          // in the vocabulary's angle_references
    bool perpendicular;    // the word is of the entry's `perpendicular` side
};

// The reference named after the relation word at `at`, a few words on at most ("below the local zib"); none when no
// relation word stands there or no reference follows it.
std::optional<StatedReference> reference_at(std::span<const Token> tokens, size_t at,
                                            const ModelVocabulary& vocabulary);

// The output a question asks of one capability, as read with that capability's words.
struct AskedOfCapability {
    const ProcedureSpec* procedure;
    const CapabilityWords* words;
    AskedOutput asked;
};

// The words around a number of the question (value_context_words) over the span its unit or a "%" after it gives it.
struct NumberContext {
    size_t span;
    std::vector<ContextWord> words;
};

// What a question's words say whatever capability reads it, read once per question so that each capability the reader
// tries starts from them. The dimensions of the quantities each noun of the model ends the name of ("weight": a force).
using NounDimensions = std::unordered_map<std::string, std::vector<Dimension>>;

struct QuestionWords {
    std::span<const Token> tokens;
    const ModelVocabulary* vocabulary;                // the model's words the question is read with
    const NounDimensions* noun_dimensions = nullptr;  // none when the model's quantities are not known
    // Per token: the unit written after it when it is a number (read_unit_after_number), else none.
    std::vector<std::optional<UnitRun>> units_after;
    // Per token: the words of a qualified unit written there (qualifier_at).
    std::vector<std::optional<std::string>> qualified_units;
    // Per token: its words around it when it is a number (NumberContext), else none.
    std::vector<std::optional<NumberContext>> number_contexts;
    // Per token: the reference a number is stated from when it is one (stated_references).
    std::vector<std::optional<StatedReference>> references;
    // Per token: whether it begins with the first word of a phrase the model says implies a value ("sea" of
    // "sea-level"), a cheap look before a label is read for such a phrase.
    std::vector<bool> implied_phrase_starts;
    std::vector<CountedValue> counted;       // counted_values
    std::vector<bool> unit_flags;            // unit_tokens: the tokens of units written after numbers
    WordSet words;                           // question_word_set
    WordSet words_outside_units;             // words_outside_units
    std::pair<size_t, size_t> intent;        // intent_span; this and the asked parts by read_asked_phrase
    std::vector<std::string> intent_phrase;  // asked_phrase_words
    std::pair<size_t, size_t> asked_range;   // the asked phrase as a procedure reads it
    PhraseWords asked_phrase;                // the phrase over asked_range, its head the asked quantity words
    std::vector<std::string> asked_words;    // those words normalised, generic ones left out
    WordSet asked_head_forms;                // the head of those in every form the model writes it
    WordSet asked_pieces;                    // the content words of the asked head words
    std::optional<std::string> asked_ratio;  // the ratio written in the asked phrase
    // The pairs of words the model joins by "to" in the asked phrase ("inlet to outlet"), in order.
    std::vector<std::pair<std::string, std::string>> asked_joined_pairs;
    std::optional<UnitRun> unit_asked;  // asked_unit: the unit the result is asked in ("in kg")
    // [first, end) of a unit that alone is the asked phrase ("how many kg/s"); empty when none.
    std::pair<size_t, size_t> unit_alone{0, 0};
    // [first, end) of a unit written right after the asked words ("zorp rate deg/s"); empty when none.
    std::pair<size_t, size_t> unit_after_asked{0, 0};
    std::optional<AskedCount> count_asked;     // asked_count: "how many" before no unit asks for a count
    bool how_subject = false;                  // the asked words are a clause's subject ("how fast does the cart go")
    std::vector<std::string> asked_predicate;  // asked_predicate_words after the asked phrase's start
    std::vector<SaidExtreme> asked_extremes;   // said_extremes of the asked phrase
    // The output asked of each capability's words read so far (asked_output_of); filled as the readers ask, by the one
    // thread that reads the question.
    mutable std::vector<AskedOfCapability> asked_outputs;
    // What the asked words name in the model (asked_qualifiers), read by the first reader that asks.
    mutable std::optional<AskedQualifiers> asked_qualifiers;
    // Per rule of the vocabulary's implied inputs: whether its phrase stands among the question's word pieces, read by
    // the first reader that asks.
    mutable std::optional<std::vector<bool>> implied_phrases;
    // The words a capability must know to read the question (the mention check), read by the first reader that asks.
    mutable std::optional<MentionedWords> mentioned;

    // Whether the token at `k` is of a unit written after a number (unit_flags).
    bool in_unit(size_t k) const { return k < unit_flags.size() && unit_flags[k]; }
};

// The question's words; `tokens`, `vocabulary` and `noun_dimensions` must outlive the result. With the dimensions of
// the model's quantities, a unit word of none of them may label the number after it (drop_foreign_unit_labels); with
// those of its nouns, a noun may label the value it runs into.
QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary = empty_vocabulary(),
                                  std::span<const Dimension> model_dimensions = {},
                                  const NounDimensions* noun_dimensions = nullptr);

}  // namespace ov

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output_kind.h"
#include "ask/words/asked_qualifiers.h"
#include "ask/words/count_words.h"
#include "ask/words/mentioned_words.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/reader_words.h"
#include "ask/words/said_extremes.h"
#include "ask/words/stated_reference.h"
#include "ask/words/unit_run.h"
#include "engine/units/dimension.h"

namespace ov {

struct CapabilityWords;
struct ProcedureSpec;

// The output a question asks of one capability, as read with that capability's words.
struct AskedOfCapability {
    const ProcedureSpec* procedure;
    const CapabilityWords* words;
    AskedOutput asked;
};

// The words around a number of the question (value_context_words) over the span its unit or a
// "%" after it gives it.
struct NumberContext {
    size_t span;
    std::vector<ContextWord> words;
};

// What a question's words say whatever capability reads it, read once per question so that
// each capability the reader tries starts from them.
struct QuestionWords {
    std::span<const Token> tokens;
    const ModelVocabulary* vocabulary;  // the model's words the question is read with
    // Per token: the unit written after it when it is a number (read_unit_after_number), else none.
    std::vector<std::optional<UnitRun>> units_after;
    // Per token: the words of a qualified unit written there (qualifier_at).
    std::vector<std::optional<std::string>> qualified_units;
    // Per token: its words around it when it is a number (NumberContext), else none.
    std::vector<std::optional<NumberContext>> number_contexts;
    // Per token: the reference a number is stated from when it is one (stated_references).
    std::vector<std::optional<StatedReference>> references;
    // Per token: whether it begins with the first word of a phrase the model says implies a value
    // ("sea" of "sea-level"), a cheap look before a label is read for such a phrase.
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
    // The output asked of each capability's words read so far (asked_output_of); filled as the
    // readers ask, by the one thread that reads the question.
    mutable std::vector<AskedOfCapability> asked_outputs;
    // What the asked words name in the model (asked_qualifiers), read by the first reader that asks.
    mutable std::optional<AskedQualifiers> asked_qualifiers;
    // Per rule of the vocabulary's implied inputs: whether its phrase stands among the question's
    // word pieces, read by the first reader that asks.
    mutable std::optional<std::vector<bool>> implied_phrases;
    // The words a capability must know to read the question (the mention check), read by the
    // first reader that asks.
    mutable std::optional<MentionedWords> mentioned;
};

// Every word piece of the question, normalised, with the model's words for those it writes
// another way.
WordSet question_word_set(std::span<const Token> tokens, const ModelVocabulary& vocabulary);
// The same, leaving out the words of units written after numbers (the "K" of "300 K"), flagged
// in `in_unit` (see unit_tokens).
WordSet words_outside_units(std::span<const Token> tokens, const std::vector<bool>& in_unit,
                            const ModelVocabulary& vocabulary);

// The question's words; `tokens` and `vocabulary` must outlive the result. With the dimensions of
// the model's quantities, a unit word of none of them may label the number after it
// (drop_foreign_unit_labels).
QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary = empty_vocabulary(),
                                  std::span<const Dimension> model_dimensions = {});

}  // namespace ov

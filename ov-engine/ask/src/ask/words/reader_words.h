#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The word operations the question readers share: which words a phrase, a stated value,
// an input or an output is made of, and how well two of them match.

using WordSet = std::unordered_set<std::string>;
using TermWeights = std::unordered_map<std::string, float>;

bool is_reader_filler_word(std::string_view word);
bool is_phrase_stop_word(std::string_view word);
bool is_dataset_noun(std::string_view word);
// In the search's stop words or a dataset noun.
bool is_generic_word(std::string_view word);
// A word of content, such as a quantity's noun: a word token that is no stop word of the search or of a phrase.
bool is_content_word(const Token& token);
// A word that leaves out what the words after it name ("ignoring friction", "with no rain").
bool leaves_out(std::string_view word);
// "is", "are", "was" or "were": a form of "be" that links a noun to what is said of it.
bool is_linking_verb(std::string_view word);
bool is_quantifier(std::string_view word);  // "much" or "many": a noun follows it
bool is_determiner(std::string_view word);  // an article or a possessive: "a", "the", "my", "their"
// "drop", "rise", "increase", ...: a change of a quantity, which is a quantity of its own ("the zib drop").
bool is_change_verb(std::string_view word);
// A word or mark joining a label to its value: "zorp of 5 m", "zorp is 5 m", "zorp = 5 m", "zorp: 5 m".
bool links_label_to_value(const Token& token);
// Where a phrase begins: the question's start, or after a mark that sets a phrase off or ends a sentence.
bool opens_phrase(std::span<const Token> tokens, size_t at);
// "a sidereal day, not 24 hours", "(not 9.81)": the token is a number the question rules out.
bool ruled_out_by_not(std::span<const Token> tokens, size_t number);
// Past an aside of words in brackets at `open` that a word follows, before `end`; `open` itself when there is none.
size_t past_aside(std::span<const Token> tokens, size_t open, size_t end);

// The lower-case texts of the word tokens without apostrophes, split at hyphens.
std::vector<std::string> word_pieces(std::span<const Token> tokens);
// Those pieces, each with the token it comes from.
struct WordPiece {
    std::string text;
    size_t token;
};
std::vector<WordPiece> word_pieces_by_token(std::span<const Token> tokens);

// A token's lower-case text without apostrophes.
std::string plain_word(const Token& token);
// That word in normal form.
std::string normal_word(const Token& token);
// The word token at `k` as a plain word normalised; empty past the end or where no word stands.
std::string normal_word_at(std::span<const Token> tokens, size_t k);

// The head words of the phrase from `start` (leading fillers, numbers and "%" skipped, ended by a phrase stop word, a
// verb or a symbol, at most 8) and the words of its "of ..." tail; the model's words that "to" joins ("grit to sand")
// stay one phrase; "a" ending the words or before a preposition is a symbol ("ISA a at 9 km", "ISA a?"), no article.
struct PhraseWords {
    std::vector<std::string> head;
    std::vector<std::string> tail;
};
PhraseWords phrase_words(std::span<const Token> tokens, size_t start, size_t stop,
                         const ModelVocabulary& vocabulary = empty_vocabulary());

// A word around a stated value, weighted by how near it stands.
struct ContextWord {
    std::string word;
    float weight;
};
// The ratio written as a value's label, as one word: "ld" for "L/D 15", "aa" for "A/A* = 4".
std::optional<std::string> ratio_label(std::span<const Token> tokens, size_t position);

// Whether the words after the value at `position` and its unit's `span` tokens label the next value.
bool labels_next_value(std::span<const Token> tokens, size_t position, size_t span);

// Whether a token ends the clause of a value's words: a number, a group, a stop mark or a
// conjunction that opens another clause ("45 kPa while the static pressure is 30 kPa").
bool ends_value_clause(const Token& token);

// Up to 6 words before the value and 3 after its `span` tokens, within its clause, and the
// model's words for the end a "from" or "to" before it names.
std::vector<ContextWord> value_context_words(std::span<const Token> tokens, size_t position, size_t span,
                                             const ModelVocabulary& vocabulary);

// The non-empty pieces of a lower-cased symbol between its "_".
std::vector<std::string> symbol_pieces(std::string_view symbol);

// The content words of a meaning plus the normalised "_" pieces of a symbol.
WordSet symbol_and_meaning_words(const ModelVocabulary& vocabulary, std::string_view symbol,
                                 std::span<const Token> meaning);

// Words of a capability (add_synonyms) or of a question (add_words_in_full) gain the other
// ways of writing them that the model's vocabulary gives, so "max" in a question meets "maximum"
// in a meaning. Input and output word sets come with their synonyms.
void add_synonyms(const ModelVocabulary& vocabulary, WordSet& words);
// The forms a question may write one word of the model in.
void add_written_forms(const ModelVocabulary& vocabulary, const std::string& model_word, WordSet& words);
// The words an acronym of the model stands for ("bp": brisk, pace); none for a word that is none.
const std::vector<std::string>* acronym_words(const ModelVocabulary& vocabulary, std::string_view acronym);
void add_words_in_full(const ModelVocabulary& vocabulary, WordSet& words);
// One word in every form the model writes it ("max" with "maximum").
WordSet forms_in_full(const ModelVocabulary& vocabulary, const std::string& word);
// Whether `set` (a set or a map) holds any, or every, of `words`, each taken in the `form` given.
template <typename Set, typename Words, typename Form = std::identity>
bool holds_any(const Set& set, const Words& words, Form form = {}) {
    return std::ranges::any_of(
        words, [&](const auto& word) { return set.contains(word); }, form);
}
template <typename Set, typename Words, typename Form = std::identity>
bool holds_all(const Set& set, const Words& words, Form form = {}) {
    return std::ranges::all_of(
        words, [&](const auto& word) { return set.contains(word); }, form);
}
// What `map` holds at `key`, or an empty value where it holds nothing: a word the model never
// names has no quantities, dimensions or words of its own.
template <typename Map, typename Key>
const typename Map::mapped_type& held_at(const Map& map, const Key& key) {
    static const typename Map::mapped_type none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}
// How many of `words` `set` holds.
template <typename Set, typename Words>
size_t count_held(const Set& set, const Words& words) {
    return std::ranges::count_if(words, [&](const auto& word) { return set.contains(word); });
}
// Whether `words` holds the word in a form the model writes it, or a stem of it of four letters or more.
bool says_word_or_stem(const WordSet& words, const ModelVocabulary& vocabulary, const std::string& word);
// Whether the word, in any form the model writes it, is one of the model's extremum words ("max", "best").
bool is_extremum_word(const ModelVocabulary& vocabulary, const std::string& word);

// The weighted context words found in `words` and not in `left_out`, each counted once, times their term weights.
float context_match_score(const std::vector<ContextWord>& context, const WordSet& words, const TermWeights& weights,
                          const WordSet* left_out = nullptr);

// The words of a choice text: "hollis-brand" gives hollis, brand.
std::vector<std::string> choice_words(std::string_view text);

// Whether the words of a phrase (a choice, a label, a wording hint) stand together, in
// order, among `words`; a phrase without words never does.
bool words_occur(const std::vector<std::string>& phrase, const std::vector<std::string>& words);
bool phrase_occurs(std::string_view phrase, const std::vector<std::string>& words);

// The words of a text as a set, as written or normalised.
WordSet word_set(const std::vector<std::string>& words);
WordSet normal_word_set(const std::vector<std::string>& words);

}  // namespace ov

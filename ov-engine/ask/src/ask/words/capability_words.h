#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/reader_words.h"
#include "engine/pack/model_pack.h"
#include "engine/units/unit.h"

namespace ov {

// The words of one input or output, read once from its symbol and meaning.
struct QuantityWords {
    std::string symbol;
    const void* spec = nullptr;              // the declared input or output they were gathered from
    std::string whole_symbol;                // the symbol in lower case, normalised
    std::string lower_meaning;               // the meaning in lower case
    std::vector<std::string> meaning_key;    // the meaning's content words normalised, sorted, each once
    std::vector<Token> meaning;              // the meaning's tokens
    std::vector<std::string> meaning_words;  // the meaning's content words
    WordSet meaning_word_set;                // the same as a set
    std::vector<std::string> head;           // the head words of the meaning
    std::string last_head;                   // the last head word normalised
    std::vector<std::string> modifiers;      // pieces of the head words before the last (unsaid_modifier)
    std::string noun;                        // the last head word not a generic one ("blip" of "blip number")
    std::vector<std::string> symbol_words;   // the symbol's pieces normalised
    WordSet words;                           // symbol_and_meaning_words of the symbol and meaning
    WordSet name_words;                      // the same, leaving out an explanation in brackets that closes it
    WordSet words_and_symbol;                // `words` and the whole symbol
    WordSet telling;                         // `words_and_symbol` and the meaning's common words with other forms
    WordSet named;                           // the meaning's words and the whole symbol
    WordSet named_with_synonyms;             // `named` with synonyms
    WordSet with_capability;                 // `words_and_symbol` with the capability's name, topic and keywords
    std::optional<Dimension> dimension{};    // of its kind, when the model lists the kind
    bool names_extreme = false;              // `words` hold one of the model's extremum words
};

// Every word a capability is described by, gathered once when the model is indexed, so that
// reading a question does not read the model's texts again for each capability it tries.
struct CapabilityWords {
    std::vector<QuantityWords> inputs;     // in declared order
    std::vector<QuantityWords> outputs;    // in declared order
    std::vector<std::string> name;         // the name's content words
    WordSet distinctive_name;              // name words of 3 or more characters, no hyphen, no data-set noun
    std::optional<std::string> name_head;  // the last head word of the name, normalised
    WordSet described;                     // the words of the name, topic and keywords, with synonyms
    WordSet symbols;                       // every symbol, whole and in "_" pieces, normalised
    WordSet known;                         // `symbols` and every text's words, also without hyphens
    WordSet all;                           // `described` and `symbols` with every meaning's words, with synonyms
    WordSet ratios;                        // capability_ratios
    // Of the vocabulary's defining qualifiers, those the name writes, in order.
    std::vector<size_t> defining_qualifiers;

    // The words of an input or output of this capability, found by its symbol.
    const QuantityWords& of(const InputSpec& input) const;
    const QuantityWords& of(const OutputSpec& output) const;
    // Whether `holds` is true of an input or an output.
    template <typename Holds>
    bool any_quantity(Holds holds) const {
        return std::ranges::any_of(inputs, holds) || std::ranges::any_of(outputs, holds);
    }
    // Whether an input's or output's words hold the word.
    bool names_quantity(const std::string& word) const { return names_input(word) || names_output(word); }
    bool names_input(const std::string& word) const {
        return std::ranges::any_of(inputs, [&](const QuantityWords& input) { return input.words.contains(word); });
    }
    bool names_output(const std::string& word) const {
        return std::ranges::any_of(outputs, [&](const QuantityWords& output) { return output.words.contains(word); });
    }
};

// The words as the procedure's own texts give them, and with the model's vocabulary: its
// synonyms and acronyms added, its joined phrases read as one.
CapabilityWords gather_capability_words(const ProcedureSpec& procedure,
                                        const ModelVocabulary& vocabulary = empty_vocabulary());

// Whether a procedure is described by any of the words or their forms in the model: its
// symbols, or a word of its name, topic, keywords or meanings, also written without hyphens.
bool knows_any_word(const ModelVocabulary& vocabulary, const CapabilityWords& capability,
                    const std::vector<std::string>& words);

// Whether a capability uses a word: as written, in a form the vocabulary gives, or as a symbol.
bool uses_word(const ModelVocabulary& vocabulary, const CapabilityWords& capability, const std::string& word);

// Whether a rule of reading one quantity as another holds for an input of this meaning, in lower case, in this
// capability: the meaning holds the rule's word, and the rule names none of the capability's keywords, or one of them.
bool read_as_holds(const ValueReadAs& rule, const std::string& lower_meaning, const ProcedureSpec& procedure);

// The head words of a meaning ("inlet-to-outlet pressure ratio"), without the numerator
// of a formula written after them ("specific yield Y/(mdot g0)").
std::vector<std::string> meaning_head_words(std::span<const Token> meaning, const ModelVocabulary& vocabulary);

}  // namespace ov

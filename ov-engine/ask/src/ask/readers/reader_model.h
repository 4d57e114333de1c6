#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/words/capability_words.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/model_word_pairs.h"
#include "engine/pack/model_pack.h"
#include "engine/units/dimension.h"

namespace ov {

// An input or output of the model: its procedure's place in the model's list and its own in the
// procedure's inputs or outputs.
struct QuantityPlace {
    size_t procedure;
    bool output;
    size_t index;
    bool operator==(const QuantityPlace&) const = default;
};

// What the procedure reader knows of one model: the vocabulary of its "terms", the words of
// each procedure gathered with it, and the dimensions a value stated for it may have.
struct ReaderModel {
    ModelVocabulary vocabulary;
    std::vector<std::pair<std::string, CapabilityWords>> capabilities;  // by key, in the order of the procedures
    // The head words of every input's and output's meaning, the words of its "of ..." tail and
    // its symbol, with synonyms: the words that can name what a stated value is.
    WordSet quantity_words;
    // The quantities whose words (QuantityWords::words) hold each word, and the last head word of every quantity's
    // name, and of each symbol as written ("A" too): what a question names is looked up here, not searched.
    std::unordered_map<std::string, std::vector<QuantityPlace>> quantities_with_word, quantities_with_symbol;
    WordSet quantity_nouns;
    // The dimensions of the quantities each last head word or whole symbol names ("pressure": pressures,
    // not a pressure ratio).
    std::unordered_map<std::string, std::vector<Dimension>> noun_dimensions;
    // Two adjacent head words of a quantity's meaning written as one, when no text of the model writes them so.
    JoinedNames joined_names;
    // The dimensions of the quantities each of those words names, with those the vocabulary reads as one of them.
    std::unordered_map<std::string, std::vector<Dimension>> word_dimensions;
    // The dimensions of every input, output and relation symbol, and those the vocabulary reads
    // as one of them (a mass where a weight is wanted, per mass where per weight).
    std::vector<Dimension> dimensions;
    // The words the model's names write one after the other.
    WordPairs written_pairs;
    // Every capability's symbols, so that a word is looked up once, not per capability: normalised,
    // whole and in pieces ("revs" of revs_per_day); the whole symbols of inputs and outputs; the
    // ratios its own texts write in lower case ("p2/p1").
    WordSet symbols{}, whole_symbols{}, written_ratios{};
    uintptr_t first_procedure = 0;  // the address of the model's first procedure

    const CapabilityWords& words_of(const ProcedureSpec& procedure) const;  // by its place at a glance, a copy's by key
};

// The reader's view of this model, built once and then shared from a process-wide cache, as the
// search index is; `fingerprint` is the model's (model_fingerprint) where the caller holds it.
std::shared_ptr<const ReaderModel> reader_model(const ModelPack& model, std::optional<uint64_t> fingerprint = {});

}  // namespace ov

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/search/words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A set of normalised content words with the weight a match in it earns.
struct IndexField {
    std::unordered_set<std::string> words;
    float weight;
};

// A keyword of a capability as its words in order (stop words kept), by their position in
// the index's phrase words, with each word's weight (0 for a stop word).
struct KeywordPhrase {
    std::vector<uint32_t> words;
    std::vector<float> weights;
    float weight;  // their sum
};

// One indexed capability.
struct IndexDoc {
    std::string key;
    std::string name;
    std::string topic;
    std::vector<IndexField> fields{};
    std::vector<std::string> texts;  // where a snippet may come from, in order
    std::string snippet;             // the snippet when no text matches the query
    std::string_view kind;           // "procedure" or "formula"

    // Lookups derived from the fields and texts, by vocabulary position: the largest
    // weight of a field holding the word (0 for none), and the indexed words of each text.
    std::vector<float> word_weights{};
    std::vector<std::vector<uint32_t>> text_words{};
    std::vector<KeywordPhrase> keyword_phrases{};
    std::string lower_key;
    std::string lower_name;  // of the name's head: the words before " from ", or all of it
};

// The distinct content words of a document's name, ascending, and the sum of their weights.
struct DocTerms {
    std::vector<std::string> words;
    float norm;
};

// (type, kind) pairs of a procedure's inputs, sorted.
using InputSignature = std::vector<std::pair<std::string, std::string>>;

// The read-only view of a model that search and question reading work on.
struct SearchIndex {
    std::vector<IndexDoc> docs;  // relations, then procedures, each in model order
    std::vector<std::string> vocabulary;
    std::vector<DocTerms> doc_terms;  // one per document
    std::unordered_map<std::string, float> idf;
    std::unordered_set<std::string> symbols;  // lower-cased input and relation symbols
    std::map<InputSignature, std::vector<std::string>> signature_groups;
    // By procedure key: its signature_siblings, the procedure's own key among them.
    std::unordered_map<std::string, std::vector<std::string>> signature_siblings;
    // By key: the position of the first document of that key.
    std::unordered_map<std::string, size_t> doc_of_key;
    std::vector<ModelPhrase> phrases;  // wordings a query is read in the model's words

    // The position of a word in the vocabulary, if it is there.
    std::optional<uint32_t> word_id(const std::string& word) const;
    // The word's idf; 0 for a word no document holds.
    float idf_of(const std::string& word) const;

    std::unordered_map<std::string, uint32_t> word_ids;
    // Every word of every keyword phrase, stop words included, numbered.
    std::unordered_map<std::string, uint32_t> phrase_word_ids;
};

// The index of this model, built once and then shared from a process-wide cache; `fingerprint`
// is the model's (model_fingerprint) where the caller holds it.
std::shared_ptr<const SearchIndex> search_index(const ModelPack& model, std::optional<uint64_t> fingerprint = {});

SearchIndex build_search_index(const ModelPack& model);

InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only);
// The keys of the groups of the procedure's required inputs' signature, then of all its
// inputs', each key once, in that order.
std::vector<std::string> signature_siblings(const SearchIndex& index, const ProcedureSpec& procedure);

// What the cache keys an index by, besides the model's address.
uint64_t model_fingerprint(const ModelPack& model);

// SipHash-1-3 of a byte string with both keys zero.
uint64_t siphash13(std::string_view bytes);

}  // namespace ov

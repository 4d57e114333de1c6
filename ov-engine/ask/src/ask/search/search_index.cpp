#include "ask/search/search_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "ask/search/model_cache.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A name or key "X from Y" says what the capability gives before "from" and what it takes
// after it: the head names the capability, the source is weighed as input meanings are.
struct NameParts {
    std::string head;
    std::string source;
};

NameParts name_parts(const std::string& text) {
    const size_t from = text.find(" from ");
    if (from == std::string::npos) return {text, ""};
    return {text.substr(0, from), text.substr(from + 6)};
}

// Appends the field of the content words of all `texts`.
void add_index_field(std::vector<IndexField>& fields, const std::vector<std::string>& texts, float weight) {
    IndexField field{{}, weight};
    for (const std::string& text : texts)
        for (std::string& word : content_words(text)) field.words.insert(std::move(word));
    fields.push_back(std::move(field));
}

IndexDoc procedure_doc(const ProcedureSpec& procedure) {
    const NameParts name = name_parts(procedure.name);
    const NameParts key = name_parts(spaced(procedure.key));
    IndexDoc doc{.key = procedure.key,
                 .name = procedure.name,
                 .topic = procedure.topic.empty() ? "other" : spaced(procedure.topic),
                 .texts = joined(joined(procedure.templates, procedure.questions), {procedure.method}),
                 .snippet = procedure.method,
                 .kind = "procedure",
                 .lower_key = lower_case(procedure.key),
                 .lower_name = lower_case(name.head)};
    std::vector<std::string> meanings{name.source, key.source};
    for (const InputSpec& input : procedure.inputs) meanings.push_back(input.meaning);
    for (const OutputSpec& output : procedure.outputs) meanings.push_back(output.meaning);
    add_index_field(doc.fields, {name.head}, 4.0f);
    add_index_field(doc.fields, {key.head}, 3.5f);
    add_index_field(doc.fields, procedure.keywords, 4.0f);
    add_index_field(doc.fields, {spaced(procedure.topic)}, 2.0f);
    add_index_field(doc.fields, meanings, 1.5f);
    add_index_field(doc.fields, joined(procedure.templates, procedure.questions), 1.0f);
    add_index_field(doc.fields, {procedure.method}, 0.7f);
    return doc;
}

IndexDoc relation_doc(const RelationSpec& relation) {
    const NameParts name = name_parts(relation.name);
    IndexDoc doc{.key = relation.key,
                 .name = relation.name,
                 .topic = relation.family.empty() ? "formulas" : spaced(relation.family),
                 .texts = joined(relation.examples, {relation.equation}),
                 .snippet = relation.equation,
                 .kind = "formula",
                 .lower_key = lower_case(relation.key),
                 .lower_name = lower_case(name.head)};
    std::vector<std::string> symbols{name.source};
    for (const RelationSymbol& symbol : relation.symbols) symbols.push_back(symbol.desc + " " + spaced(symbol.kind));
    add_index_field(doc.fields, {name.head}, 4.0f);
    add_index_field(doc.fields, {spaced(relation.key)}, 3.5f);
    add_index_field(doc.fields, {spaced(relation.family)}, 2.0f);
    add_index_field(doc.fields, symbols, 1.5f);
    add_index_field(doc.fields, relation.examples, 1.0f);
    add_index_field(doc.fields, relation.assumptions, 0.7f);
    return doc;
}

void weigh_words(SearchIndex& index) {
    std::unordered_map<std::string, size_t> document_frequency;
    for (const IndexDoc& doc : index.docs) {
        std::unordered_set<std::string> words;
        for (const IndexField& field : doc.fields) words.insert(field.words.begin(), field.words.end());
        for (const std::string& word : words) ++document_frequency[word];
    }
    const float documents = static_cast<float>(std::max<size_t>(index.docs.size(), 1));
    for (const auto& [word, frequency] : document_frequency) {
        index.idf.emplace(word, std::log(documents / static_cast<float>(frequency) + 1.0f));
        index.vocabulary.push_back(word);
    }
    std::sort(index.vocabulary.begin(), index.vocabulary.end());
    for (size_t k = 0; k < index.vocabulary.size(); ++k) index.word_ids.emplace(index.vocabulary[k], k);
}

void fill_word_tables(SearchIndex& index) {
    for (IndexDoc& doc : index.docs) {
        doc.word_weights.assign(index.vocabulary.size(), 0.0f);
        for (const IndexField& field : doc.fields)
            for (const std::string& word : field.words) {
                float& weight = doc.word_weights[index.word_ids.at(word)];
                weight = std::max(weight, field.weight);
            }
        for (const std::string& text : doc.texts) {
            std::vector<uint32_t>& ids = doc.text_words.emplace_back();
            for (const std::string& word : content_words(text))
                if (const std::optional<uint32_t> id = index.word_id(word)) ids.push_back(*id);
        }
    }
}

// The keywords of each procedure document as phrases of numbered words, weighed by their idf.
void fill_keyword_phrases(SearchIndex& index, const ModelPack& model) {
    const size_t first_procedure = model.relations.size();
    for (size_t p = 0; p < model.procedures.size(); ++p) {
        IndexDoc& doc = index.docs[first_procedure + p];
        for (const std::string& keyword : model.procedures[p].keywords) {
            KeywordPhrase phrase{{}, {}, 0.0f};
            for (const std::string& word : phrase_words(keyword)) {
                const auto id =
                    index.phrase_word_ids.emplace(word, static_cast<uint32_t>(index.phrase_word_ids.size()));
                phrase.words.push_back(id.first->second);
                phrase.weights.push_back(is_stop_word(word) ? 0.0f : index.idf_of(word));
                phrase.weight += phrase.weights.back();
            }
            if (!phrase.words.empty()) doc.keyword_phrases.push_back(std::move(phrase));
        }
    }
}

DocTerms name_terms(const SearchIndex& index, const std::string& name) {
    DocTerms terms{content_words(name), 0.0f};
    std::sort(terms.words.begin(), terms.words.end());
    terms.words.erase(std::unique(terms.words.begin(), terms.words.end()), terms.words.end());
    for (const std::string& word : terms.words) terms.norm += index.idf_of(word);
    return terms;
}

struct SipState {
    uint64_t v0 = 0x736f6d6570736575ULL;
    uint64_t v1 = 0x646f72616e646f6dULL;
    uint64_t v2 = 0x6c7967656e657261ULL;
    uint64_t v3 = 0x7465646279746573ULL;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }

    void absorb(uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    }
};

uint64_t little_endian_word(std::string_view bytes, size_t at, size_t count) {
    uint64_t word = 0;
    if (count == sizeof word && std::endian::native == std::endian::little)  // loaded whole, as the bytes stand
        return std::memcpy(&word, bytes.data() + at, sizeof word), word;
    for (size_t k = 0; k < count; ++k) word |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    return word;
}

}  // namespace

InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only) {
    InputSignature signature;
    for (const InputSpec& input : inputs)
        if (input.required || !required_only)
            signature.emplace_back(input.type.empty() ? "number" : input.type, input.kind);
    std::sort(signature.begin(), signature.end());
    return signature;
}

std::vector<std::string> signature_siblings(const SearchIndex& index, const ProcedureSpec& procedure) {
    InputSignature full = input_signature(procedure.inputs, false);
    full.emplace_back("*", "all");
    std::vector<std::string> keys;
    for (const InputSignature& signature : {input_signature(procedure.inputs, true), full}) {
        const auto group = index.signature_groups.find(signature);
        if (group == index.signature_groups.end()) continue;
        for (const std::string& key : group->second)
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

// Model id, version and the shape of the procedures: enough to tell models apart in the cache.
uint64_t model_fingerprint(const ModelPack& model) {
    std::string bytes;
    // About 128 bytes a procedure, so the bytes are seldom moved as they grow.
    bytes.reserve(128 * (model.procedures.size() + 1));
    const auto text = [&](std::string_view part) { bytes.append(part).push_back('\xff'); };
    // A number's bytes as they stand in memory: the fingerprint is only compared within the process.
    const auto number = [&](uint64_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    text(model.model);
    text(model.version);
    number(model.forms.size());
    for (const RelationSpec& relation : model.relations) text(relation.key);
    for (const ProcedureSpec& procedure : model.procedures) {
        text(procedure.key);
        text(procedure.name);
        number(procedure.templates.size());
        number(procedure.inputs.size());
    }
    return siphash13(bytes);
}

SearchIndex build_search_index(const ModelPack& model) {
    SearchIndex index;
    for (const RelationSpec& relation : model.relations) index.docs.push_back(relation_doc(relation));
    for (const ProcedureSpec& procedure : model.procedures) index.docs.push_back(procedure_doc(procedure));
    weigh_words(index);
    fill_word_tables(index);
    fill_keyword_phrases(index, model);

    for (const RelationSpec& relation : model.relations)
        for (const RelationSymbol& symbol : relation.symbols) index.symbols.insert(lower_case(symbol.name));
    for (const ProcedureSpec& procedure : model.procedures)
        for (const InputSpec& input : procedure.inputs) index.symbols.insert(lower_case(input.symbol));

    for (const IndexDoc& doc : index.docs) index.doc_terms.push_back(name_terms(index, name_parts(doc.name).head));
    index.phrases = read_written_phrases(model.terms);

    for (const ProcedureSpec& procedure : model.procedures) {
        index.signature_groups[input_signature(procedure.inputs, true)].push_back(procedure.key);
        InputSignature full = input_signature(procedure.inputs, false);
        full.emplace_back("*", "all");
        index.signature_groups[full].push_back(procedure.key);
    }
    for (const ProcedureSpec& procedure : model.procedures)
        index.signature_siblings.emplace(procedure.key, signature_siblings(index, procedure));
    for (size_t k = 0; k < index.docs.size(); ++k) index.doc_of_key.emplace(index.docs[k].key, k);
    return index;
}

std::optional<uint32_t> SearchIndex::word_id(const std::string& word) const {
    const auto id = word_ids.find(word);
    if (id == word_ids.end()) return std::nullopt;
    return id->second;
}

float SearchIndex::idf_of(const std::string& word) const {
    const auto weight = idf.find(word);
    return weight == idf.end() ? 0.0f : weight->second;
}

std::shared_ptr<const SearchIndex> search_index(const ModelPack& model, std::optional<uint64_t> fingerprint) {
    return cached_for_model(model, fingerprint, build_search_index);
}

uint64_t siphash13(std::string_view bytes) {
    SipState state;
    const size_t whole = bytes.size() / 8 * 8;
    for (size_t at = 0; at < whole; at += 8) state.absorb(little_endian_word(bytes, at, 8));
    state.absorb(little_endian_word(bytes, whole, bytes.size() - whole) | (static_cast<uint64_t>(bytes.size()) << 56));
    state.v2 ^= 0xff;
    for (int k = 0; k < 3; ++k) state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace ov

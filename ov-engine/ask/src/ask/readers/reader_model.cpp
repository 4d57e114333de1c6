#include "ask/readers/reader_model.h"

#include "ask/search/model_cache.h"
#include "ask/search/words.h"
#include "base/lib/fatal.h"

namespace ov {
namespace {

// The reader models built in this process.
ModelCache<ReaderModel, 64>& reader_cache() {
    static ModelCache<ReaderModel, 64> cache;
    return cache;
}

// Each quantity's dimension, from the model's kinds: the reader tells outputs apart by a unit asked for.
template <typename Spec>
void add_dimensions(const ModelPack& model, const std::vector<Spec>& specs, std::vector<QuantityWords>& quantities) {
    for (size_t k = 0; k < specs.size() && k < quantities.size(); ++k)
        if (const auto kind = model.kinds.find(specs[k].kind); kind != model.kinds.end()) quantities[k].dimension = kind->second.dim;
}

ReaderModel build_reader_model(const ModelPack& model) {
    ReaderModel reader{read_model_vocabulary(model.terms), {}, {}};
    for (const ProcedureSpec& procedure : model.procedures) {
        CapabilityWords gathered = gather_capability_words(procedure, reader.vocabulary);
        add_dimensions(model, procedure.inputs, gathered.inputs);
        add_dimensions(model, procedure.outputs, gathered.outputs);
        const CapabilityWords& words = reader.capabilities.emplace(procedure.key, std::move(gathered)).first->second;
        for (const std::vector<QuantityWords>* quantities : {&words.inputs, &words.outputs})
            for (const QuantityWords& quantity : *quantities) {
                const PhraseWords phrase = phrase_words(quantity.meaning, 0, quantity.meaning.size(), reader.vocabulary);
                for (const std::vector<std::string>* part : {&quantity.head, &phrase.tail})
                    for (const std::string& word : *part) reader.quantity_words.insert(normalize_word(word));
                reader.quantity_words.insert(quantity.whole_symbol);
            }
    }
    add_synonyms(reader.vocabulary, reader.quantity_words);
    return reader;
}

}  // namespace

const CapabilityWords& ReaderModel::words_of(const ProcedureSpec& procedure) const {
    const auto words = capabilities.find(procedure.key);
    if (words == capabilities.end()) fatal_stop("no gathered words for the capability " + procedure.key);
    return words->second;
}

std::shared_ptr<const ReaderModel> reader_model(const ModelPack& model) {
    return reader_cache().get(model, build_reader_model);
}

}  // namespace ov

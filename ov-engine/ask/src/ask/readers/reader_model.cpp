#include "ask/readers/reader_model.h"

#include <algorithm>
#include <span>

#include "ask/search/model_cache.h"
#include "ask/search/words.h"
#include "base/lib/fatal.h"
#include "base/text/join_texts.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// Each quantity's dimension, from the model's kinds: the reader tells outputs apart by a unit asked for.
template <typename Spec>
void add_dimensions(const ModelPack& model, const std::vector<Spec>& specs, std::vector<QuantityWords>& quantities) {
    for (size_t k = 0; k < specs.size() && k < quantities.size(); ++k)
        if (const auto kind = model.kinds.find(specs[k].kind); kind != model.kinds.end())
            quantities[k].dimension = kind->second.dim;
}

void add_dimension(std::vector<Dimension>& dimensions, const Dimension& dimension) {
    if (!listed(dimensions, dimension)) dimensions.push_back(dimension);
}

void add_kind_dimension(const ModelPack& model, std::vector<Dimension>& dimensions, const std::string& kind) {
    if (const auto found = model.kinds.find(kind); found != model.kinds.end())
        add_dimension(dimensions, found->second.dim);
}

void add_unit_dimension(std::vector<Dimension>& dimensions, const std::string& unit) {
    if (const auto parsed = parse_unit(unit); !unit.empty() && parsed) add_dimension(dimensions, parsed->dim);
}

// Whether `dimension` is the quantity `to` times or per one of the model's quantities (or itself):
// a quantity made with it.
bool made_with(const Dimension& dimension, const Dimension& to, std::span<const Dimension> declared) {
    const auto is_declared = [&](const std::optional<Dimension>& part) {
        return part && (is_dimensionless(*part) || listed(declared, *part));
    };
    return is_declared(dimension_div(dimension, to)) || is_declared(dimension_div(to, dimension));
}

// A value read as another quantity ("1100 kg" as a weight) may be stated in the dimension it is
// read from, and so may every quantity made with it (a feed flow per mass where one per weight is
// taken): each such dimension times from/to of each rule.
void add_read_as_dimensions(const ModelVocabulary& vocabulary, std::vector<Dimension>& dimensions) {
    const std::vector<Dimension> declared = dimensions;
    for (const ValueReadAs& rule : vocabulary.values_read_as) {
        const std::optional<Dimension> ratio =
            rule.from_unit && rule.to_unit ? dimension_div(rule.from_unit->dim, rule.to_unit->dim) : std::nullopt;
        if (!ratio) continue;
        for (const Dimension& dimension : declared)
            if (made_with(dimension, rule.to_unit->dim, declared))
                if (const std::optional<Dimension> written = dimension_mul(dimension, *ratio))
                    add_dimension(dimensions, *written);
    }
}

std::vector<Dimension> model_dimensions(const ModelPack& model, const ModelVocabulary& vocabulary) {
    std::vector<Dimension> dimensions;
    for (const ProcedureSpec& procedure : model.procedures) {
        for (const InputSpec& input : procedure.inputs) add_kind_dimension(model, dimensions, input.kind);
        for (const OutputSpec& output : procedure.outputs) {
            add_kind_dimension(model, dimensions, output.kind);
            add_unit_dimension(dimensions, output.unit);
        }
    }
    for (const RelationSpec& relation : model.relations)
        for (const RelationSymbol& symbol : relation.symbols) add_kind_dimension(model, dimensions, symbol.kind);
    add_read_as_dimensions(vocabulary, dimensions);
    // A pure number may be written with its radians: "6 /rad" of a twist-curve slope.
    for (const std::string unit : {"rad", "1/rad"}) add_unit_dimension(dimensions, unit);
    return dimensions;
}

// Each quantity word's and noun's dimensions also as its synonyms, and the dimensions a rule of the
// vocabulary reads as one of them ("weight 60 t").
void add_word_dimension_readings(ReaderModel& reader) {
    for (auto* by_word : {&reader.word_dimensions, &reader.noun_dimensions})  // "temp" asks as "temperature"
        for (const auto& [model_word, written] : reader.vocabulary.synonyms)
            if (const auto found = by_word->find(model_word); found != by_word->end())  // a copy: the map may grow
                for (const Dimension& dim : std::vector(found->second)) add_dimension((*by_word)[written], dim);
    for (const ValueReadAs& rule : reader.vocabulary.values_read_as) {
        if (!rule.from_unit || !rule.to_unit) continue;
        for (auto& [word, of_word] : reader.word_dimensions)
            if (listed(of_word, rule.to_unit->dim)) add_dimension(of_word, rule.from_unit->dim);
    }
}

// Each input's and output's words, nouns, symbols and their dimensions, looked up by word.
void index_quantities(size_t procedure, const CapabilityWords& words, ReaderModel& reader) {
    for (const bool output : {false, true}) {
        const std::vector<QuantityWords>& quantities = output ? words.outputs : words.inputs;
        for (size_t k = 0; k < quantities.size(); ++k) {
            const QuantityWords& quantity = quantities[k];
            const Dimension dimension = quantity.dimension.value_or(Dimension{});
            for (const std::string& word : quantity.words)
                reader.quantities_with_word[word].push_back({procedure, output, k});
            reader.quantity_nouns.insert(quantity.last_head);
            for (const std::string* noun : {&quantity.last_head, &quantity.noun, &quantity.whole_symbol})
                add_dimension(reader.noun_dimensions[*noun], dimension);  // "mach" of "mach number" too
            const PhraseWords phrase = phrase_words(quantity.meaning, 0, quantity.meaning.size(), reader.vocabulary);
            for (const std::vector<std::string>* part : {&quantity.head, &phrase.tail})
                for (const std::string& word : *part) {
                    reader.quantity_words.insert(normalize_word(word));
                    add_dimension(reader.word_dimensions[normalize_word(word)], dimension);
                }
            reader.quantity_words.insert(quantity.whole_symbol);
            reader.whole_symbols.insert(quantity.whole_symbol);
            reader.quantities_with_symbol[quantity.symbol].push_back({procedure, output, k});
            add_joined_names(quantity.head, reader.joined_names);
            add_dimension(reader.word_dimensions[quantity.whole_symbol], dimension);
        }
    }
}

ReaderModel build_reader_model(const ModelPack& model) {
    ReaderModel reader{read_model_vocabulary(model.terms), {}, {}, {}, {}, {}, {}, {}, {}, {}, model_word_pairs(model)};
    reader.first_procedure = reinterpret_cast<uintptr_t>(model.procedures.data());
    for (size_t p = 0; p < model.procedures.size(); ++p) {
        const ProcedureSpec& procedure = model.procedures[p];
        CapabilityWords gathered = gather_capability_words(procedure, reader.vocabulary);
        add_dimensions(model, procedure.inputs, gathered.inputs);
        add_dimensions(model, procedure.outputs, gathered.outputs);
        const CapabilityWords& words = reader.capabilities.emplace_back(procedure.key, std::move(gathered)).second;
        index_quantities(p, words, reader);
        for (size_t k = 0; k < procedure.inputs.size(); ++k)
            for (const std::string& word : choice_words(join_texts(procedure.inputs[k].choices, " ")))
                reader.vocabulary.choices[normalize_word(word)].merge(normal_word_set(words.inputs[k].meaning_words));
        reader.symbols.insert(words.symbols.begin(), words.symbols.end());
        reader.written_ratios.insert(words.ratios.begin(), words.ratios.end());
    }
    std::erase_if(reader.joined_names, [&](const auto& joined) {
        return std::ranges::any_of(reader.capabilities, [&](const auto& capability) {
            return capability.second.known.contains(joined.first);
        });
    });
    add_synonyms(reader.vocabulary, reader.quantity_words);
    add_word_dimension_readings(reader);
    reader.dimensions = model_dimensions(model, reader.vocabulary);
    return reader;
}

}  // namespace

const CapabilityWords& ReaderModel::words_of(const ProcedureSpec& procedure) const {
    const size_t k = (reinterpret_cast<uintptr_t>(&procedure) - first_procedure) / sizeof(ProcedureSpec);
    if (k < capabilities.size() && capabilities[k].first == procedure.key) return capabilities[k].second;
    const auto words = std::ranges::find(capabilities, procedure.key, &std::pair<std::string, CapabilityWords>::first);
    if (words == capabilities.end()) fatal_stop("no gathered words for the capability " + procedure.key);
    return words->second;
}

std::shared_ptr<const ReaderModel> reader_model(const ModelPack& model, std::optional<uint64_t> fingerprint) {
    return cached_for_model(model, fingerprint, build_reader_model);
}

}  // namespace ov

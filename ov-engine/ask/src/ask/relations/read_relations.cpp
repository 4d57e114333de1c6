#include "ask/relations/read_relations.h"

#include <algorithm>
#include <map>

#include "ask/readers/reader_state.h"
#include "ask/relations/relation_question.h"
#include "ask/search/words.h"
#include "base/num/float_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t MOST_CANDIDATES = 40;
constexpr float SOLE_DIMENSION_BONUS = 1.0f;
constexpr float ASSIGNMENT_MARGIN = 1.25f;

bool fits_label(const RelationSymbol& symbol, const LabelEntry& label) {
    return symbol.kind == label.kind && (label.role == "plain" || symbol.role == label.role);
}

size_t asked_words_in(const RelationQuestion& question, const std::string& desc) {
    const std::vector<std::string> words = content_words(desc);
    return std::count_if(question.asked.begin(), question.asked.end(), [&](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    });
}

// The one symbol the asked label names; among several, the one whose description holds
// more asked words than any other.
const RelationSymbol* find_target(const RelationSpec& relation, const RelationQuestion& question) {
    std::vector<std::pair<size_t, const RelationSymbol*>> matching;
    for (const RelationSymbol& symbol : relation.symbols)
        if (fits_label(symbol, *question.label)) matching.emplace_back(asked_words_in(question, symbol.desc), &symbol);
    if (matching.size() == 1) return matching.front().second;
    if (matching.empty()) return nullptr;
    std::stable_sort(matching.begin(), matching.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return matching[0].first > 0 && matching[0].first != matching[1].first ? matching[0].second : nullptr;
}

const Dimension* kind_dimension(const ModelPack& model, const std::string& kind) {
    const auto found = model.kinds.find(kind);
    return found == model.kinds.end() ? nullptr : &found->second.dim;
}

// The description's words and the words of every label naming the symbol's kind and role.
WordSet symbol_words(const ModelPack& model, const RelationSymbol& symbol) {
    WordSet words = word_set(content_words(symbol.desc));
    for (const auto& [phrase, label] : model.labels)
        if (label.kind == symbol.kind && label.role == symbol.role)
            for (std::string& word : content_words(phrase)) words.insert(std::move(word));
    return words;
}

// Each stated quantity on the input of its dimension whose words it matches best.
std::map<size_t, std::string> place_quantities(const ModelPack& model, const SearchIndex& index,
                                               const RelationQuestion& question,
                                               const std::vector<const RelationSymbol*>& inputs) {
    std::vector<const Dimension*> dims;
    std::vector<WordSet> words;
    for (const RelationSymbol* input : inputs) {
        dims.push_back(kind_dimension(model, input->kind));
        words.push_back(symbol_words(model, *input));
    }
    ScoreTable scores(question.quantities.size(), std::vector<float>(inputs.size(), 0.0f));
    for (size_t q = 0; q < question.quantities.size(); ++q) {
        const StatedQuantity& quantity = question.quantities[q];
        const auto fits = [&](const Dimension* dim) { return dim != nullptr && *dim == quantity.dim; };
        const bool sole = std::count_if(dims.begin(), dims.end(), fits) == 1;
        for (size_t k = 0; k < inputs.size(); ++k)
            if (fits(dims[k]))
                scores[q][k] =
                    context_match_score(quantity.context, words[k], index.idf) + (sole ? SOLE_DIMENSION_BONUS : 0.0f);
    }
    std::map<size_t, std::string> placed;
    for (const auto& [q, k] : assign_values(scores, ASSIGNMENT_MARGIN).pairs)
        placed.emplace(k, question.quantities[q].text);
    return placed;
}

void place_implied_values(const RelationTerms& terms, const RelationQuestion& question,
                          const std::vector<const RelationSymbol*>& inputs, std::map<size_t, std::string>& placed) {
    for (const ImpliedValue& implied : terms.implied) {
        if (!phrase_occurs(implied.phrase, question.pieces)) continue;
        for (size_t k = 0; k < inputs.size(); ++k) {
            if (inputs[k]->kind != implied.kind || inputs[k]->role != implied.role || placed.contains(k)) continue;
            const std::string number = float_repr(implied.value);
            placed.emplace(k, implied.unit.empty() ? number : number + " " + implied.unit);
            break;
        }
    }
}

bool is_needed(const RelationSymbol& input, const RelationQuestion& question) {
    if (!input.default_value) return true;
    const std::vector<std::string>& unless = input.default_value->unless;
    return std::any_of(unless.begin(), unless.end(),
                       [&](const std::string& tag) { return question.situation.contains(tag); });
}

// The first asked word that says nothing of the target: the question asks for more than
// the relation gives.
std::optional<Doubt> asked_beyond_target(const RelationSymbol& target, const RelationQuestion& question) {
    WordSet described = word_set(content_words(target.desc));
    for (const std::string& text : {target.kind, target.role})
        for (const std::string& part : symbol_pieces(text)) described.insert(normalize_word(part));
    for (const std::string& word : question.asked_rest)
        if (!described.contains(word) && !is_dataset_noun(word))
            return Doubt{DoubtKind::AskedBeyondTarget, {word, target.desc}};
    return std::nullopt;
}

std::string spaced_tag(std::string tag) {
    std::replace(tag.begin(), tag.end(), '_', ' ');
    return tag;
}

std::optional<Reading> read_relation(const ModelPack& model, const SearchIndex& index, const RelationTerms& terms,
                                     const RelationQuestion& question, const RelationSpec& relation) {
    const RelationSymbol* target = find_target(relation, question);
    if (target == nullptr) return std::nullopt;
    if (std::any_of(relation.excludes.begin(), relation.excludes.end(),
                    [&](const std::string& tag) { return question.situation.contains(tag); }))
        return std::nullopt;

    Reading reading;
    reading.capability = relation.key;
    reading.target = target->name;
    for (const std::string& tag : relation.requirements)
        if (!question.situation.contains(tag))
            reading.doubts.push_back({DoubtKind::UnstatedSituation, {spaced_tag(tag)}});
    reading.doubts.insert(reading.doubts.end(), question.notes.begin(), question.notes.end());

    std::vector<const RelationSymbol*> inputs;
    for (const RelationSymbol& symbol : relation.symbols)
        if (&symbol != target) inputs.push_back(&symbol);
    std::map<size_t, std::string> placed = place_quantities(model, index, question, inputs);
    place_implied_values(terms, question, inputs, placed);
    for (size_t k = 0; k < inputs.size(); ++k) {
        if (const auto value = placed.find(k); value != placed.end()) {
            reading.inputs.emplace_back(inputs[k]->name, InputValue(value->second));
        } else if (is_needed(*inputs[k], question)) {
            reading.needs.push_back(inputs[k]->name);
        }
    }
    if (std::optional<Doubt> doubt = asked_beyond_target(*target, question))
        reading.doubts.push_back(std::move(*doubt));
    return reading;
}

}  // namespace

RelationReadings read_relations(const ModelPack& model, const SearchIndex& index, std::span<const Token> tokens,
                                const std::vector<Candidate>& candidates) {
    const RelationTerms terms = read_relation_terms(model.terms);
    RelationQuestion question = read_relation_question(model, terms, tokens);
    RelationReadings result;
    if (question.label) {
        for (size_t c = 0; c < std::min(candidates.size(), MOST_CANDIDATES); ++c) {
            const RelationSpec* relation = find_relation(model.relations, index.docs[candidates[c].doc].key);
            if (relation == nullptr) continue;
            std::optional<Reading> reading = read_relation(model, index, terms, question, *relation);
            if (!reading) continue;
            reading->score = candidates[c].total;
            result.readings.push_back(std::move(*reading));
        }
    } else {
        question.notes.push_back({DoubtKind::AskedNotNamed});
    }
    result.notes = std::move(question.notes);
    return result;
}

}  // namespace ov

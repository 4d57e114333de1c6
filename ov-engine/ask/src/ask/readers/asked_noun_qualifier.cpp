/*
 * Adds a doubt to a reading when the question asks for one kind of a quantity and the reading's
 * target output is another kind of the same noun. The check runs from cheap exits to word
 * comparison: the target must carry a kind qualifier, the asked noun must match its noun, and none
 * of its qualifiers may be said. Only then is the asked phrase searched for a kind foreign to the
 * whole capability. The target itself is left unchanged.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "ask/readers/reader_state.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Whether any word of the capability, its name's or a quantity's, is one of the forms.
bool capability_holds(const CapabilityWords& words, const WordSet& forms) {
    if (holds_any(words.described, forms)) return true;
    const auto holds = [&](const QuantityWords& quantity) { return holds_any(quantity.named_with_synonyms, forms); };
    // A kind named by an input alone also counts as known, so it raises no doubt.
    return std::any_of(words.inputs.begin(), words.inputs.end(), holds) ||
           std::any_of(words.outputs.begin(), words.outputs.end(), holds);
}

// A word before the asked noun that names a kind of it the capability never names.
std::optional<std::string> other_kind(const ReaderState& state) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    // Stops before the last word: "glorp zorp" tests only "glorp". Writing k + 1 also keeps an
    // empty head from wrapping the unsigned size.
    for (size_t k = 0; k + 1 < head.size(); ++k) {
        const std::string word = content_form(head[k]);
        if (word.empty() || !vocabulary.kind_qualifiers.contains(word)) continue;
        if (!capability_holds(state.words, forms_in_full(vocabulary, word))) return word;
    }
    return std::nullopt;
}

}  // namespace

void check_asked_noun_qualifier(ReaderState& state) {
    const OutputSpec* target = state.reading.target ? declared_output(state.procedure, *state.reading.target) : nullptr;
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    if (target == nullptr || state.question.asked_ratio || head.size() < 2) return;
    QualifiedNoun named = qualified_noun(state.words.of(*target));
    const std::unordered_set<std::string>& kinds = state.reader.vocabulary.kind_qualifiers;
    // Qualifiers that mark no kind are dropped, since their absence from the question tells
    // nothing about which kind was meant.
    std::erase_if(named.qualifiers, [&](const std::string& word) { return !kinds.contains(word); });
    if (named.qualifiers.empty()) return;
    // The asked noun is its last content word ("zorp" of "blip zorp number").
    std::string asked_noun;
    for (auto word = head.rbegin(); word != head.rend() && asked_noun.empty(); ++word) asked_noun = content_form(*word);
    if (asked_noun.empty() || !forms_in_full(state.reader.vocabulary, asked_noun).contains(named.noun)) return;
    const WordSet& asked = asked_qualifiers(state).clause;
    const bool qualifier_said = std::any_of(named.qualifiers.begin(), named.qualifiers.end(),
                                            [&](const std::string& word) { return asked.contains(word); });
    if (qualifier_said) return;
    if (const std::optional<std::string> word = other_kind(state))
        state.reading.doubts.push_back({DoubtKind::AskedOtherKind, {*word, target->meaning}});
}

}  // namespace ov

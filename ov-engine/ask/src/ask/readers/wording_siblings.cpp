// A sibling capability the question's words name instead: "evening walk" asked of the "morning walk".
#include "ask/readers/wording_checks.h"

#include <algorithm>
#include <iterator>

#include "ask/search/words.h"
#include "ask/words/unit_variants.h"
#include "engine/solve/find_procedure.h"

namespace ov {

void WordingChecks::sibling_check() {
    constexpr size_t MOST_SIBLINGS = 64;
    // The index holds them for the model's procedures; another's are gathered here.
    const auto held = state_.index.signature_siblings.find(procedure_.key);
    const std::vector<std::string> siblings =
        held == state_.index.signature_siblings.end() ? signature_siblings(state_.index, procedure_) : held->second;
    if (siblings.size() < 2) return;
    const WordSet& own = words_.distinctive_name;
    size_t examined = 0;
    for (const std::string& key : siblings) {
        if (key == procedure_.key) continue;
        if (examined++ == MOST_SIBLINGS) return;
        const ProcedureSpec* sibling = find_procedure(state_.model.procedures, key);
        if (sibling == nullptr || own.empty()) continue;
        // A sibling that answers only where its defining qualifier is said is no rival where it is not.
        if (unsaid_defining_qualifier(state_.reader.vocabulary, state_.reader.words_of(*sibling), state_.tokens))
            continue;
        const WordSet& theirs = state_.reader.words_of(*sibling).distinctive_name;
        // The words of this name the sibling's lacks tell the two apart: none, or one the
        // question says, leaves nothing unsaid. The first of them in order is named.
        std::vector<std::string> apart;
        std::ranges::copy_if(own, std::back_inserter(apart), [&](const std::string& w) { return !theirs.contains(w); });
        if (apart.empty() || holds_any(question_, apart)) continue;
        if (says_word_of(theirs, own) || (takes_values_read(state_, *sibling) && sibling_gives_asked(*sibling)))
            return state_.doubt(DoubtKind::UnsaidSibling, {std::ranges::min(apart), sibling->name});
    }
}

// Whether the sibling gives what the question asks for; one that cannot answer it needs no word to be told apart.
bool WordingChecks::sibling_gives_asked(const ProcedureSpec& sibling) const {
    // A written ratio ("A/A*") asks as words do.
    if (!state_.reading.target || (state_.question.intent_phrase.empty() && !state_.question.asked_ratio)) return true;
    const CapabilityWords& theirs = state_.reader.words_of(sibling);
    const std::optional<std::string> symbol = asked_output_of(sibling, theirs, state_.question).symbol;
    if (!symbol) return false;
    // Every asked word, "sound" of "speed of sound" too, must be a word of the sibling's output.
    const OutputSpec* output = declared_output(sibling, *symbol);
    if (output == nullptr) return true;
    if (unsaid_modifier(theirs.of(*output), question_)) return false;
    // The words of the asked output and of its repeats in other units ("period in minutes").
    WordSet words;
    for (const OutputSpec& other : sibling.outputs)
        if (quantity_symbol(state_.reader.vocabulary, sibling, other.symbol) ==
            quantity_symbol(state_.reader.vocabulary, sibling, output->symbol))
            words.insert(theirs.of(other).words.begin(), theirs.of(other).words.end());
    // A tail word may name the sibling itself ("the period of a circular loop").
    for (const auto* part : {&asked_phrase_.head, &asked_phrase_.tail})
        for (const std::string& word : *part) {
            const std::string normal = normalize_word(word);
            const bool names_sibling = part == &asked_phrase_.tail && listed(theirs.name, normal);
            if (!is_generic_word(normal) && !words.contains(normal) && !names_sibling) return false;
        }
    return true;
}

// Whether the question says the word that sets a sibling's name apart from this one's, when the two names are one thing
// of two kinds, sharing more words than tell them apart ("Morning garden walk" beside "Evening garden walk"): a
// question naming the other kind is not this one's, whatever values this one could place.
bool WordingChecks::says_word_of(const WordSet& theirs, const WordSet& own) const {
    const size_t shared = count_held(own, theirs);
    if (shared == 0 || shared < own.size() - shared || shared < theirs.size() - shared) return false;
    // A word of this capability's inputs or outputs ("pressure ratio") says what is given or asked, not the kind.
    return std::ranges::any_of(theirs, [&](const std::string& w) {
        return !own.contains(w) && question_.contains(w) && !words_.names_quantity(w);
    });
}

}  // namespace ov

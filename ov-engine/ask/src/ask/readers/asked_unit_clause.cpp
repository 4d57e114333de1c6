#include <algorithm>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The capability, other than the one read, with an output of `dimension` whose name's noun is
// one of the forms ("loss" of a "zib loss"); none when there is none. A word that only
// qualifies another output's noun ("turn" of a turn rate) names none.
const ProcedureSpec* other_naming(const ReaderState& state, const WordSet& forms, const Dimension& dimension) {
    for (const ProcedureSpec& procedure : state.model.procedures) {
        if (procedure.key == state.procedure.key) continue;
        const CapabilityWords& words = state.reader.words_of(procedure);
        for (const QuantityWords& output : words.outputs)
            if (output.dimension == dimension && !output.last_head.empty() &&
                holds_any(forms_in_full(state.reader.vocabulary, output.last_head), forms))
                return &procedure;
    }
    return nullptr;
}

// The words of the clause right after the asked unit, up to the first mark or number.
std::vector<std::string> clause_words(std::span<const Token> tokens, size_t from, size_t end) {
    size_t stop = from;
    while (stop < end && tokens[stop].kind == TokenKind::Word) ++stop;
    return content_words(tokens.subspan(from, stop - from));
}

}  // namespace

void check_clause_after_asked_unit(ReaderState& state) {
    const auto [unit_from, unit_end] = state.question.unit_alone;
    const size_t end = state.question.asked_range.second;
    const std::optional<std::string>& target = state.reading.target;
    if (unit_end == 0 || unit_end >= end || !target) return;
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const OutputSpec* output = declared_output(state.procedure, quantity_symbol(vocabulary, state.procedure, *target));
    if (output == nullptr || !state.words.of(*output).dimension) return;
    const Dimension& dimension = *state.words.of(*output).dimension;
    for (const std::string& word : clause_words(state.tokens, unit_end, end)) {
        if (is_generic_word(word) || is_phrase_stop_word(word) || state.implying_words.contains(word) ||
            vocabulary.scene_words.contains(word))
            continue;
        const WordSet forms = forms_in_full(vocabulary, word);
        if (holds_any(state.words.all, forms)) continue;
        if (const ProcedureSpec* other = other_naming(state, forms, dimension)) {
            state.reading.doubts.push_back({DoubtKind::FitsAnotherResult, {word, other->name}});
            return;
        }
    }
}

}  // namespace ov

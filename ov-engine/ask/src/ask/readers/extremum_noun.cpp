#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_NOUN = 3;

// The words of the tokens as written, a hyphenated word whole ("zib-to-zorp") unless it begins
// with an extreme ("best-zorp": "best", "zorp").
std::vector<std::string> written_words(const ModelVocabulary& vocabulary, std::span<const Token> tokens) {
    std::vector<std::string> words;
    for (const Token& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        const std::string word = plain_word(token);
        const size_t hyphen = word.find('-');
        if (hyphen != std::string::npos && is_extremum_word(vocabulary, word.substr(0, hyphen))) {
            words.push_back(word.substr(0, hyphen));
            words.push_back(word.substr(hyphen + 1));
        } else {
            words.push_back(word);
        }
    }
    return words;
}

// Whether the quantity's name holds a word of an extreme (the model lists them in normal form).
bool names_extreme(const ModelVocabulary& vocabulary, const QuantityWords& quantity) {
    return std::any_of(vocabulary.extremum_words.begin(), vocabulary.extremum_words.end(),
                       [&](const std::string& word) { return quantity.words.contains(word); });
}

// The first content word after the word at `k`, in normal form; empty at a stop word or the end.
std::string noun_after(const std::vector<std::string>& words, size_t k) {
    for (size_t next = k + 1; next < words.size(); ++next) {
        std::string normal = normalize_word(words[next]);
        if (is_stop_word(normal)) return {};
        if (!is_generic_word(normal) && normal.size() >= SHORTEST_NOUN) return normal;
    }
    return {};
}

}  // namespace

void check_extremum_noun(ReaderState& state) {
    const OutputSpec* target = state.reading.target ? declared_output(state.procedure, *state.reading.target) : nullptr;
    if (target == nullptr) return;
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const QuantityWords& target_words = state.words.of(*target);
    if (names_extreme(vocabulary, target_words)) return;
    const bool tells_extremes =
        std::any_of(state.words.outputs.begin(), state.words.outputs.end(),
                    [&](const QuantityWords& output) { return names_extreme(vocabulary, output); });
    if (!tells_extremes) return;
    const size_t from = std::min(state.question.asked_range.first, state.tokens.size());
    size_t end = from;
    while (end < state.tokens.size() && state.tokens[end].kind != TokenKind::Number) ++end;
    const std::vector<std::string> asked = written_words(vocabulary, state.tokens.subspan(from, end - from));
    WordSet head;
    for (const std::string& word : target_words.head) head.insert(normalize_word(word));
    for (size_t k = 0; k < asked.size(); ++k) {
        if (!is_extremum_word(vocabulary, asked[k])) continue;
        const std::string noun = noun_after(asked, k);
        if (noun.empty() || !holds_any(head, forms_in_full(vocabulary, noun))) continue;
        state.reading.doubts.push_back({DoubtKind::ExtremeOfAnother, {asked[k]}});
        return;
    }
}

}  // namespace ov

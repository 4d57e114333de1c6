/*
 * Finds the extremum words in a question and judges which quantities they speak for. said_extremes
 * runs first over the tokens and records each such word with what follows it; extreme_tells and
 * extreme_of_head then take that list and compare it with one quantity at a time. The comparisons
 * are between sets of normal-form words, so hyphenated words are split into pieces on both the
 * question's side and the quantity's.
 */
#include "ask/words/question_words.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/written_notation.h"

namespace ov {
namespace {

// The head words of a quantity, their hyphen pieces too, in normal form.
WordSet head_pieces(const QuantityWords& quantity) {
    WordSet pieces;
    for (const std::string& word : quantity.head) {
        pieces.insert(normalize_word(word));
        for (std::string& piece : normal_pieces(word)) pieces.insert(std::move(piece));
    }
    return pieces;
}

// The ratio is looked up from the token after `at` and must start exactly at `at`, so one that
// began earlier does not count.
bool starts_ratio(std::span<const Token> tokens, size_t at) {
    if (at + 1 >= tokens.size()) return false;
    const std::optional<WrittenRatio> ratio = written_ratio(tokens, at + 1);
    return ratio && ratio->start == at;
}

}  // namespace

std::vector<SaidExtreme> said_extremes(const ModelVocabulary& vocabulary, std::span<const Token> tokens) {
    // Every way the question may write an extremum word, gathered once.
    WordSet written;
    for (const std::string& word : vocabulary.extremum_words) {
        written.insert(word);
        add_written_forms(vocabulary, word, written);
    }
    std::vector<SaidExtreme> said;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word) continue;
        const std::vector<std::string> pieces = normal_pieces(plain_word(tokens[k]));
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (!written.contains(pieces[p])) continue;
            SaidExtreme extreme{forms_in_full(vocabulary, pieces[p]), {}, false};
            // The rest of a hyphenated word comes before the next token: "best-zib zorp" gives
            // "zib" as `next`, not "zorp".
            if (p + 1 < pieces.size()) {
                extreme.next = pieces[p + 1];
            } else if (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word) {
                extreme.before_ratio = starts_ratio(tokens, k + 1);
                if (!extreme.before_ratio) extreme.next = normal_pieces(plain_word(tokens[k + 1])).front();
            }
            said.push_back(std::move(extreme));
        }
    }
    return said;
}

bool extreme_tells(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said, const std::string& word,
                   const QuantityWords& quantity) {
    // A word that is no form of an extremum word said tells as any word does.
    const auto says = [&](const SaidExtreme& extreme) { return extreme.forms.contains(word); };
    if (std::none_of(said.begin(), said.end(), says)) return true;
    const WordSet head = head_pieces(quantity);
    return std::any_of(said.begin(), said.end(), [&](const SaidExtreme& extreme) {
        if (!says(extreme)) return false;
        if (holds_any(head, extreme.forms)) return true;
        // For "zorp at the best zib" with head "zorp", the question "best zorp" fails here because
        // `next` is in the head, while "best-zib zorp" passes because "zib" is among the
        // quantity's words outside it.
        return !extreme.next.empty() && !head.contains(extreme.next) &&
               holds_any(quantity.words, forms_in_full(vocabulary, extreme.next));
    });
}

bool extreme_of_head(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said,
                     const QuantityWords& quantity) {
    const WordSet head = head_pieces(quantity);
    if (!holds_any(head, vocabulary.extremum_words)) return false;
    // A ratio leaves `next` empty, so `before_ratio` is enough by itself once the head is known to
    // hold an extremum word.
    return std::any_of(said.begin(), said.end(),
                       [&](const SaidExtreme& extreme) { return extreme.before_ratio || head.contains(extreme.next); });
}

}  // namespace ov

#include "ask/words/asked_around_head.h"

#include <algorithm>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_HEAD = 3;

// The asked words before the head noun and the words after its "of", up to the next phrase stop word or mark,
// normalised, generic words left out: "is the normal part of the upstream glim speed for ..." gives normal before it
// and upstream, glim, speed after. Empty when the phrase does not reach the noun.
struct WordsAround {
    std::vector<std::string> before;
    std::vector<std::string> after_of;
};

// The content words from `k`, up to a mark or a phrase stop word, pushed to `words`; true when
// `head` is among them (the words after it are left), with `k` at the head.
bool read_up_to(const QuestionWords& question, size_t& k, size_t end, const std::string& head,
                std::vector<std::string>& words) {
    for (; k < end; ++k) {
        const Token& token = question.tokens[k];
        if (token.kind != TokenKind::Word) return false;
        const std::string plain = plain_word(token);
        if (is_phrase_stop_word(plain)) return false;
        for (std::string& word : normal_pieces(plain)) {
            if (word == head) return true;
            if (!is_generic_word(word)) words.push_back(std::move(word));
        }
    }
    return false;
}

WordsAround words_around(const QuestionWords& question, const std::string& head) {
    const size_t end = std::min(question.asked_range.second, question.tokens.size());
    size_t k = question.asked_range.first;
    while (k < end && question.tokens[k].kind == TokenKind::Word && !is_content_word(question.tokens[k])) ++k;
    WordsAround around;
    if (!read_up_to(question, k, end, head, around.before)) return {};
    if (k + 1 < end && question.tokens[k + 1].lower == "of") {
        k += 2;
        while (k < end && question.tokens[k].kind == TokenKind::Word && is_stop_word(plain_word(question.tokens[k])))
            ++k;
        read_up_to(question, k, end, head, around.after_of);
    }
    return around;
}

}  // namespace

std::optional<AskedAroundHead> output_around_unnamed_head(const ProcedureSpec& procedure,
                                                          const CapabilityWords& capability,
                                                          const QuestionWords& question,
                                                          const WordSet& quantity_words) {
    const std::vector<std::string>& asked = question.asked_words;
    if (asked.size() < 2 || question.asked_ratio || question.unit_alone.second > 0) return std::nullopt;
    const std::string& head = asked.back();
    // "the zib drop" asks for a change of the zib, which no output of the zib is.
    if (character_count(head) < SHORTEST_HEAD || is_change_verb(head) ||
        holds_any(quantity_words, question.asked_head_forms))
        return std::nullopt;
    const WordsAround around = words_around(question, head);
    if (around.before.empty() && around.after_of.empty()) return std::nullopt;
    const ModelVocabulary& vocabulary = *question.vocabulary;
    const std::vector<const OutputSpec*> best = scoring_most(every_output(procedure), 1, [&](const OutputSpec& output) {
        // An output repeated in other units counts once; the asked unit picks the repeat below.
        if (quantity_symbol(vocabulary, procedure, output.symbol) != output.symbol) return size_t{0};
        const QuantityWords& words = capability.of(output);
        const auto holds = [&](const std::string& word) {
            return holds_any(words.words_and_symbol, forms_in_full(vocabulary, word));
        };
        if (!std::ranges::all_of(around.before, holds)) return size_t{0};
        // A single word before the noun may be the modifier of another quantity's noun ("kinetic power" of a kinetic
        // energy): the output's own noun is then said too, or the words after "of" name it.
        const auto says_noun = [&](const std::vector<std::string>& said) { return listed(said, words.last_head); };
        const bool named_after_of = !around.after_of.empty() && std::ranges::all_of(around.after_of, holds);
        if (around.before.size() < 2 && !says_noun(around.before) && !says_noun(around.after_of) && !named_after_of)
            return size_t{0};
        return around.before.size() + static_cast<size_t>(std::ranges::count_if(around.after_of, holds));
    });
    if (best.size() != 1) return std::nullopt;
    return AskedAroundHead{in_asked_unit(vocabulary, procedure, best.front()->symbol, question), head};
}

}  // namespace ov

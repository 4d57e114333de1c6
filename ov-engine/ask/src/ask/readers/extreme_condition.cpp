#include "ask/readers/reader_state.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_NOUN = 3;

using TokenIt = std::vector<Token>::const_iterator;

// An extreme a meaning names: its word and the content words it qualifies, up to the next mark.
struct Extreme {
    std::string word;
    std::vector<std::string> qualified;
};

std::optional<Extreme> extreme_from(const ModelVocabulary& vocabulary, TokenIt from, TokenIt end) {
    const auto at = std::find_if(from, end, [&](const Token& token) {
        return token.kind == TokenKind::Word && is_extremum_word(vocabulary, normal_word(token));
    });
    if (at == end) return std::nullopt;
    Extreme extreme{normal_word(*at), {}};
    for (auto token = at + 1; token != end && token->kind == TokenKind::Word; ++token)
        if (std::string word = content_form(plain_word(*token)); !word.empty())
            extreme.qualified.push_back(std::move(word));
    return extreme;
}

// The one content word of a condition ("at that pace in zibs": "pace"), else empty.
std::string condition_noun(TokenIt from, TokenIt end) {
    std::vector<std::string> words;
    for (auto token = from; token != end && token->kind == TokenKind::Word; ++token) {
        std::string word = normal_word(*token);
        if (is_stop_word(word) || is_phrase_stop_word(word)) {
            if (words.empty()) continue;
            break;
        }
        words.push_back(std::move(word));
    }
    return words.size() == 1 ? words.front() : std::string{};
}

// The extreme the target holds at: for a condition "at that pace", the one of the sibling output whose noun is "pace"
// (`at_condition`), else the one its own meaning names ("zib ratio for the best glim").
std::optional<Extreme> extreme_of_target(const ReaderState& state, const OutputSpec& target, bool& at_condition) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const std::vector<Token>& meaning = state.words.of(target).meaning;
    const auto at = std::ranges::find_if(
        meaning, [](const Token& token) { return token.kind == TokenKind::Word && token.lower == "at"; });
    const std::string noun = at == meaning.end() ? std::string{} : condition_noun(at + 1, meaning.end());
    for (const OutputSpec& output : state.procedure.outputs) {
        const QuantityWords& sibling = state.words.of(output);
        if (noun.empty() || output.symbol == target.symbol || sibling.last_head != noun) continue;
        at_condition = true;
        if (!sibling.names_extreme) return std::nullopt;
        return extreme_from(vocabulary, sibling.meaning.begin(), sibling.meaning.end());
    }
    at_condition = false;
    if (!state.words.of(target).names_extreme) return std::nullopt;
    return extreme_from(vocabulary, meaning.begin(), meaning.end());
}

// The content words a word of an extreme at `k` in the question qualifies, up to a mark or a stop word, at most three
// ("best zorp rate"); a hyphenated word in pieces ("best-zorp"). Empty when the word at `k` is no extreme.
std::vector<std::string> qualified_after(const ReaderState& state, size_t k) {
    constexpr size_t MOST_WORDS = 3;
    const Token& token = state.tokens[k];
    if (token.kind != TokenKind::Word || !is_extremum_word(state.reader.vocabulary, normal_word(token))) return {};
    std::vector<std::string> words;
    for (size_t next = k + 1; next < state.tokens.size() && state.tokens[next].kind == TokenKind::Word; ++next) {
        const std::string word = plain_word(state.tokens[next]);
        if (is_stop_word(word) || is_phrase_stop_word(word) || words.size() >= MOST_WORDS) break;
        for (std::string& piece : hyphen_pieces(word, content_form)) words.push_back(std::move(piece));
    }
    return words;
}

// The first word of an extreme the question names ("best blurp") of quantities of the model that
// no word of the capability nor of the target's extreme holds.
std::optional<std::string> extreme_of_another(const ReaderState& state,
                                              const std::function<bool(const std::string&)>& known) {
    std::optional<std::string> another;
    for (size_t k = 0; k < state.tokens.size(); ++k) {
        const std::vector<std::string> words = qualified_after(state, k);
        // The question says the target's own extreme too ("for the least zorp (best blurp)").
        if (std::ranges::any_of(words, known)) return std::nullopt;
        if (!another && holds_any(state.reader.quantity_words, words)) another = state.tokens[k].text;
    }
    return another;
}

// Whether the question says the point the target holds at in the capability's own words: an extreme of another of its
// quantities ("at the maximum zorp angle"), or a keyword of one word after "at" ("at Vq").
bool says_capability_point(const ReaderState& state, const OutputSpec& target, const WordSet& own) {
    WordSet capability = normal_word_set(state.words.name);
    for (const OutputSpec& output : state.procedure.outputs)
        if (output.symbol != target.symbol)
            capability.insert(state.words.of(output).words.begin(), state.words.of(output).words.end());
    const auto of_capability = [&](const std::string& w) { return !own.contains(w) && capability.contains(w); };
    for (size_t k = 0; k < state.tokens.size(); ++k)
        if (std::ranges::any_of(qualified_after(state, k), of_capability)) return true;
    return std::ranges::adjacent_find(state.tokens, [&](const Token& at, const Token& word) {
               return at.lower == "at" && word.kind == TokenKind::Word &&
                      std::ranges::any_of(state.procedure.keywords, [&](const std::string& keyword) {
                          return lower_case(keyword) == word.lower;
                      });
           }) != state.tokens.end();
}

// Whether the question says the extreme the target holds at: a word it qualifies that the target's own meaning lacks,
// the word of the extreme when it qualifies no other, or the point in the capability's own words.
bool says_extreme(const ReaderState& state, const OutputSpec& target, const Extreme& extreme, const WordSet& own) {
    std::vector<std::string> telling;
    for (const std::string& word : extreme.qualified)
        if (!own.contains(word)) telling.push_back(word);
    if (telling.empty()) telling.push_back(extreme.word);
    return std::ranges::any_of(telling,
                               [&](const std::string& word) {
                                   return says_word_or_stem(state.question.words, state.reader.vocabulary, word);
                               }) ||
           says_capability_point(state, target, own);
}

// The first word of an extreme the question names ("best blurp") whose noun is the head of another
// output of the capability, one its meaning names at no extreme, and no word of the target's
// extreme: the capability gives that quantity only where the target's extreme holds ("blurp at
// that pace"), and the question asks for the extreme of the quantity itself.
std::optional<std::string> extreme_of_plain_sibling(const ReaderState& state, const OutputSpec& target,
                                                    const Extreme& extreme, const WordSet& own) {
    // Most questions say no extremum word: they are not read word by word.
    if (!holds_any(state.question.words, state.reader.vocabulary.extremum_words)) return std::nullopt;
    // An extreme a "not" sets aside ("(not the best blurp)") asks for nothing.
    const auto set_aside = [&](size_t k) {
        return (k >= 1 && state.tokens[k - 1].lower == "not") || (k >= 2 && state.tokens[k - 2].lower == "not");
    };
    for (size_t k = 0; k < state.tokens.size(); ++k) {
        const std::vector<std::string> words = qualified_after(state, k);
        if (words.empty() || set_aside(k) || own.contains(words.back()) || listed(extreme.qualified, words.back()))
            continue;
        for (const OutputSpec& output : state.procedure.outputs) {
            const QuantityWords& sibling = state.words.of(output);
            if (output.symbol != target.symbol && sibling.last_head == words.back() && !sibling.names_extreme)
                return state.tokens[k].text;
        }
    }
    return std::nullopt;
}

// The words of the tokens as written, a hyphenated word whole ("zib-to-zorp") unless it begins
// with an extreme ("best-zorp": "best", "zorp").
std::vector<std::string> written_words(const ModelVocabulary& vocabulary, std::span<const Token> tokens) {
    std::vector<std::string> words;
    for (const Token& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        const std::string word = plain_word(token);
        const size_t hyphen = word.find('-');
        const bool split = hyphen != std::string::npos && is_extremum_word(vocabulary, word.substr(0, hyphen));
        words.push_back(split ? word.substr(0, hyphen) : word);
        if (split) words.push_back(word.substr(hyphen + 1));
    }
    return words;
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

void check_extreme_condition(ReaderState& state, const OutputSpec& target) {
    bool at_condition = false;
    const std::optional<Extreme> extreme = extreme_of_target(state, target, at_condition);
    if (!extreme) return;
    // The words the asked output says itself ("zib rate at that pace") tell no extreme.
    const WordSet own = normal_word_set(state.words.of(target).meaning_words);
    if (at_condition && !says_extreme(state, target, *extreme, own))
        return state.doubt(DoubtKind::UnsaidModifier, {extreme->word});
    if (const std::optional<std::string> word = extreme_of_plain_sibling(state, target, *extreme, own))
        return state.doubt(DoubtKind::ExtremeOfAnother, {*word});
    const auto known = [&](const std::string& word) {
        return own.contains(word) || state.words.all.contains(word) || listed(extreme->qualified, word);
    };
    if (const std::optional<std::string> word = extreme_of_another(state, known))
        state.doubt(DoubtKind::ExtremeOfAnother, {*word});
}

void check_extremum_noun(ReaderState& state, const OutputSpec& target) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const QuantityWords& target_words = state.words.of(target);
    if (target_words.names_extreme || std::ranges::none_of(state.words.outputs, &QuantityWords::names_extreme)) return;
    const size_t from = std::min(state.question.asked_range.first, state.tokens.size());
    size_t end = from;
    while (end < state.tokens.size() && state.tokens[end].kind != TokenKind::Number) ++end;
    const std::vector<std::string> asked = written_words(vocabulary, state.tokens.subspan(from, end - from));
    const WordSet head = normal_word_set(target_words.head);
    for (size_t k = 0; k < asked.size(); ++k) {
        if (!is_extremum_word(vocabulary, asked[k])) continue;
        const std::string noun = noun_after(asked, k);
        if (!noun.empty() && holds_any(head, forms_in_full(vocabulary, noun)))
            return state.doubt(DoubtKind::ExtremeOfAnother, {asked[k]});
    }
}

bool extremum_tells_nothing(const ReaderState& state, const std::string& modifier, const std::string& noun) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const WordSet forms = forms_in_full(vocabulary, modifier);
    if (!holds_any(vocabulary.extremum_words, forms)) return false;
    return std::ranges::none_of(held_at(state.reader.quantities_with_word, noun), [&](const QuantityPlace& place) {
        return holds_any(state.quantity_at(place).words, forms);
    });
}

size_t past_extremum_word(const ReaderState& state, size_t at) {
    if (at + 1 >= state.tokens.size() || state.tokens[at].kind != TokenKind::Word) return at;
    return is_extremum_word(state.reader.vocabulary, state.tokens[at].lower) ? at + 1 : at;
}

}  // namespace ov

// The output asked by a written ratio: "T0/T", "(L/D)max", "inlet-to-outlet pressure ratio".
#include "ask/words/asked_output.h"

#include <algorithm>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"

namespace ov {
namespace {

// The ratio an output is: the ratios its meaning writes, and its symbol read as one
// ("T0_T" as t0/t, "A_Astar" as a/a*).
std::vector<std::string> output_ratios(const OutputSpec& output, const QuantityWords& words,
                                       const ModelVocabulary& vocabulary) {
    std::vector<std::string> ratios;
    for (size_t k = 1; k < words.meaning.size(); ++k)
        if (std::optional<WrittenRatio> ratio = written_ratio(words.meaning, k))
            ratios.push_back(std::move(ratio->text));
    for (const auto& [meaning_word, ratio] : vocabulary.ratio_names)
        if (words.meaning_word_set.contains(meaning_word)) ratios.push_back(ratio);
    const std::vector<std::string> pieces = symbol_pieces(output.symbol);
    if (pieces.size() == 2) {
        std::string below = pieces[1];
        if (below.size() > 4 && below.ends_with("star")) below.replace(below.size() - 4, 4, "*");
        ratios.push_back(pieces[0] + "/" + below);
    }
    return ratios;
}

// The content words after the asked ratio up to the first value or the end of the asked phrase.
std::vector<std::string> words_after_ratio(const QuestionWords& question, const std::string& ratio) {
    const std::span<const Token> tokens = question.tokens;
    const auto [from, end] = question.asked_range;
    std::vector<std::string> words;
    for (size_t k = from + 1; k < end; ++k) {
        const std::optional<WrittenRatio> written = written_ratio(tokens, k);
        if (!written || written->text != ratio) continue;
        for (size_t j = written->end; j < end && tokens[j].kind != TokenKind::Number; ++j) {
            if (tokens[j].kind != TokenKind::Word) continue;
            // A word that labels a value ("CD0 = 0.02", "CD0 is 0.02") begins the givens.
            const size_t value = j + 2 < end && tokens[j + 1].lower == "is" ? j + 2 : j + 1;
            if (value < end && (tokens[value].kind == TokenKind::Number || tokens[value].text == "=")) break;
            // "at the minimum-zib point": a hyphenated word says each of its pieces.
            for (std::string& word : normal_pieces(plain_word(tokens[j])))
                if (!is_generic_word(word) && !is_phrase_stop_word(word)) words.push_back(std::move(word));
        }
        break;
    }
    // An extremum word before another says that one's optimum ("L/D for maximum range"), not the ratio's.
    for (size_t w = words.size(); w-- > 1;)
        if (is_extremum_word(*question.vocabulary, words[w - 1])) words.erase(words.begin() + w - 1);
    return words;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> joined_pairs(std::span<const Token> tokens,
                                                              const ModelVocabulary& vocabulary) {
    std::vector<std::string> words;
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Word)
            for (const std::string_view piece : hyphen_parts(token.lower)) words.push_back(normalize_word(piece));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t k = 0; k + 2 < words.size(); ++k)
        if (words[k + 1] == "to" && vocabulary.joined_by_to.contains(words[k]) &&
            vocabulary.joined_by_to.contains(words[k + 2]))
            pairs.emplace_back(words[k], words[k + 2]);
    return pairs;
}

bool reverses_asked_ratio(const QuantityWords& output, const std::vector<std::pair<std::string, std::string>>& asked,
                          const ModelVocabulary& vocabulary) {
    if (asked.empty()) return false;  // nothing asked is joined, so no order to reverse
    const std::vector<std::pair<std::string, std::string>> written = joined_pairs(output.meaning, vocabulary);
    return std::ranges::any_of(asked, [&](const auto& pair) {
        const WordSet first = forms_in_full(vocabulary, pair.first);
        const WordSet second = forms_in_full(vocabulary, pair.second);
        const auto has = [&](const WordSet& a, const WordSet& b) {
            return std::ranges::any_of(
                written, [&](const auto& joined) { return a.contains(joined.first) && b.contains(joined.second); });
        };
        return has(second, first) && !has(first, second);
    });
}

std::optional<std::string> asked_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> range,
                                       const ModelVocabulary& vocabulary) {
    const auto [from, end] = range;
    size_t stop = from;
    // "zib to zab ratio": a "to" between two words the model joins by it is no stop.
    const auto joins = [&](size_t at) {
        return tokens[at].lower == "to" && at + 1 < end &&
               vocabulary.joined_by_to.contains(plain_word(tokens[at - 1])) &&
               vocabulary.joined_by_to.contains(plain_word(tokens[at + 1]));
    };
    // A symbol right after the "/" is the ratio's, whatever word it spells ("Qx/At"); a colon ends
    // the asked words ("what is the zorp: Q/A 11, 4 m" labels the value with its ratio).
    const auto stops = [&](size_t at) {
        return at > from && (tokens[at].text == ":" ||
                             (tokens[at].kind == TokenKind::Word && is_phrase_stop_word(plain_word(tokens[at])) &&
                              !(tokens[at - 1].text == "/" && !tokens[at].space_before) && !joins(at)));
    };
    while (stop < end && tokens[stop].kind != TokenKind::Number && !stops(stop)) ++stop;
    // A ratio running into a number ("p0/p 3.5", "A/A* = 4", "p0/p of 3") labels the value; it, or a unit, asks none.
    const auto labels_value = [&](const WrittenRatio& ratio) {
        const bool linked = ratio.end < end && (tokens[ratio.end].text == "=" || tokens[ratio.end].lower == "of");
        const size_t value = linked ? ratio.end + 1 : ratio.end;
        return (value < end && tokens[value].kind == TokenKind::Number) || unit_of(ratio.text);
    };
    for (size_t k = from + 1; k < stop; ++k)
        if (const std::optional<WrittenRatio> ratio = written_ratio(tokens, k);
            ratio && ratio->end <= stop && !labels_value(*ratio))
            return ratio->text;
    return std::nullopt;
}

AskedOutput by_ratio(const ProcedureSpec& procedure, const CapabilityWords& capability, const std::string& ratio,
                     const QuestionWords& question) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) {
        const std::vector<std::string> ratios = output_ratios(output, capability.of(output), *question.vocabulary);
        // A ratio may also spell the output's symbol ("fL*/D" for fLD).
        if (listed(ratios, ratio) || ratio_names_symbol(ratio, output.symbol)) outputs.push_back(&output);
    }
    if (outputs.empty()) return {std::nullopt, true};
    // The words written after the ratio ("L/D at minimum power", "(L/D)max") tell the outputs
    // that are it apart; words that fit none of them leave the question unread, never the main result.
    // A word of the scene ("for my glider") tells nothing.
    std::vector<std::string> after = words_after_ratio(question, ratio);
    std::erase_if(after, [&](const std::string& word) { return question.vocabulary->scene_words.contains(word); });
    if (outputs.size() > 1 && !after.empty()) {
        const std::vector<const OutputSpec*> fitting = outputs_fitting(capability, outputs, after);
        if (fitting.size() == 1)
            return {in_asked_unit(*question.vocabulary, procedure, fitting.front()->symbol, question), false};
        if (fitting.empty()) return {std::nullopt, true};
    }
    return among_tied(procedure, capability, outputs, question);
}

}  // namespace ov

#include "ask/readers/reader_state.h"

#include <algorithm>
#include <iterator>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/reader_words.h"
#include "base/text/join_texts.h"

namespace ov {
namespace {

// The asked words up to the first number after them ("zorp at the rim, 5 m"), as their hyphen
// pieces in order: "lift-blip" says "blip".
std::vector<std::string> asked_pieces(const ReaderState& state) {
    std::vector<std::string> pieces;
    const auto [first, end] = state.question.asked_range;
    for (size_t k = first; k < end && k < state.tokens.size(); ++k) {
        const Token& token = state.tokens[k];
        if (token.kind == TokenKind::Number) break;
        if (token.kind == TokenKind::Word)
            std::ranges::move(normal_pieces(plain_word(token)), std::back_inserter(pieces));
    }
    return pieces;
}

// Whether the words say the qualifier, in its own words or in a way the model writes it.
bool says_qualifier(const std::vector<std::string>& words, const std::vector<std::string>& qualifier,
                    const std::vector<std::vector<std::string>>& written) {
    return words_occur(qualifier, words) ||
           std::ranges::any_of(written, [&](const std::vector<std::string>& form) { return words_occur(form, words); });
}

std::vector<std::string> question_text_words(std::span<const Token> tokens) {
    std::vector<std::string> words;
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Word)
            for (std::string& word : text_words(token.lower)) words.push_back(std::move(word));
    return words;
}

}  // namespace

void check_part_qualifier(ReaderState& state, const OutputSpec& target) {
    const std::vector<PartQualifier>& parts = state.reader.vocabulary.part_qualifiers;
    if (parts.empty()) return;
    const QuantityWords& output = state.words.of(target);
    std::vector<std::string> name;
    for (const std::string& word : output.head) std::ranges::move(normal_pieces(word), std::back_inserter(name));
    const auto part = std::ranges::find_if(
        parts, [&](const PartQualifier& qualifier) { return words_occur(qualifier.pieces, name); });
    if (part == parts.end()) return;
    // A question that names nothing asks for the capability's main result, whatever it is.
    const std::vector<std::string> asked = asked_pieces(state);
    if (asked.empty() || says_qualifier(asked, part->pieces, part->written)) return;
    if (listed(asked, output.whole_symbol) || asked_output_of(state.procedure, state.words, state.question).by_symbol)
        return;
    // So does a setting said by the question, the output's name or the capability's ("ideal").
    const std::vector<std::string> capability_name = content_words(state.procedure.name);
    const auto says_whole = [&](const std::string& word) {
        return state.question.words.contains(word) || listed(name, word) || listed(capability_name, word);
    };
    if (std::ranges::any_of(part->whole_in, says_whole)) return;
    const std::string word = join_texts(part->pieces, "-");
    // The check of an unsaid modifier may have doubted the same word already.
    const auto same = [&](const Doubt& doubt) {
        return doubt.kind == DoubtKind::UnsaidModifier && doubt.details == std::vector<std::string>{word};
    };
    if (std::ranges::none_of(state.reading.doubts, same)) state.doubt(DoubtKind::UnsaidModifier, {word});
}

std::optional<std::string> unsaid_defining_qualifier(const ModelVocabulary& vocabulary,
                                                     const CapabilityWords& capability, std::span<const Token> tokens) {
    std::vector<std::string> question;
    for (const size_t k : capability.defining_qualifiers) {
        const DefiningQualifier& qualifier = vocabulary.defining_qualifiers[k];
        if (question.empty()) question = question_text_words(tokens);
        if (!says_qualifier(question, qualifier.words, qualifier.written)) return qualifier.text;
    }
    return std::nullopt;
}

void check_defining_qualifier(ReaderState& state) {
    if (std::optional<std::string> unsaid =
            unsaid_defining_qualifier(state.reader.vocabulary, state.words, state.tokens))
        state.doubt(DoubtKind::UnsaidModifier, {std::move(*unsaid)});
}

}  // namespace ov

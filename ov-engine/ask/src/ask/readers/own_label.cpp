/*
 * Tests the tokens just before a value, and the rules of the model, for signs that a word there
 * does not hand the value to another quantity. The three public checks are independent, only read
 * the reader state and answer false when the pattern is incomplete. Two of them first widen a
 * question's word through its synonyms.
 */
#include "ask/readers/reader_state.h"

#include <algorithm>

#include "engine/units/unit.h"

namespace ov {
namespace {

// The model's words a question's word stands for: itself and the words its synonyms write.
std::vector<std::string> model_words_of(const ModelVocabulary& vocabulary, const std::string& word) {
    std::vector<std::string> words{word};
    // One written form may belong to several synonym entries, so every model word it stands for is
    // added after the word itself.
    if (const auto written = vocabulary.synonyms_by_written.find(word); written != vocabulary.synonyms_by_written.end())
        for (const size_t k : written->second) words.push_back(vocabulary.synonyms[k].first);
    return words;
}

// A word of the model for an end of a change, written as such or as one of its synonyms.
bool names_end_of_change(const ModelVocabulary& vocabulary, const std::string& word) {
    const auto is_end = [&](const std::string& model_word) {
        // The search runs over the word lists the ends map to, not over their keys.
        return std::any_of(vocabulary.end_words.begin(), vocabulary.end_words.end(), [&](const auto& end) {
            return std::find(end.second.begin(), end.second.end(), model_word) != end.second.end();
        });
    };
    const std::vector<std::string> words = model_words_of(vocabulary, word);
    return std::any_of(words.begin(), words.end(), is_end);
}

}  // namespace

bool labelled_by_end_of_change(const ReaderState& state, size_t position) {
    // Three tokens must precede the value: in "start of zorb 70", 70 is at position 3 and the
    // tokens read are 2, 1 and 0.
    if (position < 3 || position > state.tokens.size()) return false;
    const Token& of = state.tokens[position - 2];
    const Token& head = state.tokens[position - 3];
    return state.tokens[position - 1].kind == TokenKind::Word && of.lower == "of" && head.kind == TokenKind::Word &&
           names_end_of_change(state.reader.vocabulary, head.lower);
}

bool names_by_quantity_read_as(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                               const std::string& word) {
    const Dimension* dimension = state.kind_dimension(input);
    if (dimension == nullptr || !number.unit || number.unit->unit.dim != *dimension) return false;
    const std::vector<std::string> words = model_words_of(state.reader.vocabulary, word);
    const std::vector<ValueReadAs>& rules = state.reader.vocabulary.values_read_as;
    return std::any_of(rules.begin(), rules.end(), [&](const ValueReadAs& rule) {
        // A rule bound to capability keywords does not count here, since it is not checked whether
        // those keywords apply.
        return rule.capability_keywords.empty() && rule.from_unit && rule.from_unit->dim == *dimension &&
               std::find(words.begin(), words.end(), rule.meaning) != words.end();
    });
}

bool unit_before_label_mark(const ReaderState& state, const StatedNumber& number) {
    const size_t mark = number.position;
    // For "in zm/s: 300 kph" the value is token 5, and the four tokens before it are "zm", "/",
    // "s" and ":".
    if (!number.unit || number.pure || mark < 4 || mark > state.tokens.size()) return false;
    const std::span<const Token> tokens = state.tokens;
    if (tokens[mark - 1].text != ":" && tokens[mark - 1].text != "=") return false;
    if (tokens[mark - 3].text != "/" || tokens[mark - 2].kind != TokenKind::Word ||
        tokens[mark - 4].kind != TokenKind::Word)
        return false;
    const auto unit = parse_unit(tokens[mark - 4].text + "/" + tokens[mark - 2].text);
    // A ratio whose units cancel, such as m/m, has no dimension and stays a label.
    return unit.has_value() && !is_dimensionless(unit->dim);
}

}  // namespace ov

#include "ask/words/misspelt_words.h"

#include <algorithm>
#include <optional>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_CORRECTED = 5;

bool letters_only(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Whether the sorted list of English words near the model's holds the word.
bool english_near(const JsonValue& terms, std::string_view word) {
    const JsonValue* listed = terms.is_object() ? terms.find("english_near_words") : nullptr;
    if (listed == nullptr || !listed->is_array()) return false;
    const auto found = std::lower_bound(
        listed->items().begin(), listed->items().end(), word,
        [](const JsonValue& item, std::string_view w) { return item.is_string() && item.as_string() < w; });
    return found != listed->items().end() && found->is_string() && found->as_string() == word;
}

// Whether a question's word may be a misspelling: letters in lower case or opening capital, no
// word of the model, its vocabulary or units, and no English word one letter from the model's.
bool may_be_misspelt(const Token& token, const SearchIndex& index, const ModelVocabulary& vocabulary,
                     const JsonValue& terms) {
    const std::string& word = token.lower;
    if (token.kind != TokenKind::Word || word.size() + 1 < SHORTEST_CORRECTED || !letters_only(word) ||
        token.text.substr(1) != word.substr(1))
        return false;
    const std::string normal = normalize_word(word);
    return !is_stop_word(word) && !index.idf.contains(normal) && !english_near(terms, word) &&
           !english_near(terms, normal) && !unit_symbol_for_name(word) && forms_in_full(vocabulary, word).size() == 1 &&
           !vocabulary.phrases_by_first_word.contains(word);
}

// The one word of the model the word misses by a letter; none when there is none, or two.
std::optional<std::string> meant_word(const std::string& written, const SearchIndex& index) {
    std::optional<std::string> meant;
    for (const auto& [word, weight] : index.idf) {
        if (word.size() < SHORTEST_CORRECTED || !one_letter_off(written, word) || !letters_only(word)) continue;
        if (meant) return std::nullopt;
        meant = word;
    }
    return meant;
}

}  // namespace

bool one_letter_off(std::string_view written, std::string_view word) {
    if (written.size() + 1 == word.size()) {
        const auto differ = std::mismatch(written.begin(), written.end(), word.begin());
        return std::equal(differ.first, written.end(), differ.second + 1);
    }
    if (written.size() != word.size()) return false;
    const auto differ = std::mismatch(written.begin(), written.end(), word.begin());
    if (differ.first == written.end()) return false;
    const size_t k = static_cast<size_t>(differ.first - written.begin());
    if (written.substr(k + 1) == word.substr(k + 1)) return true;
    return k + 1 < written.size() && written[k] == word[k + 1] && written[k + 1] == word[k] &&
           written.substr(k + 2) == word.substr(k + 2);
}

std::vector<Token> read_misspelt_words(std::vector<Token> tokens, const SearchIndex& index,
                                       const ModelVocabulary& vocabulary, const JsonValue& terms,
                                       std::vector<std::string>& notes) {
    for (Token& token : tokens) {
        if (!may_be_misspelt(token, index, vocabulary, terms)) continue;
        const std::optional<std::string> meant = meant_word(normalize_word(token.lower), index);
        if (!meant) continue;
        notes.push_back("'" + token.text + "' read as '" + *meant + "'");
        token.lower = *meant;
        token.text = *meant;
    }
    return tokens;
}

}  // namespace ov

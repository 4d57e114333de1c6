#include "ask/words/model_phrases.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/number_codes.h"
#include "ask/words/reader_words.h"
#include "ask/words/token_rewrite.h"
#include "ask/words/typed_numbers.h"
#include "base/text/join_texts.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

// Whether the phrase's words stand, in order, as the tokens from `start`: words, a number
// written as the phrase writes it ("full 9" of a blip's full 9-step zorp), or a sign between them
// ("zb/z" of a ratio) or glued to them at an end ("(zb)max", "zb*"; "2 / zb" holds no "/ zb").
bool phrase_at(std::span<const Token> tokens, size_t start, const std::vector<std::string>& phrase) {
    if (phrase.empty() || start + phrase.size() > tokens.size()) return false;
    for (size_t k = 0; k < phrase.size(); ++k) {
        const Token& token = tokens[start + k];
        const bool sign = token.kind == TokenKind::Symbol &&
                          ((k > 0 && k + 1 < phrase.size()) ||
                           (phrase.size() > 1 && !tokens[start + std::max<size_t>(k, 1)].space_before));
        if ((token.kind != TokenKind::Word && token.kind != TokenKind::Number && !sign) || token.lower != phrase[k])
            return false;
    }
    return true;
}

// Whether one word joins the phrase's words with hyphens ("zorp-speed" of "zorp speed"): a hyphen
// between the words of a phrase reads as a space. A word already the model's own stays as it is.
bool hyphenated_phrase(const Token& token, const std::vector<std::string>& phrase) {
    if (token.kind != TokenKind::Word || phrase.size() < 2) return false;
    std::string_view rest = token.lower;
    for (size_t k = 0; k < phrase.size(); ++k) {
        const size_t hyphen = k > 0 ? 1 : 0;
        if ((hyphen == 1 && !rest.starts_with('-')) || !rest.substr(hyphen).starts_with(phrase[k])) return false;
        rest.remove_prefix(hyphen + phrase[k].size());
    }
    return rest.empty();
}

// Whether the tokens from `start` are joined by a slash to a word before or after them ("zb/zq"):
// there they are part of a ratio's symbol, not a phrase of their own.
bool joined_by_slash(std::span<const Token> tokens, size_t start, size_t count) {
    const size_t end = start + count;
    return (start > 0 && !tokens[start].space_before && is_symbol(tokens[start - 1], "/")) ||
           (end < tokens.size() && !tokens[end].space_before && is_symbol(tokens[end], "/"));
}

struct PhraseAt {
    const ModelPhrase* phrase = nullptr;
    size_t token_count = 0;
};

// The phrase of the vocabulary at `start`: the longest that stands there. Only the phrases that
// begin with the word there, or with its part before a hyphen, are tried.
PhraseAt phrase_starting(std::span<const Token> tokens, size_t start, const ModelVocabulary& vocabulary) {
    PhraseAt found;
    const std::string& word = tokens[start].lower;
    const auto try_phrases_beginning = [&](const std::string& first_word, bool joined_by_hyphens) {
        for (const size_t k : held_at(vocabulary.phrases_by_first_word, first_word)) {
            const ModelPhrase& phrase = vocabulary.phrases[k];
            if (found.phrase != nullptr && phrase.written.size() <= found.phrase->written.size()) continue;
            if (!joined_by_hyphens && phrase_at(tokens, start, phrase.written))
                found = {&phrase, phrase.written.size()};
            else if (joined_by_hyphens && phrase.model != word && hyphenated_phrase(tokens[start], phrase.written))
                found = {&phrase, 1};
        }
    };
    try_phrases_beginning(word, false);
    if (const size_t hyphen = word.find('-'); hyphen != std::string::npos && hyphen > 0)
        try_phrases_beginning(word.substr(0, hyphen), true);
    if (found.phrase != nullptr && joined_by_slash(tokens, start, found.token_count)) return {};
    return found;
}

// A unit written with its quantity's qualifier ("Mfoo" of foo speed in mph) standing alone,
// with no number before or after it, names the quantity in that unit: "<words> in <unit>"; a
// unit the vocabulary only spells otherwise ("nm") names that unit.
std::optional<std::string> qualified_unit_named(std::span<const Token> tokens, size_t at,
                                                const ModelVocabulary& vocabulary) {
    const Token& token = tokens[at];
    if (token.kind != TokenKind::Word) return std::nullopt;
    const auto numeric = [&](size_t k) {
        return k < tokens.size() && (tokens[k].kind == TokenKind::Number || is_symbol(tokens[k], "="));
    };
    if ((at > 0 && numeric(at - 1)) || numeric(at + 1)) return std::nullopt;
    for (const QualifiedUnit& unit : vocabulary.qualified_units)
        if (!unit.unit.empty() && unit.written == token.lower && !unit.before_number_only)
            return unit.words.empty() ? unit.unit : unit.words + " in " + unit.unit;
    return std::nullopt;
}

// Whether the token at `k` labels a number: the number right after it, or after "=" or ":".
bool labels_number(const std::vector<Token>& tokens, size_t k) {
    if (k > 0 && tokens[k - 1].kind == TokenKind::Number) return false;  // a unit after a number
    size_t value = k + 1;
    if (value < tokens.size() && (is_symbol(tokens[value], "=") || is_symbol(tokens[value], ":"))) ++value;
    return value < tokens.size() && tokens[value].kind == TokenKind::Number;
}

// "q = 3", "q: 3", "q 3" where the model's words say people write "q" for the symbol "zeta": a
// word so written as the label of a number reads as that symbol, with a note; the same word
// anywhere else ("300 Q", "Q times 2") is left as written.
void read_symbol_labels(std::vector<Token>& tokens, std::vector<std::string>& notes,
                        const ModelVocabulary& vocabulary) {
    if (vocabulary.symbol_labels.empty()) return;
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& token = tokens[k];
        if (token.kind != TokenKind::Word) continue;
        const auto label =
            std::ranges::find(vocabulary.symbol_labels, token.lower, &std::pair<std::string, std::string>::first);
        if (label == vocabulary.symbol_labels.end() || !labels_number(tokens, k)) continue;
        notes.push_back("'" + token.text + "' read as '" + label->second + "'");
        token.text = label->second;
        token.lower = lower_case(label->second);
    }
}

// A word of the one letter `text`, in lower case as shorthand is written ("W/S" is a ratio).
bool is_lone(const Token& token, std::string_view text) { return token.kind == TokenKind::Word && token.text == text; }

// Whether the token at `k` ends a written word: the last token, or one a space follows.
bool ends_word(std::span<const Token> tokens, size_t k) { return k + 1 >= tokens.size() || tokens[k + 1].space_before; }

Token word(const Token& first, const char* text) {
    return Token{text, text, std::nan(""), first.space_before, TokenKind::Word};
}

Token without_ending(Token token, size_t length) {
    token.text.resize(token.text.size() - length);
    token.lower.resize(token.lower.size() - length);
    return token;
}

// Words as people spell them in a chat: "wat is X"; "what'll", "they're", "what'd" (a small word's will, are, would).
constexpr std::pair<const char*, const char*> CHAT_SPELLINGS[] = {{"wat", "what"}, {"wut", "what"}, {"wats", "whats"}};
constexpr std::pair<std::string_view, const char*> CONTRACTIONS[] = {{"'ll", "will"}, {"'re", "are"}, {"'d", "would"}};

constexpr size_t SHORTEST_CORRECTED = 5;

// Whether the sorted list of English words near the model's holds the word.
bool english_near(const JsonValue& terms, std::string_view word) {
    const JsonValue* listed = terms.is_object() ? terms.find("english_near_words") : nullptr;
    if (listed == nullptr || !listed->is_array()) return false;
    const auto found = std::lower_bound(
        listed->items().begin(), listed->items().end(), word,
        [](const JsonValue& item, std::string_view w) { return item.is_string() && item.as_string() < w; });
    return found != listed->items().end() && found->is_string() && found->as_string() == word;
}

// The one word of the model that a word, or a piece of a hyphened word, in lower case or with an opening capital misses
// by a letter; none when it misses none or two, or when it is a word of the model, its vocabulary or units, or an
// English word one letter from the model's.
std::optional<std::string> meant_word(std::string_view written, const SearchIndex& index,
                                      const ModelVocabulary& vocabulary, const JsonValue& terms) {
    const std::string word = lower_case(written);
    const std::string normal = normalize_word(word);
    if (word.size() + 1 < SHORTEST_CORRECTED || !letters_only(word) || written.substr(1) != word.substr(1) ||
        is_stop_word(word) || index.idf.contains(normal) || english_near(terms, word) || english_near(terms, normal) ||
        unit_symbol_for_name(word) || forms_in_full(vocabulary, word).size() != 1 ||
        vocabulary.phrases_by_first_word.contains(word))
        return std::nullopt;
    const auto* meant = sole(index.idf, [&](const auto& entry) {
        return entry.first.size() >= SHORTEST_CORRECTED && one_letter_off(normal, entry.first) &&
               letters_only(entry.first);
    });
    if (meant == nullptr) return std::nullopt;
    // A plural is read as the plural of the word meant ("propetries": "properties").
    const size_t stem = static_cast<size_t>(std::ranges::mismatch(word, normal).in1 - word.begin());
    return meant->first.substr(0, meant->first.size() + stem - normal.size()) + word.substr(stem);
}

// "A/Astar": a word joined by a slash is a piece of a ratio's symbol, no misspelt word, and a
// "star" ending it writes the "*" of its sonic quantity ("A/A*"). Whether the word is such a piece.
bool read_as_ratio_piece(std::vector<Token>& tokens, size_t k) {
    if (!joined_by_slash(tokens, k, 1)) return false;
    if (tokens[k].lower.size() > 4 && tokens[k].lower.ends_with("star")) {
        tokens[k] = without_ending(tokens[k], 4);
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1, symbol_token("*"));
    }
    return true;
}

}  // namespace

WordedQuestion read_model_phrases(std::span<const Token> tokens, const ModelVocabulary& vocabulary,
                                  const WordPairs& model_pairs) {
    WordedQuestion worded;
    const auto read_phrase = [&](std::span<const Token> all, size_t k) -> std::optional<Rewrite> {
        const auto [phrase, token_count] = phrase_starting(all, k, vocabulary);
        const auto pair_at = [&](size_t at) { return writes_pair(model_pairs, all[at - 1].lower, all[at].lower); };
        if (phrase != nullptr && k > 1 && all[k - 1].lower == "of" && pair_at(k - 1) && pair_at(k)) return std::nullopt;
        const std::optional<std::string> read_as =
            phrase != nullptr ? std::optional<std::string>(phrase->model) : qualified_unit_named(all, k, vocabulary);
        if (!read_as) return std::nullopt;
        const size_t count = phrase != nullptr ? token_count : 1;
        Rewrite rewrite{tokenize(*read_as), k + count};
        if (!rewrite.tokens.empty()) rewrite.tokens.front().space_before = all[k].space_before;
        const std::string written = written_text(all.subspan(k, count));
        worded.notes.push_back("'" + written + "' read as '" + *read_as + "'");
        return rewrite;
    };
    worded.tokens = rewritten(tokens, read_phrase);
    // A phrase read may complete a longer one ("best ROC" as "best rate of climb"): read it again.
    if (!worded.notes.empty()) worded.tokens = rewritten(worded.tokens, read_phrase);
    read_number_codes(worded.tokens, worded.notes, vocabulary);
    read_symbol_labels(worded.tokens, worded.notes, vocabulary);
    drop_values_restated_in_brackets(worded.tokens);
    return worded;
}

std::vector<Token> spell_out_shorthand(std::span<const Token> tokens) {
    return rewritten(tokens, [](std::span<const Token> all, size_t k) -> std::optional<Rewrite> {
        const bool slash_after_w =
            is_lone(all[k], "w") && k + 2 < all.size() && is_symbol(all[k + 1], "/") && !all[k + 1].space_before;
        if (slash_after_w && ends_word(all, k + 1)) return Rewrite{{word(all[k], "with")}, k + 2};
        if (slash_after_w && is_lone(all[k + 2], "o") && !all[k + 2].space_before && ends_word(all, k + 2))
            return Rewrite{{word(all[k], "without")}, k + 3};
        // "g's", "CL's": a letter, or two capitals, written with "'s" is their plural (not "it's").
        const std::string& text = all[k].text;
        const bool letters_plural =
            text.ends_with("'s") &&
            (text.size() == 3 || (text.size() == 4 && std::isupper(text[0]) != 0 && std::isupper(text[1]) != 0));
        if (all[k].kind == TokenKind::Word && letters_plural) return Rewrite{{without_ending(all[k], 2)}, k + 1};
        for (const auto& [ending, verb] : CONTRACTIONS)
            if (all[k].lower.ends_with(ending) && is_stop_word(without_ending(all[k], ending.size()).lower))
                return Rewrite{{without_ending(all[k], ending.size()), word_token(verb, verb)}, k + 1};
        const auto chat = std::ranges::find(CHAT_SPELLINGS, all[k].lower, &std::pair<const char*, const char*>::first);
        if (chat == std::end(CHAT_SPELLINGS)) return std::nullopt;
        return Rewrite{{word(all[k], chat->second)}, k + 1};
    });
}

bool one_letter_off(std::string_view written, std::string_view word) {
    if (written.size() + 1 == word.size()) {
        const auto differ = std::mismatch(written.begin(), written.end(), word.begin());
        return std::equal(differ.first, written.end(), differ.second + 1);
    }
    if (written.size() == word.size() + 1) {  // a letter too many, not first as in a symbol ("dalpha")
        const auto differ = std::mismatch(word.begin(), word.end(), written.begin());
        return differ.second != written.begin() && std::equal(differ.first, word.end(), differ.second + 1);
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
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (read_as_ratio_piece(tokens, k)) continue;
        Token& token = tokens[k];
        // Each piece of a hyphened word is read as a word of its own ("detla-v").
        std::vector<std::string> pieces;
        for (const std::string_view piece : hyphen_parts(token.text))
            pieces.push_back(meant_word(piece, index, vocabulary, terms).value_or(std::string(piece)));
        const std::string read = join_texts(pieces, "-");
        if (read == token.text) continue;
        notes.push_back("'" + token.text + "' read as '" + read + "'");
        token.lower = lower_case(read);
        token.text = read;
    }
    return tokens;
}

}  // namespace ov

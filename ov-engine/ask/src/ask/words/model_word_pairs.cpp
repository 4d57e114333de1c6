/*
 * Learns from a model's own names which words stand next to each other, and uses such pairs to
 * read a question's run-together words as two. The pair table, built once per call from the whole
 * pack, is what writes_pair looks up. Separately, add_joined_names fills a caller's map from name
 * words, and split_joined_names must run after it, since it replaces just the tokens that map
 * holds, besides Greek-letter words.
 */
#include "ask/words/model_word_pairs.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "ask/search/words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

void add_pairs(WordPairs& pairs, const std::string& text) {
    const std::vector<std::string> words = text_words(text);
    for (size_t k = 0; k + 1 < words.size(); ++k) pairs[words[k]].insert(words[k + 1]);
}

}  // namespace

std::vector<std::string> text_words(const std::string& text) {
    // The last element is the word being built, so a run of separators adds no empty words: "Zorp
    // - drag)" gives "zorp", "drag" and an empty tail, which is dropped at the end.
    std::vector<std::string> words(1);
    for (const char c : lower_case(text)) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            words.back().push_back(c);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

WordPairs model_word_pairs(const ModelPack& model) {
    WordPairs pairs;
    for (const ProcedureSpec& procedure : model.procedures) {
        // Each name is added on its own, so the last word of one and the first of the next never
        // form a pair.
        add_pairs(pairs, procedure.name);
        for (const std::string& keyword : procedure.keywords) add_pairs(pairs, keyword);
        for (const InputSpec& input : procedure.inputs) add_pairs(pairs, input.meaning);
        for (const OutputSpec& output : procedure.outputs) add_pairs(pairs, output.meaning);
    }
    return pairs;
}

bool writes_pair(const WordPairs& pairs, const std::string& first, const std::string& second) {
    const auto after = pairs.find(first);
    return after != pairs.end() && after->second.contains(second);
}

namespace {

constexpr size_t SHORTEST_PART = 3;

bool letters_only(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// "θmax": a Greek letter joined to a word of 3 letters or more, read as the letter's name and
// the word ("theta max"), as a symbol with a subscript is spelled; none for any other word.
std::optional<std::string> greek_joined(const std::string& word) {
    const unsigned char lead = static_cast<unsigned char>(word.empty() ? 0 : word.front());
    // A lead byte of the form 110xxxxx starts a two-byte UTF-8 character, so with three letters
    // after it the word has at least 5 bytes.
    if ((lead & 0xE0) != 0xC0 || word.size() < 2 + SHORTEST_PART) return std::nullopt;
    const std::string letter = word.substr(0, 2), rest = word.substr(2);
    const std::string name = normalize_word(letter);
    // A two-byte letter that normalize_word leaves unchanged has no name to spell out.
    if (name == letter || !letters_only(rest)) return std::nullopt;
    return name + " " + rest;
}

}  // namespace

void add_joined_names(const std::vector<std::string>& name_words, JoinedNames& joined) {
    for (size_t k = 0; k + 1 < name_words.size(); ++k) {
        const std::string first = lower_case(name_words[k]), second = lower_case(name_words[k + 1]);
        if (first.size() < SHORTEST_PART || second.size() < SHORTEST_PART || !letters_only(first) ||
            !letters_only(second))
            continue;
        // When two pairs join to the same spelling, emplace keeps the one added first.
        joined.emplace(first + second, first + " " + second);
    }
}

std::vector<Token> split_joined_names(std::span<const Token> tokens, const JoinedNames& joined,
                                      std::vector<std::string>& notes) {
    std::vector<Token> split;
    split.reserve(tokens.size());
    for (const Token& token : tokens) {
        // The model's joined names come first; the Greek reading is tried when they have no entry.
        const auto found = token.kind == TokenKind::Word ? joined.find(token.lower) : joined.end();
        const std::optional<std::string> greek =
            token.kind == TokenKind::Word && found == joined.end() ? greek_joined(token.lower) : std::nullopt;
        if (found == joined.end() && !greek) {
            split.push_back(token);
            continue;
        }
        const std::string& read_as = greek ? *greek : found->second;
        std::vector<Token> words = tokenize(read_as);
        // The first word takes over the spacing of the token it replaces, as tokenize saw the new
        // text alone.
        words.front().space_before = token.space_before;
        split.insert(split.end(), words.begin(), words.end());
        notes.push_back("'" + token.text + "' read as '" + read_as + "'");
    }
    return split;
}

}  // namespace ov

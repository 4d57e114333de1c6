#include "ask/words/joined_names.h"

#include <algorithm>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_PART = 3;

bool letters_only(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

void add_joined_names(const std::vector<std::string>& name_words, JoinedNames& joined) {
    for (size_t k = 0; k + 1 < name_words.size(); ++k) {
        const std::string first = lower_case(name_words[k]), second = lower_case(name_words[k + 1]);
        if (first.size() < SHORTEST_PART || second.size() < SHORTEST_PART || !letters_only(first) ||
            !letters_only(second))
            continue;
        joined.emplace(first + second, first + " " + second);
    }
}

std::vector<Token> split_joined_names(std::span<const Token> tokens, const JoinedNames& joined,
                                      std::vector<std::string>& notes) {
    std::vector<Token> split;
    split.reserve(tokens.size());
    for (const Token& token : tokens) {
        const auto found = token.kind == TokenKind::Word ? joined.find(token.lower) : joined.end();
        if (found == joined.end()) {
            split.push_back(token);
            continue;
        }
        std::vector<Token> words = tokenize(found->second);
        words.front().space_before = token.space_before;
        split.insert(split.end(), words.begin(), words.end());
        notes.push_back("'" + token.text + "' read as '" + found->second + "'");
    }
    return split;
}

}  // namespace ov

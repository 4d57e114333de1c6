#include "ask/words/model_word_pairs.h"

#include <cctype>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

void add_pairs(WordPairs& pairs, const std::string& text) {
    const std::vector<std::string> words = text_words(text);
    for (size_t k = 0; k + 1 < words.size(); ++k) pairs[words[k]].insert(words[k + 1]);
}

}  // namespace

std::vector<std::string> text_words(const std::string& text) {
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

}  // namespace ov

#include "english_near_words.h"

#include <algorithm>
#include <cctype>

namespace aero {
namespace {

constexpr size_t SHORTEST_CORRECTED = 5;

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Every run of letters of a text in lower case, with the singular the reader compares it in
// ("properties" is also "property", "speeds" also "speed").
void add_letter_runs(std::string_view text, std::unordered_set<std::string>& words) {
    std::string run;
    for (size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && is_letter(text[k])) {
            run += lower(text[k]);
            continue;
        }
        if (run.size() >= 4) {
            if (run.size() > 4 && run.ends_with("ies")) words.insert(run.substr(0, run.size() - 3) + "y");
            if (run.ends_with('s')) words.insert(run.substr(0, run.size() - 1));
        }
        if (!run.empty()) words.insert(std::move(run));
        run.clear();
    }
}

void add_texts(const ov::JsonValue& value, std::unordered_set<std::string>& words) {
    if (value.is_string()) add_letter_runs(value.as_string(), words);
    if (value.is_array())
        for (const ov::JsonValue& item : value.items()) add_texts(item, words);
    if (value.is_object())
        for (const auto& [name, member] : value.members()) add_texts(member, words);
}

// The words a letter wrong, missing, typed twice, or two letters swapped make of `word`.
std::vector<std::string> one_letter_off(const std::string& word) {
    std::vector<std::string> near;
    for (size_t k = 0; k < word.size(); ++k) {
        near.push_back(word.substr(0, k + 1) + word.substr(k));
        std::string changed = word;
        for (char c = 'a'; c <= 'z'; ++c)
            if (c != word[k]) {
                changed[k] = c;
                near.push_back(changed);
            }
        near.push_back(word.substr(0, k) + word.substr(k + 1));
        if (k + 1 < word.size() && word[k] != word[k + 1]) {
            std::string swapped = word;
            std::swap(swapped[k], swapped[k + 1]);
            near.push_back(std::move(swapped));
        }
    }
    return near;
}

}  // namespace

std::unordered_set<std::string> dictionary_words(std::string_view text) {
    std::unordered_set<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty() && std::all_of(line.begin(), line.end(), is_letter)) {
            std::string word(line);
            std::transform(word.begin(), word.end(), word.begin(), lower);
            words.insert(std::move(word));
        }
        start = end + 1;
    }
    return words;
}

std::vector<std::string> english_words_near_model(const ov::JsonValue& pack,
                                                  const std::unordered_set<std::string>& english) {
    std::unordered_set<std::string> model;
    add_texts(pack, model);
    std::unordered_set<std::string> near;
    for (const std::string& word : model)
        if (word.size() >= SHORTEST_CORRECTED)
            for (std::string& other : one_letter_off(word))
                if (english.contains(other)) near.insert(std::move(other));
    std::vector<std::string> sorted(near.begin(), near.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace aero

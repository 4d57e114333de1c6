#include <algorithm>
#include <string>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/join_texts.h"

namespace ov {
namespace {

// Words that say what follows them is absent ("no zorp brake", "without zorp brake").
bool leaves_out(const Token& token) {
    return token.kind == TokenKind::Word && (token.lower == "no" || token.lower == "without");
}

// The content words after the leaving-out word at `k`, up to a stop word or a non-word; empty when
// a number follows them, which states a value of its own.
std::vector<std::string> left_out_words(std::span<const Token> tokens, size_t k) {
    std::vector<std::string> words;
    size_t j = k + 1;
    for (; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j) {
        const std::string word = plain_word(tokens[j]);
        if (is_phrase_stop_word(word)) break;
        std::string normal = normalize_word(word);
        if (!is_generic_word(normal)) words.push_back(std::move(normal));
    }
    if (j < tokens.size() && (tokens[j].kind == TokenKind::Number || tokens[j].text == "=")) return {};
    return words;
}

// The optional number input not yet placed whose meaning holds every one of the words; none when
// no input or several do.
const InputSpec* optional_input_named(const ReaderState& state, const std::vector<std::string>& words) {
    const InputSpec* found = nullptr;
    for (size_t i = 0; i < state.procedure.inputs.size(); ++i) {
        const InputSpec& input = state.procedure.inputs[i];
        if (input.required || !is_number_type(input.type) || state.is_placed(input)) continue;
        const WordSet& meaning = state.words.inputs[i].meaning_word_set;
        if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return meaning.contains(w); }))
            continue;
        if (found != nullptr) return nullptr;
        found = &input;
    }
    return found;
}

}  // namespace

// "no zorp brake" of an optional input "zorp brake": the question says the input is zero.
void place_left_out_inputs(ReaderState& state) {
    for (size_t k = 0; k < state.tokens.size(); ++k) {
        if (!leaves_out(state.tokens[k])) continue;
        const std::vector<std::string> words = left_out_words(state.tokens, k);
        if (words.empty()) continue;
        const InputSpec* input = optional_input_named(state, words);
        if (input == nullptr) continue;
        const auto kind = state.model.kinds.find(input->kind);
        const std::string unit = kind == state.model.kinds.end() ? std::string() : kind->second.unit;
        const std::string zero = unit.empty() || unit == "1" ? "0" : "0 " + unit;
        state.placed.insert_or_assign(input->symbol, unit.empty() || unit == "1" ? InputValue(0.0) : InputValue(zero));
        state.reading.left_out = words;
        state.implying_words.insert(state.tokens[k].lower);
        state.implying_words.insert(words.begin(), words.end());
        state.reading.notes.push_back("'" + state.tokens[k].text + " " + join_texts(words, " ") + "' read as " +
                                      input->symbol + " = " + zero);
    }
}

}  // namespace ov

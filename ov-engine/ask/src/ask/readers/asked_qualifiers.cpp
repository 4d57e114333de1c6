#include "ask/readers/reader_state.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// The words from the asked phrase to the first number after it ("pressure at the zib, 5 bar"),
// in every form the model writes them: where the question says which of a noun's kinds it asks.
WordSet asked_clause_forms(const ReaderState& state) {
    WordSet asked;
    for (size_t k = state.question.asked_range.first; k < state.tokens.size(); ++k) {
        const Token& token = state.tokens[k];
        if (token.kind == TokenKind::Number) break;
        if (token.kind != TokenKind::Word) continue;
        for (const std::string& form : forms_in_full(state.reader.vocabulary, normalize_word(plain_word(token))))
            asked.insert(form);
    }
    return asked;
}

// The words after an "of" that follows the asked head's last word, up to the phrase's end or the
// next "of" ("blip wave" of "angle of the blip wave at ...", "zorp" of "rate of zorp of a blip"):
// what the noun is of.
std::vector<std::string> of_phrase(const ReaderState& state) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    const std::span<const Token> tokens = state.tokens;
    size_t matched = 0, k = state.question.asked_range.first;
    for (; k < std::min(state.question.asked_range.second, tokens.size()) && matched < head.size(); ++k)
        if (tokens[k].kind == TokenKind::Word && plain_word(tokens[k]) == head[matched]) ++matched;
    std::vector<std::string> words;
    if (matched < head.size() || k >= tokens.size() || tokens[k].lower != "of") return words;
    for (++k; k < tokens.size() && tokens[k].kind == TokenKind::Word && tokens[k].lower != "of"; ++k) {
        const std::string word = plain_word(tokens[k]);
        if (is_phrase_stop_word(word)) break;
        words.push_back(word);
    }
    return words;
}

void add_qualifier(const ReaderState& state, AskedQualifiers& asked, std::string word, bool after_of) {
    if (word.empty() || word == asked.noun) return;
    if (std::any_of(asked.words.begin(), asked.words.end(), [&](const AskedQualifier& q) { return q.word == word; }))
        return;
    AskedQualifier qualifier{word, forms_in_full(state.reader.vocabulary, word), after_of, false, {}};
    // The quantities holding a form of the word, each once; a choice input's meaning lists its
    // choices ("calm or brisk"): no noun names it.
    std::vector<const QuantityWords*> seen;
    for (const std::string& form : qualifier.forms) {
        const auto places = state.reader.quantities_with_word.find(form);
        if (places == state.reader.quantities_with_word.end()) continue;
        for (const QuantityPlace& place : places->second) {
            const ProcedureSpec& procedure = state.model.procedures[place.procedure];
            const CapabilityWords& words = state.reader.words_of(procedure);
            const QuantityWords& quantity = (place.output ? words.outputs : words.inputs)[place.index];
            if (std::find(seen.begin(), seen.end(), &quantity) != seen.end()) continue;
            seen.push_back(&quantity);
            if (asked.noun_forms.contains(quantity.last_head)) qualifier.named.push_back({&procedure, place.output});
            const bool choice = !place.output && !procedure.inputs[place.index].choices.empty();
            qualifier.names_alone =
                qualifier.names_alone || (!choice && qualifier.forms.contains(qualified_noun(quantity).noun));
        }
    }
    asked.words.push_back(std::move(qualifier));
}

AskedQualifiers read_asked_qualifiers(const ReaderState& state) {
    AskedQualifiers asked;
    asked.clause = asked_clause_forms(state);
    // Station words closing the head say where the noun is asked ("zorp speed downstream").
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    auto noun = head.rbegin();
    while (noun != head.rend() && state.reader.vocabulary.station_words.contains(normalize_word(*noun))) ++noun;
    if (noun == head.rend()) return asked;
    asked.noun = content_form(*noun);
    if (asked.noun.empty()) return asked;
    asked.noun_forms = forms_in_full(state.reader.vocabulary, asked.noun);
    asked.noun_names_quantities = holds_any(state.reader.quantity_nouns, asked.noun_forms);
    for (auto word = head.begin(); word != noun.base() - 1; ++word)
        for (const std::string& piece : content_words(*word)) add_qualifier(state, asked, content_form(piece), false);
    if (noun == head.rbegin())
        for (const std::string& word : of_phrase(state))
            for (const std::string& piece : content_words(word)) add_qualifier(state, asked, content_form(piece), true);
    return asked;
}

}  // namespace

const AskedQualifiers& asked_qualifiers(const ReaderState& state) {
    if (!state.question.asked_qualifiers) state.question.asked_qualifiers = read_asked_qualifiers(state);
    return *state.question.asked_qualifiers;
}

}  // namespace ov

#include "ask/readers/reader_state.h"

#include <algorithm>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

bool closes_value(const ReaderState& state, size_t at) {
    const Token& token = state.tokens[at];
    return token.kind == TokenKind::Number || (at < state.question.unit_flags.size() && state.question.unit_flags[at]);
}

bool ends_clause(const Token& token) { return is_mark_of(token, ",:;-"); }

// [from, end) of the words closing the question after its last value, or after the mark that
// ends the clause of its last value ("45 deg bank, zib"); empty when something else stands there.
std::pair<size_t, size_t> closing_fragment(const ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    if (tokens.empty()) return {0, 0};
    size_t end = tokens.size();
    while (end > 0 && std::string_view("?.!").find(tokens[end - 1].text) != std::string_view::npos) --end;
    size_t from = end;
    while (from > 0 && tokens[from - 1].kind == TokenKind::Word && !closes_value(state, from - 1)) --from;
    if (from == 0 || from == end) return {0, 0};
    if (closes_value(state, from - 1)) return {from, end};
    if (!ends_clause(tokens[from - 1])) return {0, 0};
    for (size_t k = from - 1; k-- > 0 && !ends_clause(tokens[k]);)
        if (tokens[k].kind == TokenKind::Number) return {from, end};
    return {0, 0};
}

// A word that opens what the words before it are said of ("behind" of "zib speed behind the
// gate"); an "of" goes on naming the noun ("rate of zib").
bool opens_phrase_after_noun(const std::string& word) { return word != "of" && is_phrase_stop_word(word); }

// The content words of the closing words, up to the unit they ask in ("..., zib in kg") or the word that opens what
// they are said of ("..., zib speed behind the gate"); none when they leave something out.
std::optional<std::vector<std::string>> closing_content_words(const ReaderState& state) {
    const auto [from, end] = closing_fragment(state);
    std::vector<std::string> words;
    for (size_t k = from; k < end && !opens_phrase_after_noun(plain_word(state.tokens[k])); ++k) {
        for (std::string& piece : word_pieces(state.tokens.subspan(k, 1))) {
            if (leaves_out(piece)) return std::nullopt;
            std::string word = normalize_word(piece);
            if (character_count(word) >= 3 && !is_generic_word(word) &&
                !state.reader.vocabulary.scene_words.contains(word))
                words.push_back(std::move(word));
        }
    }
    return words;
}

// Whether a form of the noun ends the name of a result of the model ("drift" of "zib drift"), one that holds the word
// before it when one is given; a word of a medium or a condition ("air", "standard") names none.
bool names_a_result(const ReaderModel& reader, const WordSet& noun, const WordSet* word = nullptr) {
    return std::ranges::any_of(reader.capabilities, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.outputs, [&](const QuantityWords& output) {
            return noun.contains(output.last_head) && (word == nullptr || holds_any(output.words, *word));
        });
    });
}

}  // namespace

std::optional<std::string> closing_word_of_another_quantity(const ReaderState& state, const OutputSpec& target) {
    const std::optional<std::vector<std::string>> words = closing_content_words(state);
    if (!words || words->empty()) return std::nullopt;
    const CapabilityWords& capability = state.words;
    const auto held_by = [](const std::vector<QuantityWords>& quantities, const WordSet& forms) {
        return std::ranges::any_of(
            quantities, [&](const QuantityWords& quantity) { return holds_any(quantity.words_and_symbol, forms); });
    };
    // A word of an input alone, first, labels that input's value ("OAT standard").
    const WordSet first = forms_in_full(state.reader.vocabulary, words->front());
    if (held_by(capability.inputs, first) && !held_by(capability.outputs, first)) return std::nullopt;
    // The noun that ends them names the quantity asked: another one than the target when it
    // ends the name of a result of the model and neither the target, the capability's name, an input,
    // a unit nor a phrase read as a value says it.
    const std::string& noun = words->back();
    const WordSet forms = forms_in_full(state.reader.vocabulary, noun);
    WordSet held = capability.of(target).words_and_symbol;
    held.insert(capability.name.begin(), capability.name.end());
    const auto said = [&](const WordSet& word) {
        return holds_any(held, word) || holds_any(state.implying_words, word) || held_by(capability.inputs, word);
    };
    if (parse_unit(noun)) return std::nullopt;
    if (!said(forms) && names_a_result(state.reader, forms)) return noun;
    // A word before the noun that names with it another result ("glim zib speed" beside a zib speed).
    // The word is another capability's when no word of this one, its name's or a quantity's, holds
    // it; a word naming a kind of a noun ("static") is judged with the target's own kind.
    const auto of_capability = [&](const WordSet& word) {
        return said(word) || holds_any(capability.described, word) || held_by(capability.outputs, word) ||
               holds_any(state.reader.vocabulary.kind_qualifiers, word);
    };
    for (size_t k = 0; k + 1 < words->size(); ++k) {
        const WordSet before = forms_in_full(state.reader.vocabulary, (*words)[k]);
        if (!of_capability(before) && names_a_result(state.reader, forms, &before)) return (*words)[k];
    }
    return std::nullopt;
}

}  // namespace ov

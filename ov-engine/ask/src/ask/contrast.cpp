#include "ask/contrast.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr std::string_view PHRASE_MARKS[] = {"(", "[", ",", ":", ";", "-", "\u2013", "\u2014"};

// Where a phrase begins: the question's start, or after a mark that sets a phrase off.
bool opens_phrase(std::span<const Token> tokens, size_t at) {
    if (at == 0) return true;
    const Token& before = tokens[at - 1];
    return before.kind == TokenKind::Symbol &&
           std::find(std::begin(PHRASE_MARKS), std::end(PHRASE_MARKS), before.text) != std::end(PHRASE_MARKS);
}

bool model_word(const SearchIndex& index, const std::string& word) {
    return index.idf.contains(word) || unit_symbol_for_name(word).has_value();
}

// The question's word pieces in every form, leaving out the tokens [first, end).
WordSet words_elsewhere(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t first, size_t end) {
    WordSet words;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if ((k >= first && k < end) || tokens[k].kind != TokenKind::Word) continue;
        for (const std::string& piece : word_pieces(tokens.subspan(k, 1)))
            words.merge(forms_in_full(vocabulary, normalize_word(piece)));
    }
    return words;
}

}  // namespace

std::optional<SetAside> set_aside_words(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                        std::span<const Token> tokens, size_t at) {
    if (!opens_phrase(tokens, at)) return std::nullopt;
    SetAside set_aside;
    size_t end = at + 1;
    for (; end < tokens.size() && tokens[end].kind == TokenKind::Word; ++end) {
        if (is_phrase_stop_word(plain_word(tokens[end]))) break;
        for (const std::string& piece : word_pieces(tokens.subspan(end, 1))) {
            std::string word = normalize_word(piece);
            if (is_generic_word(word)) continue;
            // The first content word says whether the phrase names something of the model.
            if (set_aside.words.empty() && !model_word(index, word)) return std::nullopt;
            if (model_word(index, word)) set_aside.words.push_back(std::move(word));
        }
    }
    if (set_aside.words.empty()) return std::nullopt;
    const WordSet elsewhere = words_elsewhere(vocabulary, tokens, at, end);
    for (const std::string& word : set_aside.words) {
        const WordSet forms = forms_in_full(vocabulary, word);
        if (std::none_of(forms.begin(), forms.end(), [&](const std::string& form) { return elsewhere.contains(form); }))
            set_aside.telling.push_back(word);
    }
    return set_aside;
}

bool asks_what_is_set_aside(const ModelPack& model, const ReaderModel& reader, const SetAside& set_aside,
                            const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr || !reading.target || set_aside.telling.empty()) return true;
    const OutputSpec* output = declared_output(*procedure, *reading.target);
    if (output == nullptr) return true;
    const QuantityWords& words = reader.words_of(*procedure).of(*output);
    // The capability's name names its primary output.
    const std::vector<std::string>& name = reader.words_of(*procedure).name;
    const bool primary = output->symbol == procedure->primary;
    return std::any_of(set_aside.telling.begin(), set_aside.telling.end(), [&](const std::string& word) {
        const WordSet forms = forms_in_full(reader.vocabulary, word);
        return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
            return words.words_and_symbol.contains(form) || words.named_with_synonyms.contains(form) ||
                   (primary && std::find(name.begin(), name.end(), form) != name.end());
        });
    });
}

}  // namespace ov

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t SHORTEST_QUALIFIER = 3;

std::string content_form(std::string_view word) {
    std::string normal = normalize_word(word);
    return normal.size() < SHORTEST_QUALIFIER || is_generic_word(normal) || is_stop_word(normal) ? std::string()
                                                                                                 : normal;
}

// The content words of a name, in order: its qualifiers, then its noun last.
std::vector<std::string> content_words(const std::vector<std::string>& words) {
    std::vector<std::string> content;
    for (const std::string& word : words)
        if (std::string normal = content_form(word); !normal.empty()) content.push_back(std::move(normal));
    return content;
}

// Whether the question says the word, whole or in every piece of a hyphenated word.
bool said(const ReaderState& state, const std::string& word) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    if (holds_any(state.question.words, forms_in_full(vocabulary, word))) return true;
    const std::vector<std::string_view> pieces = hyphen_parts(word);
    return pieces.size() > 1 && std::all_of(pieces.begin(), pieces.end(), [&](std::string_view piece) {
               return holds_any(state.question.words, forms_in_full(vocabulary, normalize_word(piece)));
           });
}

// The content words of a text before the first word that opens a phrase after its noun ("zorp
// gauge" of "zorp gauge of a blip"), hyphenated words in pieces.
std::vector<std::string> leading_words(const std::string& text) {
    std::vector<std::string> words;
    for (const Token& token : tokenize(text)) {
        if (token.kind != TokenKind::Word) continue;
        const std::string word = plain_word(token);
        if (is_phrase_stop_word(word)) break;
        for (const std::string_view piece : hyphen_parts(word))
            if (std::string normal = content_form(piece); !normal.empty()) words.push_back(std::move(normal));
    }
    return words;
}

// Whether the capability is known by a phrase holding the word, its name's or a keyword, and the
// question says every word of that phrase: the word names the capability, not another quantity.
bool said_of_capability(const ReaderState& state, const std::string& word) {
    const WordSet forms = forms_in_full(state.reader.vocabulary, word);
    const auto said_phrase = [&](const std::string& text) {
        // Most texts hold no form of the word at all: those are passed over unread.
        const std::string lower = lower_case(text);
        if (std::none_of(forms.begin(), forms.end(),
                         [&](const std::string& form) { return lower.find(form) != std::string::npos; }))
            return false;
        const std::vector<std::string> words = leading_words(text);
        return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return forms.contains(w); }) &&
               std::all_of(words.begin(), words.end(), [&](const std::string& w) { return said(state, w); });
    };
    return said_phrase(state.procedure.name) ||
           std::any_of(state.procedure.keywords.begin(), state.procedure.keywords.end(), said_phrase);
}

bool is_extreme(const ReaderState& state, const std::string& word) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    return holds_any(vocabulary.extremum_words, forms_in_full(vocabulary, word));
}

// A distinctive word of the model that may tell kinds of a noun apart: not an extreme, a sum, a
// scene, a station or a word read as a value.
bool may_name_kind(const ReaderState& state, const std::string& word) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const auto weight = state.index.idf.find(word);
    return weight != state.index.idf.end() && weight->second >= distinctive_threshold(state.index) &&
           !is_sum_word(word) && !state.implying_words.contains(word) && !is_extreme(state, word) &&
           !vocabulary.scene_words.contains(word) && !vocabulary.station_words.contains(word);
}

// Whether the capability has an input of each value the reading placed.
bool takes_values(const CapabilityWords& capability, const Reading& reading) {
    return std::all_of(reading.inputs.begin(), reading.inputs.end(), [&](const auto& input) {
        return std::any_of(capability.inputs.begin(), capability.inputs.end(),
                           [&](const QuantityWords& own) { return own.symbol == input.first; });
    });
}

// Whether another capability that takes the values read names a quantity with the word before the
// noun ("halt speed" of a halt stopper when "halt zorp speed" is asked): the words name a
// quantity the model gives from what the question states.
bool names_other_quantity(const ReaderState& state, const WordSet& word, const WordSet& noun) {
    const auto names = [&](const QuantityWords& quantity) {
        return noun.contains(quantity.last_head) && holds_any(quantity.words, word);
    };
    return std::any_of(state.reader.capabilities.begin(), state.reader.capabilities.end(), [&](const auto& entry) {
        const CapabilityWords& other = entry.second;
        return &other != &state.words && takes_values(other, state.reading) &&
               (std::any_of(other.outputs.begin(), other.outputs.end(), names) ||
                std::any_of(other.inputs.begin(), other.inputs.end(), names));
    });
}

bool doubted_kind(const Reading& reading) {
    return std::any_of(reading.doubts.begin(), reading.doubts.end(),
                       [](const Doubt& doubt) { return doubt.kind == DoubtKind::AskedOtherKind; });
}

}  // namespace

void check_asked_other_qualifier(ReaderState& state) {
    const OutputSpec* target = state.reading.target ? declared_output(state.procedure, *state.reading.target) : nullptr;
    if (target == nullptr || state.question.asked_ratio || state.question.how_subject ||
        state.question.asked_phrase.head.size() < 2)
        return;
    const QuantityWords& target_words = state.words.of(*target);
    if (target_words.head.size() < 2 || doubted_kind(state.reading)) return;
    // The asked noun is the target's, written as the model writes it or in another of its forms.
    const std::string last = content_form(state.question.asked_phrase.head.back());
    if (last.empty()) return;
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const WordSet noun = forms_in_full(vocabulary, last);
    if (!noun.contains(target_words.last_head)) return;
    // The target's own qualifier the question never says; read only for a word that may ask another kind.
    const auto kind_unsaid = [&] {
        const std::vector<std::string> named = content_words(target_words.head);
        return named.size() >= 2 && std::any_of(named.begin(), named.end() - 1, [&](const std::string& word) {
                   return !is_extreme(state, word) && !said(state, word);
               });
    };
    // The content words of the asked head, read once for the question, but for the noun.
    for (const std::string& word : state.question.asked_pieces) {
        if (word == last || !may_name_kind(state, word)) continue;
        const WordSet forms = forms_in_full(vocabulary, word);
        if (holds_any(target_words.named_with_synonyms, forms) || !kind_unsaid() ||
            !names_other_quantity(state, forms, noun) || said_of_capability(state, word))
            continue;
        state.reading.doubts.push_back({DoubtKind::AskedOtherKind, {word, target->meaning}});
        return;
    }
}

}  // namespace ov

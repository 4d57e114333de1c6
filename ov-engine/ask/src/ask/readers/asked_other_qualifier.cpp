#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Whether the words hold the word, whole or in every piece of a hyphenated word.
bool said_in(const WordSet& words, const ReaderState& state, const std::string& word) {
    const auto said = [&](std::string_view piece) {
        return holds_any(words, forms_in_full(state.reader.vocabulary, normalize_word(piece)));
    };
    return said(word) || std::ranges::all_of(hyphen_parts(word), said);
}

// The content words of a text before the first word that opens a phrase after its noun ("zorp
// gauge" of "zorp gauge of a blip"), hyphenated words in pieces.
std::vector<std::string> leading_words(const std::string& text) {
    std::vector<std::string> words;
    for (const Token& token : tokenize(text)) {
        if (token.kind != TokenKind::Word) continue;
        const std::string word = plain_word(token);
        if (is_phrase_stop_word(word)) break;
        for (std::string& piece : hyphen_pieces(word, content_form)) words.push_back(std::move(piece));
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
        if (std::ranges::none_of(forms, [&](const std::string& form) { return lower.find(form) != std::string::npos; }))
            return false;
        const std::vector<std::string> words = leading_words(text);
        return holds_any(forms, words) && std::ranges::all_of(words, [&](const std::string& w) {
                   return said_in(state.question.words, state, w);
               });
    };
    return said_phrase(state.procedure.name) || std::ranges::any_of(state.procedure.keywords, said_phrase);
}

// A word that may tell kinds of a noun apart: not an extreme, a sum, a scene, a station or a word read as a value.
bool may_name_kind(const ReaderState& state, const AskedQualifier& qualifier) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const std::string& word = qualifier.word;
    return !is_sum_word(word) && !state.implying_words.contains(word) &&
           !is_extremum_word(state.reader.vocabulary, word) && !vocabulary.scene_words.contains(word) &&
           !vocabulary.station_words.contains(word);
}

// Whether the capability takes every value the reading placed: an input of the same symbol, or of
// the same kind and type, as a capability reading the question its own way would place it.
bool takes_values(const ReaderState& state, const ProcedureSpec& other) {
    return std::ranges::all_of(state.reading.inputs, [&](const auto& input) {
        const InputSpec* own = declared_input(state.procedure, input.first);
        return std::ranges::any_of(other.inputs, [&](const InputSpec& spec) {
            return spec.symbol == input.first || (own != nullptr && spec.kind == own->kind && spec.type == own->type);
        });
    });
}

// Whether another capability that takes the values read gives a quantity named with the word and
// the asked noun ("halt speed" of a halt stopper when "halt zorp speed" is asked), under another
// symbol than the target's: the words name a quantity the model gives from what the question states.
// Of a target named by its noun alone, any capability's such quantity is another ("halt speed"), and
// so is one a capability only takes, where the word is one the model names kinds by ("crest speed").
bool names_other_quantity(const ReaderState& state, const AskedQualifier& qualifier, const OutputSpec& target) {
    const bool noun_alone = state.words.of(target).head.size() == 1;
    const bool kind_word = state.reader.vocabulary.kind_qualifiers.contains(qualifier.word);
    return std::ranges::any_of(qualifier.named, [&](const ModelQuantity& quantity) {
        const ProcedureSpec& other = *quantity.procedure;
        const std::string& symbol =
            quantity.output ? other.outputs[quantity.index].symbol : other.inputs[quantity.index].symbol;
        return (quantity.output || (noun_alone && kind_word)) && &other != &state.procedure &&
               (noun_alone || takes_values(state, other)) && symbol != target.symbol;
    });
}

// Whether the output's label or meaning holds a form of the word.
bool output_holds(const OutputSpec& output, const QuantityWords& words, const WordSet& forms) {
    return holds_any(words.named_with_synonyms, forms) || holds_any(forms, content_words(output.label));
}

// Whether the target is named with words after the asked noun's "of": only then do they qualify the
// noun ("angle of the blip wave" asks for a kind of wave angle, "blip number of the flow" for a plain one).
bool of_names_target(const AskedQualifiers& asked, const OutputSpec& target, const QuantityWords& words) {
    return std::ranges::any_of(asked.words, [&](const AskedQualifier& word) {
        return word.after_of && output_holds(target, words, word.forms);
    });
}

// An asked word the target lacks that is itself the noun of a quantity, with which the model names no quantity of the
// asked noun, though it names quantities by that noun ("blip angle" where the model names angles and blip numbers but
// no blip angle): the asked words name a quantity no capability gives.
const AskedQualifier* named_nowhere(const ReaderState& state, const AskedQualifiers& asked, const OutputSpec& target) {
    if (!asked.noun_names_quantities) return nullptr;
    const QuantityWords& words = state.words.of(target);
    const bool of_qualifies = of_names_target(asked, target, words);
    const bool holds_noun = output_holds(target, words, asked.noun_forms);
    for (const AskedQualifier& word : asked.words)
        if (word.named.empty() && word.names_alone && (!word.after_of || of_qualifies) && may_name_kind(state, word) &&
            !(holds_noun && output_holds(target, words, word.forms)) && !said_of_capability(state, word.word))
            return &word;
    return nullptr;
}

// An asked word before the target's noun that no word of the target holds, with which another
// capability taking the values gives a quantity of that noun, when the asked words never say the
// target's own qualifier, or the target is named by its noun alone ("dynamic zorp" of a plain zorp).
const AskedQualifier* named_otherwise(const ReaderState& state, const AskedQualifiers& asked,
                                      const OutputSpec& target) {
    const QuantityWords& words = state.words.of(target);
    if (words.head.empty() || !asked.noun_forms.contains(words.last_head)) return nullptr;
    const std::vector<std::string> qualifiers = qualified_noun(words.head).qualifiers;
    const auto unsaid = [&](const std::string& word) {
        return !is_extremum_word(state.reader.vocabulary, word) && !said_in(asked.clause, state, word);
    };
    if (!qualifiers.empty() && std::ranges::none_of(qualifiers, unsaid)) return nullptr;
    const bool of_qualifies = of_names_target(asked, target, words);
    for (const AskedQualifier& word : asked.words)
        if ((!word.after_of || of_qualifies) && may_name_kind(state, word) && distinctive(state.index, word.word) &&
            !output_holds(target, words, word.forms) && names_other_quantity(state, word, target) &&
            !said_of_capability(state, word.word))
            return &word;
    return nullptr;
}

}  // namespace

void check_asked_other_qualifier(ReaderState& state, const OutputSpec& target) {
    if (state.question.asked_ratio || state.question.how_subject || state.reading.doubted(DoubtKind::AskedOtherKind))
        return;
    const AskedQualifiers& asked = asked_qualifiers(state);
    const AskedQualifier* word = named_nowhere(state, asked, target);
    if (word == nullptr) word = named_otherwise(state, asked, target);
    if (word != nullptr) state.doubt(DoubtKind::AskedOtherKind, {word->word, target.meaning});
}

}  // namespace ov

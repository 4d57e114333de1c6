#include "ask/readers/reader_state.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"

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
        asked.merge(forms_in_full(state.reader.vocabulary, normal_word(token)));
    }
    return asked;
}

// The words after an "of" that follows the asked head's last word, up to the phrase's end or the next "of" ("blip wave"
// of "angle of the blip wave at ...", "zorp" of "rate of zorp of a blip"): what the noun is of.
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
    if (std::ranges::any_of(asked.words, [&](const AskedQualifier& q) { return q.word == word; })) return;
    AskedQualifier qualifier{word, forms_in_full(state.reader.vocabulary, word), after_of, false, {}};
    // The quantities holding a form of the word, each once; a choice input's meaning lists its
    // choices ("calm or brisk"): no noun names it.
    std::vector<const QuantityWords*> seen;
    for (const std::string& form : qualifier.forms) {
        for (const QuantityPlace& place : held_at(state.reader.quantities_with_word, form)) {
            const ProcedureSpec& procedure = state.model.procedures[place.procedure];
            const QuantityWords& quantity = state.quantity_at(place);
            if (listed(seen, &quantity)) continue;
            seen.push_back(&quantity);
            if (asked.noun_forms.contains(quantity.last_head))
                qualifier.named.push_back({&procedure, place.output, place.index});
            const bool choice = !place.output && !procedure.inputs[place.index].choices.empty();
            qualifier.names_alone =
                qualifier.names_alone || (!choice && qualifier.forms.contains(qualified_noun(quantity.head).noun));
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

// Whether words after an output's noun that the asked phrase does not say narrow it to a part
// ("zorp of each tier"): such an output is no other kind of the asked noun. Words naming a kind
// the model tells quantities by ("zorp as a true zorp") make it another kind.
bool narrowed_past_asked(const ReaderState& state, const QuantityWords& output) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const PhraseWords phrase = phrase_words(output.meaning, 0, output.meaning.size(), vocabulary);
    if (holds_any(vocabulary.kind_qualifiers, phrase.tail, normalize_word)) return false;
    WordSet asked = normal_word_set(state.question.asked_phrase.head);
    asked.merge(normal_word_set(state.question.asked_phrase.tail));
    return std::ranges::any_of(phrase.tail, [&](const std::string& word) {
        const std::string normal = normalize_word(word);
        return !is_generic_word(normal) && !is_stop_word(normal) && !asked.contains(normal);
    });
}

// Whether another capability reading the values has an output whose name holds the word and ends in the noun ("outer
// blip" beside the blip's values), or, the target's own qualifier unsaid ("inner blip"), any quantity does.
bool named_by_another(const ReaderState& state, const WordSet& forms, const QuantityWords& own) {
    const std::vector<std::string> qualifiers = qualified_noun(own.head).qualifiers;
    const bool qualified = !qualifiers.empty() && !holds_any(asked_clause_forms(state), qualifiers);
    return std::ranges::any_of(held_at(state.reader.quantities_with_word, own.noun), [&](const QuantityPlace& place) {
        const ProcedureSpec& other = state.model.procedures[place.procedure];
        const QuantityWords& output = state.quantity_at(place);
        return output.noun == own.noun && holds_any(output.named_with_synonyms, forms) &&
               other.key != state.procedure.key && (qualified || (place.output && takes_values_read(state, other)));
    });
}

// An output's station by the first station word of its meaning, and the meaning's other words.
struct StationedMeaning {
    std::optional<size_t> station;
    std::vector<std::string> rest;
};

StationedMeaning stationed_meaning(const ReaderState& state, const OutputSpec& output) {
    StationedMeaning meaning;
    for (std::string& word : word_pieces(state.words.of(output).meaning)) {
        const std::optional<size_t> station = state.reader.vocabulary.station_of(word);
        if (!station)
            meaning.rest.push_back(std::move(word));
        else if (!meaning.station)
            meaning.station = station;
    }
    return meaning;
}

// The station word written right after the asked head words ("speed behind it"), when the head holds none itself.
std::optional<std::pair<std::string, size_t>> asked_station(const ReaderState& state) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    const auto stationed = [&](const std::string& w) { return state.reader.vocabulary.station_of(w).has_value(); };
    if (head.empty() || std::ranges::any_of(head, stationed)) return std::nullopt;
    const auto [from, end] = state.question.asked_range;
    for (size_t k = std::max<size_t>(from, 1); k < end && k < state.tokens.size(); ++k) {
        const Token& before = state.tokens[k - 1];
        if (before.kind != TokenKind::Word || plain_word(before) != head.back()) continue;
        const std::string word = plain_word(state.tokens[k]);
        const std::optional<size_t> station = state.reader.vocabulary.station_of(word);
        return station ? std::optional(std::pair{word, *station}) : std::nullopt;
    }
    return std::nullopt;
}

// Whether any word of the capability, its name's or a quantity's, is one of the forms.
bool capability_holds(const CapabilityWords& words, const WordSet& forms) {
    return holds_any(words.described, forms) || words.any_quantity([&](const QuantityWords& quantity) {
        return holds_any(quantity.named_with_synonyms, forms);
    });
}

// A word before the asked noun that names a kind of it the capability never names.
std::optional<std::string> other_kind(const ReaderState& state) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    for (size_t k = 0; k + 1 < head.size(); ++k) {
        const std::string word = content_form(head[k]);
        if (word.empty() || !vocabulary.kind_qualifiers.contains(word)) continue;
        if (!capability_holds(state.words, forms_in_full(vocabulary, word))) return word;
    }
    return std::nullopt;
}

}  // namespace

const AskedQualifiers& asked_qualifiers(const ReaderState& state) {
    if (!state.question.asked_qualifiers) state.question.asked_qualifiers = read_asked_qualifiers(state);
    return *state.question.asked_qualifiers;
}

bool qualifier_left_to_rule(const ReaderState& state, const OutputSpec& target, const std::string& word) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    // The word qualifies the target's own noun as the question writes it, or its symbol written for it ("total zb").
    const QuantityWords& own = state.words.of(target);
    const std::string& noun = own.noun;
    const WordSet& asked = state.question.asked_head_forms;
    if (noun.empty() || (!asked.contains(noun) && !asked.contains(own.whole_symbol))) return false;
    if (sum_word_tells_quantities(state, word, target)) return false;
    const WordSet forms = forms_in_full(vocabulary, word);
    // An extreme ("maximum") changes the result wherever the model names one.
    if (holds_any(vocabulary.extremum_words, forms)) return false;
    size_t with_noun = 0;
    for (const OutputSpec& output : state.procedure.outputs) {
        const QuantityWords& words = state.words.of(output);
        // The word of another output of this capability may ask for that one.
        if (holds_any(words.named_with_synonyms, forms)) return false;
        const bool repeat = quantity_symbol(vocabulary, state.procedure, output.symbol) != output.symbol;
        if (!repeat && words.noun == noun && (output.symbol == target.symbol || !narrowed_past_asked(state, words)))
            ++with_noun;
    }
    return with_noun == 1 && !named_by_another(state, forms, own);
}

void check_asked_station(ReaderState& state, const OutputSpec& target) {
    const std::optional<std::pair<std::string, size_t>> asked = asked_station(state);
    if (!asked) return;
    const StationedMeaning own = stationed_meaning(state, target);
    if (!own.station || *own.station == asked->second) return;
    const OutputSpec* at_station = sole(state.procedure.outputs, [&](const OutputSpec& output) {
        const StationedMeaning meaning = stationed_meaning(state, output);
        return meaning.station == asked->second && meaning.rest == own.rest;
    });
    if (at_station != nullptr)
        state.reading.target = at_station->symbol;
    else
        state.doubt(DoubtKind::AskedAtOtherStation, {asked->first, target.meaning});
}

void check_asked_noun_qualifier(ReaderState& state, const OutputSpec& target) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    if (state.question.asked_ratio || head.size() < 2) return;
    QualifiedNoun named = qualified_noun(state.words.of(target).head);
    const std::unordered_set<std::string>& kinds = state.reader.vocabulary.kind_qualifiers;
    std::erase_if(named.qualifiers, [&](const std::string& word) { return !kinds.contains(word); });
    if (named.qualifiers.empty()) return;
    // The asked noun is its last content word ("zorp" of "blip zorp number").
    const std::string asked_noun = qualified_noun(head).noun;
    if (asked_noun.empty() || !forms_in_full(state.reader.vocabulary, asked_noun).contains(named.noun)) return;
    if (holds_any(asked_qualifiers(state).clause, named.qualifiers)) return;
    if (const std::optional<std::string> word = other_kind(state))
        state.doubt(DoubtKind::AskedOtherKind, {*word, target.meaning});
}

std::string content_form(std::string_view word) {
    std::string normal = normalize_word(word);
    return normal.size() < 3 || is_generic_word(normal) || is_stop_word(normal) ? std::string() : normal;
}

QualifiedNoun qualified_noun(const std::vector<std::string>& head) {
    QualifiedNoun named;
    for (const std::string& word : head) {
        std::string normal = content_form(word);
        if (normal.empty()) continue;
        if (!named.noun.empty()) named.qualifiers.push_back(named.noun);
        named.noun = std::move(normal);
    }
    return named;
}

bool takes_values_read(const ReaderState& state, const ProcedureSpec& other) {
    return std::ranges::all_of(state.reading.inputs, [&](const auto& input) {
        const InputSpec* read = declared_input(state.procedure, input.first);
        return std::ranges::any_of(other.inputs, [&](const InputSpec& spec) {
            return spec.symbol == input.first &&
                   (read == nullptr || is_list_type(read->type) == is_list_type(spec.type));
        });
    });
}

}  // namespace ov

#include "ask/readers/reader_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ask/search/words.h"
#include "ask/words/capability_words.h"
#include "ask/words/number_codes.h"
#include "ask/words/typed_numbers.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr float LIST_MARGIN = 1.25f;
constexpr float NUMBER_MARGIN = 1.5f;
// A list right after an input's symbol is that input's, whatever words stand around it.
constexpr float NAMED_BY_SYMBOL = 1.0e6f;

std::vector<const InputSpec*> unplaced_inputs(const ReaderState& state, bool (*typed)(const std::string&)) {
    std::vector<const InputSpec*> inputs;
    for (const InputSpec& input : state.procedure.inputs)
        if (typed(input.type) && !state.is_placed(input)) inputs.push_back(&input);
    return inputs;
}

bool is_whole(double value) { return value == std::trunc(value); }

int64_t saturated_integer(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// The lists, in question order, each on the next list input that takes its shape.
void place_lists_in_order(ReaderState& state, const std::vector<const InputSpec*>& inputs) {
    size_t cursor = 0;
    for (const ListValue& list : state.lists) {
        while (cursor < inputs.size() && !list_on_input(list, *inputs[cursor]) && !inputs[cursor]->required) ++cursor;
        std::optional<JsonValue> value = cursor < inputs.size() ? list_on_input(list, *inputs[cursor]) : std::nullopt;
        if (value)
            state.placed.insert_or_assign(inputs[cursor++]->symbol, std::move(*value));
        else
            ++state.reading.unread;
    }
}

// Whether the token at `w` belongs to the value before it: the unit written after an earlier number, or the words that
// qualify that unit (a unit the model's words qualify, read as the unit and the quantity's words).
bool part_of_previous_value(const ReaderState& state, size_t w) {
    constexpr size_t LONGEST_VALUE = 9;  // a number, its longest unit and a qualifier
    size_t number = w;
    while (number > 0 && w - number < LONGEST_VALUE && state.tokens[number].kind != TokenKind::Number) --number;
    if (state.tokens[number].kind != TokenKind::Number) return false;
    const std::optional<UnitRun>& unit = state.unit_after(number);
    const size_t end = number + (unit ? unit->count : 0);
    return w <= end || (w <= end + 2 && state.qualified_unit_at(end + 1) != nullptr);
}

// "mass 60 t" for a weight: the word is the name of the kind the value is written in, and the value is read as the
// input's quantity by a rule of the model, so the word names the value as written, not another input.
bool names_value_as_written(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                            const std::string& word) {
    if (!number.unit || !state.dimensioned(input)) return false;
    const std::optional<UnitRun> meant = unit_for_input(state, number.unit, input, state.tokens[number.position].value);
    if (!meant || meant->read_as.empty()) return false;
    const auto kind = state.model.kinds.find(word);
    return kind != state.model.kinds.end() && kind->second.dim == number.unit->unit.dim;
}

// Whether the value is written before the noun it measures ("a narrow 5 cm^2 slot"): the word
// right after it (and its unit) is a word of the input, and the word before it, `before`, names
// no input of this capability, so it qualifies that noun rather than labelling the value.
bool measures_noun_after(const ReaderState& state, const StatedNumber& number, const WordSet& input_words,
                         const std::string& before) {
    const std::string word = normal_word_at(state.tokens, number.position + number.span + 1);
    if (word.empty() || is_generic_word(word) || !input_words.contains(word)) return false;
    return std::ranges::none_of(state.procedure.inputs,
                                [&](const InputSpec& input) { return state.words.of(input).words.contains(before); });
}

// The word written right before a value names what it is ("Zeta 2.5", "Soak 300 s"): when it is a word of a quantity of
// the model that the input's words lack, the value is not that input's; a verb ("rolls 3000 km") names no quantity. The
// asked quantity written in full ("radius 250 m/s") names the result, not the value after it; a word of the value
// before ("100 m/s 30 deg") names that value.
// "drifting at a constant 300 m" for a capability at constant zorb: a word of the capability's
// name that none of its quantities has says the scene, not another quantity; so does any word of
// its name in plain words heading a terse question before its first value with a unit ("max climb
// prop 1100 kg ..."), not a bare one ("Mach 0.8") or one after a symbol ("M2 turn 15 deg").
bool says_the_scene(const ReaderState& state, const std::string& word, const StatedNumber& number) {
    const auto plain = [](const Token& token) {
        return token.kind == TokenKind::Word && std::ranges::none_of(token.text, is_ascii_digit);
    };
    const bool heads = number.unit && !number.pure &&
                       std::ranges::all_of(state.tokens.begin(), state.tokens.begin() + number.position, plain);
    const auto in_name = [&](const std::string& form) { return listed(state.words.name, form); };
    const std::vector<std::string>* spelled = acronym_words(state.reader.vocabulary, word);
    return (spelled ? std::ranges::all_of(*spelled, in_name)
                    : std::ranges::any_of(forms_in_full(state.reader.vocabulary, word), in_name)) &&
           (heads || !state.words.names_quantity(word));
}

// Whether the word names a quantity of the model of the value's dimension.
bool names_quantity_of_dimension(const ReaderState& state, const std::string& word, const StatedNumber& number) {
    return listed(held_at(state.reader.word_dimensions, word), number.unit->unit.dim);
}

// "soaks 250 kg/s": a word whose quantities are all of other dimensions than the value's unit does
// not name the value, when it is a word of no input of this capability (a verb that is also a noun
// of the model) or ends the value before it ("2000 N thrust 60 m/s", a terse list's label after its value).
bool names_no_quantity_of_unit(const ReaderState& state, const StatedNumber& number, const std::string& word) {
    if (!number.unit || number.pure) return false;
    if (!(number.position >= 2 && part_of_previous_value(state, number.position - 2)) && state.words.names_input(word))
        return false;
    return state.reader.word_dimensions.contains(word) && !names_quantity_of_dimension(state, word, number);
}

// Whether any field of the capability's document holds the word, in any form the model writes it.
bool capability_mentions(const ReaderState& state, const std::string& word) {
    const auto doc = state.index.doc_of_key.find(state.procedure.key);
    if (doc == state.index.doc_of_key.end()) return true;
    WordSet forms = forms_in_full(state.reader.vocabulary, word);
    add_written_forms(state.reader.vocabulary, word, forms);
    const std::vector<IndexField>& fields = state.index.docs[doc->second].fields;
    return std::ranges::any_of(forms, [&](const std::string& form) {
        return state.words.names_input(form) ||
               std::ranges::any_of(fields, [&](const IndexField& field) { return field.words.contains(form); });
    });
}

// "a 7000 km radius orbit", "is 1.2 m in radius", "a radius of 7000 km", "a wingspan of 11 m": the noun right after a
// value and its unit (or after its "in"), or before the "of" that leads to it, names a quantity of the value's
// dimension, or is a context label of it, that the capability never mentions, so the value measures that quantity.
bool measures_unmentioned_noun(const ReaderState& state, const StatedNumber& number) {
    if (!number.unit || number.pure) return false;
    const auto context_label = [&](const std::string& word) {
        return std::ranges::any_of(state.reader.vocabulary.context_labels, [&](const ContextLabel& label) {
            return label.dimension == number.unit->unit.dim && listed(label.words, word);
        });
    };
    const auto unmentioned_of_dimension = [&](size_t k) {
        const std::string word = normal_word_at(state.tokens, k);
        return !word.empty() && !is_generic_word(word) && !state.reader.symbols.contains(word) &&
               !capability_mentions(state, word) &&
               (names_quantity_of_dimension(state, word, number) || context_label(word));
    };
    const size_t p = number.position, after = p + number.span + 1;
    const bool in = after < state.tokens.size() && state.tokens[after].lower == "in";
    return unmentioned_of_dimension(after + (in ? 1 : 0)) ||
           (p >= 2 && state.tokens[p - 1].lower == "of" && unmentioned_of_dimension(p - 2));
}

// Whether the word is a word of a quantity of the model that the input's words lack.
bool word_of_other_quantity(const ReaderState& state, const std::string& word, const WordSet& input_words) {
    return !is_generic_word(word) && state.reader.quantity_words.contains(word) && !input_words.contains(word);
}

// "drains 2 m/s of stream": a value with a unit followed by "of" and words ending in a noun of another quantity of the
// model ("of cold stream") measures that quantity, whatever the word before it; so does the noun of a quantity of the
// value's dimension closing the value's phrase ("a duct of 0.2 m diameter."), not a result's closing the question.
bool measures_other_noun(const ReaderState& state, const StatedNumber& number, const WordSet& input_words) {
    const size_t of = number.position + number.span + 1;
    if (!number.unit || number.pure || of >= state.tokens.size() || state.tokens[of].kind != TokenKind::Word)
        return false;
    if (of + 1 == state.tokens.size() || state.tokens[of + 1].kind == TokenKind::Symbol) {
        const std::string noun = normal_word(state.tokens[of]);
        return state.reader.quantity_nouns.contains(noun) && !input_words.contains(noun) &&
               names_quantity_of_dimension(state, noun, number) &&
               !(of + 2 >= state.tokens.size() && state.words.names_output(noun));
    }
    if (state.tokens[of + 1].kind != TokenKind::Word) return false;
    // "of a zib" says whose the value is, not what it measures.
    if (state.tokens[of].lower != "of" || is_stop_word(state.tokens[of + 1].lower)) return false;
    // The noun ends the words after "of", before one running into a value: "of static thrust", "of thrust isp 300 s".
    constexpr size_t LONGEST_NAME = 3;
    size_t noun = of + 1;
    while (noun + 1 < state.tokens.size() && noun < of + LONGEST_NAME && is_content_word(state.tokens[noun + 1]) &&
           !(noun + 2 < state.tokens.size() && is_number(state.tokens[noun + 2])))
        ++noun;
    return word_of_other_quantity(state, normal_word(state.tokens[noun]), input_words);
}

// "at an airfield 1,000 m high": a word that only ever qualifies the input's own meaning ("airfield altitude" of
// "altitude"), or a scene's word a part of it ("a satellite 1,000 miles up"), names the value as the input.
bool qualifies_input_meaning(const ReaderState& state, const InputSpec& input, const std::string& word) {
    const auto found = state.reader.quantities_with_word.find(word);
    const std::vector<std::string>& key = state.words.of(input).meaning_key;
    const bool scene = state.reader.vocabulary.scene_words.contains(word);
    return found != state.reader.quantities_with_word.end() &&
           std::ranges::all_of(found->second, [&](const QuantityPlace& place) {
               std::vector<std::string> other = state.quantity_at(place).meaning_key;
               return std::erase(other, word) == 1 && (other == key || (scene && std::ranges::includes(key, other)));
           });
}

// "isp 320 s 120 t wet 45 t dry", "400 ft2 of wing 10000 lbf": a word between two values that the
// value before keeps as its own label, after an "of" too, does not name the value after it.
bool labels_value_before(const ReaderState& state, size_t p) {
    if (p < 3 || !part_of_previous_value(state, state.tokens[p - 2].lower == "of" ? p - 3 : p - 2)) return false;
    size_t number = p - 2;
    while (state.tokens[number].kind != TokenKind::Number) --number;
    if (number == 0 || state.tokens[number - 1].kind != TokenKind::Word) return false;  // no label to keep
    const std::optional<UnitRun>& unit = state.unit_after(number);
    return !labels_next_value(state.tokens, number, unit ? unit->count : 0);
}

bool named_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                     const WordSet& input_words) {
    if (measures_other_noun(state, number, input_words) || measures_unmentioned_noun(state, number) ||
        label_names_other_quantity(state, number, input_words) || labels_other_kind(state, number, input) ||
        measured_otherwise(state, number, input) || labelled_as_no_input(state, number) ||
        labelled_by_other_symbol(state, number, input) || labelled_at_other_condition(state, number, input))
        return true;
    const size_t p = number.position;
    if (p == 0 || part_of_previous_value(state, p - 1)) return false;
    if (const std::optional<std::string> ratio = ratio_label(state.tokens, p))
        return !input_words.contains(*ratio) && !unit_before_label_mark(state, number);
    // "m = 1 500 kg" of another capability's mass labels the value as "mass" would.
    const std::optional<std::string> noun = noun_of_other_symbol(state, p);
    if (!noun && (state.tokens[p - 1].kind != TokenKind::Word || labelled_by_end_of_change(state, p) ||
                  labels_value_before(state, p)))
        return false;
    std::string word = noun.value_or(normal_word(state.tokens[p - 1]));
    // "zib spent 3 kg": a verb of the model's that ends a phrase leaves the naming to the word before it.
    if (!noun && p >= 2 && state.reader.vocabulary.phrase_ending_verbs.contains(word) &&
        state.tokens[p - 2].kind == TokenKind::Word)
        word = normal_word(state.tokens[p - 2]);
    return !asked_head_ends_at(state, p) && word_of_other_quantity(state, word, input_words) &&
           !names_value_as_written(state, number, input, word) &&
           !names_by_quantity_read_as(state, number, input, word) &&
           !measures_noun_after(state, number, input_words, word) && !says_the_scene(state, word, number) &&
           !names_no_quantity_of_unit(state, number, word) && !qualifies_input_meaning(state, input, word);
}

bool eligible(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    // A value the model's words qualify as one quantity is never the value of another.
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    if (const std::string* qualified = state.qualified_unit_at(number.position + number.span + 1);
        qualified != nullptr && !takes_qualified(input.meaning, *qualified, vocabulary))
        return false;
    if (const std::optional<Dimension>& wanted = state.kind_dimension(input); wanted && !is_dimensionless(*wanted)) {
        // A unit of the input's own dimension is the one meant as written (unit_for_input).
        const bool fits = (number.unit && number.unit->unit.dim == *wanted) ||
                          unit_for_input(state, number.unit, input, state.tokens[number.position].value);
        if (!fits || reference_fit(state, number.position, input) == ReferenceFit::Unreadable) return false;
    } else if (!pure_for_input(state, number.unit, input)) {
        return false;
    }
    if (input.type == "integer" && (!is_whole(state.tokens[number.position].value) || number.percent)) return false;
    return !counted_for_other(state, input, number.position);
}

// Whether the words around a value hold a word of an output's meaning.
bool context_names_output(const ReaderState& state, const std::vector<ContextWord>& context) {
    return std::ranges::any_of(state.words.outputs, [&](const QuantityWords& output) {
        return context_match_score(context, output.meaning_word_set, state.index.idf) > 0.0f;
    });
}

// The lone-number rule: a single bare number that matches no words (scores no input) fills a single missing
// dimensionless input whose meaning names no more than a data set.
bool lone_number_fits(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                      const std::vector<ContextWord>& context, const std::vector<float>& scores) {
    if (state.dimensioned(input) || !number.pure || std::ranges::any_of(scores, [](float s) { return s != 0.0f; }))
        return false;
    if (input.type == "integer" && !is_whole(state.tokens[number.position].value)) return false;
    for (const std::string& word : state.words.of(input).meaning_words)
        if (!is_dataset_noun(word) && character_count(word) != 1) return false;
    return !context_names_output(state, context);
}

// Per value and input: whether the value may be the input's, eligible and named as no other quantity.
using FitTable = std::vector<std::vector<bool>>;

// Values still free that only one free required input can take by its kind: a number with a unit
// whose dimension fits exactly one free input and no other free value that fits no other input
// ("3.5 kg" read as a weight beside "14 N" that may be a weight or a push), or the one bare number
// left for the one required pure-number input left. Words beside the value that name another
// input keep it free; so do words that name a result, for a bare number. A value placed with no
// word of its input beside it is noted as placed by its kind alone.
void place_by_kind(ReaderState& state, const std::vector<StatedNumber>& numbers,
                   const std::vector<const InputSpec*>& inputs, const FitTable& fits_input, const ScoreTable& scores,
                   const std::vector<std::vector<ContextWord>>& contexts, Assignment& assignment) {
    const auto is_free = [&](size_t k) { return listed(assignment.free_columns, k); };
    // Required inputs only: an optional input takes a value only where its words or symbol name it ("at 30 km" is no
    // brim depth of a tank with no level); a bare number, a dimensioned one only after a capability's word ("leg 2").
    const auto fitting = [&](size_t v) {
        std::vector<size_t> required;
        const bool bare =
            numbers[v].pure && !state.words.all.contains(normal_word_at(state.tokens, numbers[v].position - 1));
        for (size_t k = 0; k < inputs.size(); ++k)
            if (inputs[k]->required && is_free(k) && fits_input[v][k] && !(bare && state.dimensioned(*inputs[k])))
                required.push_back(k);
        return required;
    };
    const auto fits = [&](size_t v, size_t k) { return listed(fitting(v), k); };
    // Words beside the value that fit an optional input no better than the required one it goes
    // to (a noun of both their meanings) leave it there.
    const auto only_words_for = [&](size_t v, size_t k) {
        for (size_t j = 0; j < inputs.size(); ++j)
            if (j != k && scores[v][j] > 0.0f &&
                (inputs[j]->required || !inputs[k]->required || scores[v][j] > scores[v][k]))
                return false;
        return true;
    };
    // A value with a unit that fits another input as well is no rival: the value that fits only
    // this input takes it, and the other, left one input, takes that one on the next pass. Nor is
    // the same value written again ("the thrust at 6 000 m ... climb at 6 000 m"): it is read once.
    const auto same_value = [&](size_t v, size_t w) {
        const std::optional<UnitRun>&a = numbers[v].unit, &b = numbers[w].unit;
        return state.tokens[numbers[v].position].value == state.tokens[numbers[w].position].value && a && b &&
               a->unit == b->unit;
    };
    const auto rival = [&](size_t v, size_t k) {
        return std::ranges::any_of(assignment.free_rows, [&](size_t w) {
            return w != v && fits(w, k) && (numbers[w].pure || fitting(w).size() == 1) && !same_value(v, w);
        });
    };
    std::vector<std::pair<size_t, size_t>> found;
    do {
        found.clear();
        for (const size_t v : assignment.free_rows) {
            const std::vector<size_t> columns = fitting(v);
            if (columns.size() != 1 || !only_words_for(v, columns.front())) continue;
            const size_t k = columns.front();
            if (rival(v, k) || (numbers[v].pure && context_names_output(state, contexts[v])) ||
                std::ranges::any_of(found, [&](const auto& pair) { return pair.second == k; }))
                continue;
            found.emplace_back(v, k);
        }
        for (const auto& [v, k] : found) {
            if (scores[v][k] == 0.0f) state.placed_by_kind.insert_or_assign(inputs[k]->symbol, numbers[v]);
            assignment.pairs.emplace_back(v, k);
            std::erase(assignment.free_rows, v);
            std::erase(assignment.free_columns, k);
        }
    } while (!found.empty());
}

bool ends_clause_at(const Token& token) { return token.kind == TokenKind::Number || is_mark_of(token, ",.;:?!"); }

// "and zorp to drain 100 kN": a word before the value, back to its clause's start or an "and", is another quantity's.
bool other_noun_before(const ReaderState& state, const StatedNumber& number, const WordSet& input_words) {
    for (size_t k = number.position; k-- > 0;) {
        const Token& token = state.tokens[k];
        if (ends_clause_at(token) || token.lower == "and" || part_of_previous_value(state, k)) return false;
        if (token.kind != TokenKind::Word) continue;
        if (word_of_other_quantity(state, normal_word(token), input_words)) return true;
    }
    return false;
}

// "6 zb is zorp": the word right after the value, or after a linking "is" there, is a word of a
// quantity of the model that the input's words lack, so the value measures that quantity.
bool said_to_be_other_noun(const ReaderState& state, const StatedNumber& number, const WordSet& input_words) {
    size_t next = number.position + number.span + 1;
    if (next < state.tokens.size() && (state.tokens[next].lower == "is" || state.tokens[next].lower == "are")) ++next;
    return word_of_other_quantity(state, normal_word_at(state.tokens, next), input_words);
}

// Two values of one quantity that no words placed, told as a change ("weight 700 kN -> 520 kN") or each told alike as
// either end ("zorb 40 m at the dock and 30 m at the mooring"), and the two free inputs that are the starting and the
// final end of a change of it: a change is told in the order it happens, so the first value is the starting end. Only
// where no other value could take them, and values told alike only where no other free input could.
void place_ends_in_order(const ReaderState& state, const std::vector<StatedNumber>& numbers,
                         const std::vector<const InputSpec*>& inputs, const ScoreTable& scores,
                         Assignment& assignment) {
    for (const size_t start : assignment.free_columns) {
        if (!names_end(state, *inputs[start], "from") || names_end(state, *inputs[start], "to")) continue;
        std::vector<size_t> rivals, finals;
        for (const size_t k : assignment.free_columns)
            if (k != start && state.kind_dimension(*inputs[k]) && inputs[k]->kind == inputs[start]->kind)
                (names_end(state, *inputs[k], "to") && !names_end(state, *inputs[k], "from") ? finals : rivals)
                    .push_back(k);
        if (finals.size() != 1) continue;
        std::vector<size_t> values;
        for (const size_t v : assignment.free_rows)
            if (eligible(state, numbers[v], *inputs[start]) && eligible(state, numbers[v], *inputs[finals.front()]))
                values.push_back(v);
        if (values.size() != 2) continue;
        std::ranges::sort(values, {}, [&](size_t v) { return numbers[v].position; });
        const WordSet& end_words = state.words.of(*inputs[start]).words;
        // Words beside the value name the quantity of both ends alike ("the zorb is 40 m ...
        // the zorb is 30 m"), or no word is there that names either end or another quantity.
        const auto told_alike = [&](size_t v) {
            const float first = scores[v][start], last = scores[v][finals.front()];
            if (first > 0.0f || last > 0.0f) return first == last;
            return !named_otherwise(state, numbers[v], *inputs[start], end_words) &&
                   !said_to_be_other_noun(state, numbers[v], end_words) &&
                   !other_noun_before(state, numbers[v], end_words);
        };
        // A change told outright ("300 km -> 36000 km") names its two ends beside another free
        // input of their kind; values told alike only where no other input could take them.
        if (!told_as_change(state, numbers[values[0]], numbers[values[1]]) &&
            (!rivals.empty() || !std::ranges::all_of(values, told_alike)))
            continue;
        assignment.pairs.emplace_back(values[0], start);
        assignment.pairs.emplace_back(values[1], finals.front());
        for (const size_t v : values) std::erase(assignment.free_rows, v);
        for (const size_t k : {start, finals.front()}) std::erase(assignment.free_columns, k);
        return;
    }
}

// An output's dimension: its kind's, or for a plain number written in a named unit ("deg", "km/h"), the unit's.
Dimension dimension_of(const ReaderState& state, const OutputSpec& output) {
    const Dimension dimension = state.words.of(output).dimension.value_or(Dimension{});
    if (!is_dimensionless(dimension) || output.unit.empty()) return dimension;
    const auto unit = parse_unit(output.unit);
    return unit ? unit->dim : dimension;
}

// The words right before the value at `p`, back to a preposition or a stop word: "Mach roughly" of "at Mach roughly 8".
std::vector<std::string> words_right_before(std::span<const Token> tokens, size_t p) {
    std::vector<std::string> words;
    for (size_t k = p; k-- > 0 && tokens[k].kind == TokenKind::Word;) {
        std::string word = normal_word(tokens[k]);
        if (is_phrase_stop_word(plain_word(tokens[k])) || is_stop_word(word)) break;
        words.push_back(std::move(word));
    }
    return words;
}

// Whether the words right before the value name the output and none of them the input or the
// capability's name: "at Mach roughly 8" is no pressure ratio where the Mach number is a result;
// "glide 2500 m" of a glide range says the capability; a written ratio ("L/D 14") labels it whole.
// The word running into the value labels it alone ("zib flow mach 2").
bool labelled_as_output(const ReaderState& state, size_t p, const WordSet& input, const WordSet& output) {
    const std::vector<std::string>& name = state.words.name;
    const std::vector<std::string> near = words_right_before(state.tokens, p);
    const auto of_input_or_name = [&](const std::string& w) { return input.contains(w) || listed(name, w); };
    if (ratio_label(state.tokens, p)) return false;
    if (!near.empty() && output.contains(near.front()) && !of_input_or_name(near.front())) return true;
    return std::ranges::none_of(near, of_input_or_name) && holds_any(output, near);
}

// A value said of one of two states that exclude each other ("zib 1.5" asked "with zab") is no value
// of an input said of the other, nor, where the capability says neither, of the question's; the state
// word nearest before it in its clause, back to an "at" ("zorp behind it at 2"), says which.
void doubt_value_of_other_state(ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    std::vector<std::string> label;
    for (size_t k = number.position; k-- > 0 && !ends_value_clause(state.tokens[k]) && state.tokens[k].lower != "at";)
        label.push_back(state.tokens[k].lower);
    for (const OppositeSenses& states : state.reader.vocabulary.exclusive_states) {
        const auto said = [&](const std::string& w) { return listed(states.words, w) || listed(states.opposite, w); };
        const auto labelled = std::ranges::find_if(label, said);
        if (labelled == label.end()) continue;
        const std::vector<std::string>& other = listed(states.words, *labelled) ? states.opposite : states.words;
        std::vector<std::string> against = state.words.of(input).meaning_words;
        if (std::ranges::none_of(state.words.all, said))
            for (const Token& token : state.tokens) against.push_back(token.lower);
        const auto found = std::ranges::find_first_of(against, other);
        if (found != against.end())
            return state.doubt(DoubtKind::ValueOfOtherState, {state.written(number), *labelled, *found});
    }
}

// Whether an output's words beside a value can mean the value is that result: not when the value's unit is of another
// dimension than the output, nor when the words right before the value are all the input's ("zorb ratio Z/Z* at blip
// 3", "zorb height at pod height 50 m", "a ramp at blip number 2" beside a result that is a blip number too) or its
// symbol runs into it ("the zib at the best blip condition cd 0.02": the words before the symbol ask).
bool could_describe(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                    const OutputSpec& output) {
    // A value after a word the model reads as an end ("a slide from 3,000 m") is given, not a result.
    const size_t p = number.position, said_from = code_words_start(state.tokens, p, state.reader.vocabulary);
    const std::string symbol = lower_case(input.symbol), label = p > 0 ? state.tokens[p - 1].lower : "";
    if ((said_from > 0 && state.reader.vocabulary.end_words.contains(state.tokens[said_from - 1].lower)) ||
        introduced_as_condition(state.tokens, p, number.span, state.words.of(input).words) ||
        dimension_of(state, output) != number.dimension() ||
        (!is_stop_word(label) &&
         (label == symbol || label == symbol.substr(0, symbol.find_last_not_of("0123456789") + 1))))
        return false;
    // The words right before it, all the input's; before the one preposition joining them ("an entry at 7.8 km/s").
    const std::vector<std::string> near = words_right_before(state.tokens, label == "at" || label == "of" ? p - 1 : p);
    return near.empty() || !holds_all(state.words.of(input).words, near);
}

// The number as the input's value, noted where it is read as another quantity or in the unit the model's words mean.
InputValue noted_value(ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const Token& token = state.tokens[number.position];
    if (state.dimensioned(input)) {
        const UnitRun meant = *unit_for_input(state, number.unit, input, token.value);
        const bool perpendicular = reference_fit(state, number.position, input) == ReferenceFit::Perpendicular;
        std::string text = perpendicular ? complement_text(state, number.position, meant) : value_text(token, meant);
        note_read_as(state, token, number.unit, meant, text);
        if (perpendicular) note_complement(state, number.position, input, text);
        return text;
    }
    const bool share = number.percent && state.words.of(input).lower_meaning.find("percent") == std::string::npos;
    if (input.type == "integer" && !share) return saturated_integer(token.value);
    const double pure = share ? token.value / 100.0 : pure_value(token, number.unit);
    note_pure_value(state, token, number.unit, pure);
    return pure;
}

// The number as the input's value, noted where it is read otherwise than written.
void place_number(ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    InputValue value = noted_value(state, number, input);
    if (count_value(state, input, number.position, value))
        state.placed.insert_or_assign(input.symbol, std::move(value));
}

// Whether a word is one of the meaning of an input that holds a value: an optional input sharing
// it is not mentioned by it.
bool names_placed_input(const ReaderState& state, const std::string& word) {
    return std::ranges::any_of(state.procedure.inputs, [&](const InputSpec& input) {
        return state.given(input) && listed(state.words.of(input).meaning_words, word);
    });
}

}  // namespace

bool asked_head_ends_at(const ReaderState& state, size_t p) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    if (head.empty() || head.size() > p) return false;
    return std::ranges::equal(state.tokens.subspan(p - head.size(), head.size()), head,
                              [](const Token& token, const std::string& word) {
                                  return token.kind == TokenKind::Word && lower_case(plain_word(token)) == word;
                              });
}

bool names_end(const ReaderState& state, const InputSpec& input, const char* end_word) {
    const std::string& meaning = state.words.of(input).lower_meaning;
    return std::ranges::any_of(held_at(state.reader.vocabulary.end_words, end_word),
                               [&](const std::string& word) { return meaning.find(word) != std::string::npos; });
}

bool told_as_change(const ReaderState& state, const StatedNumber& first, const StatedNumber& second, bool ordered) {
    bool linked = true, labelled = true, to = false, joined = false, framed_between = true;
    for (size_t k = first.position + first.span + 1; k < second.position; ++k) {
        const Token& token = state.tokens[k];
        const bool arrow = token.text == "-" || token.text == ">" || token.text == "→";
        to = to || token.lower == "to" || token.text == ">" || token.text == "→";
        joined = joined || token.lower == "and";
        linked = linked && (arrow || token.lower == "to" || token.lower == "down" || token.lower == "up");
        labelled = labelled && (arrow || (token.kind == TokenKind::Word && token.lower != "to"));
        framed_between = framed_between && !ends_clause_at(token);
    }
    if (!to && (ordered || !joined)) return false;
    if (to && (linked || labelled)) return true;
    const char* opening = to ? "from" : "between";
    for (size_t k = first.position; k-- > 0 && !ends_clause_at(state.tokens[k]);)
        if (state.tokens[k].lower == opening) return framed_between;
    return false;
}

bool distinctive(const SearchIndex& index, const std::string& word) {
    const auto weight = index.idf.find(word);
    return weight != index.idf.end() &&
           weight->second >= std::log(static_cast<float>(index.docs.size()) / 15.0f + 1.0f);
}

void place_lists(ReaderState& state) {
    const std::vector<const InputSpec*> inputs = unplaced_inputs(state, is_list_type);
    if (state.lists.size() >= 2 && inputs.size() >= 2) {
        ScoreTable scores(state.lists.size(), std::vector<float>(inputs.size(), 0.0f));
        bool any_words = false;
        for (size_t j = 0; j < state.lists.size(); ++j) {
            const size_t at = state.lists[j].position;
            const std::vector<ContextWord> context = state.context_words(at, 0);
            // The word before a list or its bracket: an input's symbol ("ε 0.1, 0.12") or an end ("from (6 800, 0)").
            const size_t p = at > 0 && is_symbol(state.tokens[at - 1], "(") ? at - 1 : at;
            const bool word_before = p > 0 && state.tokens[p - 1].kind == TokenKind::Word;
            const InputSpec* written = word_before ? input_written(state.procedure, state.tokens[p - 1]) : nullptr;
            const std::string end = p > 0 ? state.tokens[p - 1].lower : std::string();
            for (size_t k = 0; k < inputs.size(); ++k) {
                if (!list_on_input(state.lists[j], *inputs[k])) continue;
                scores[j][k] = written == inputs[k] || names_end(state, *inputs[k], end.c_str())
                                   ? NAMED_BY_SYMBOL
                                   : context_match_score(context, state.words.of(*inputs[k]).words, state.index.idf);
                any_words = any_words || scores[j][k] > 0.0f;
            }
        }
        const Assignment assignment = assign_values(scores, LIST_MARGIN);
        if (assignment.pairs.size() == state.lists.size()) {
            for (const auto& [list, input] : assignment.pairs)
                state.placed.insert_or_assign(inputs[input]->symbol, *list_on_input(state.lists[list], *inputs[input]));
            return;
        }
        if (any_words) state.doubt(DoubtKind::ListsUnclear);
    }
    place_lists_in_order(state, inputs);
}

// The asked words after a value name the result; they name no optional input there ("... at 39000 ft:
// what Mach number?" gives no reference length of a Reynolds number), nor any input of a value a
// colon after them opens ("the zorp roll for a bizjet: 18,000 lb" is no "thrust during the roll").
const WordSet* asked_words_left_out(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const size_t p = number.position, asked_from = state.question.asked_range.first;
    const bool unasked = (!input.required && p < asked_from) || (p > asked_from + 1 && state.tokens[p - 1].text == ":");
    return unasked ? &state.question.asked_pieces : nullptr;
}

void place_numbers(ReaderState& state, const std::vector<StatedNumber>& numbers) {
    const std::vector<const InputSpec*> inputs = unplaced_inputs(state, is_number_type);
    std::vector<std::vector<ContextWord>> contexts;
    const CapabilityWords& capability = state.words;
    std::vector<const WordSet*> words;
    for (const StatedNumber& number : numbers) contexts.push_back(state.context_words(number.position, number.span));
    for (const InputSpec* input : inputs) words.push_back(&capability.of(*input).words);

    ScoreTable scores(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
    FitTable fits(numbers.size(), std::vector<bool>(inputs.size(), false));
    for (size_t v = 0; v < numbers.size(); ++v)
        for (size_t k = 0; k < inputs.size(); ++k) {
            fits[v][k] =
                eligible(state, numbers[v], *inputs[k]) && !named_otherwise(state, numbers[v], *inputs[k], *words[k]);
            if (fits[v][k])
                scores[v][k] = context_match_score(contexts[v], *words[k], state.index.idf,
                                                   asked_words_left_out(state, numbers[v], *inputs[k]));
        }
    Assignment assignment = assign_values(scores, NUMBER_MARGIN);

    const size_t* required = sole(assignment.free_columns, [&](size_t k) { return inputs[k]->required; });
    if (assignment.free_rows.size() == 1 && required != nullptr) {
        const size_t v = assignment.free_rows.front(), k = *required;
        if (lone_number_fits(state, numbers[v], *inputs[k], contexts[v], scores[v])) {
            assignment.pairs.emplace_back(v, k);
            assignment.free_rows.clear();
        }
    }
    place_by_kind(state, numbers, inputs, fits, scores, contexts, assignment);
    place_ends_in_order(state, numbers, inputs, scores, assignment);

    // The words of the asked quantity before a value ("the water depth at 80,000 ft")
    // ask for the result; they do not describe the value.
    const WordSet& asked = state.question.asked_pieces;
    for (const auto& [v, k] : assignment.pairs) {
        const float own = context_match_score(contexts[v], *words[k], state.index.idf);
        std::vector<ContextWord> describing = contexts[v];
        const bool terse_heading =
            own > 0 && std::all_of(state.tokens.begin(), state.tokens.begin() + numbers[v].position, is_content_word);
        // Nor does a unit's name ("deg", "km"): the value's own dimension already says which results it may be; nor a
        // word of the capability's name heading a terse question before a value its input's words label ("zorb flow
        // mach 2").
        std::erase_if(describing, [&](const ContextWord& word) {
            return asked.contains(word.word) || (capability.names_output(word.word) && parse_unit(word.word)) ||
                   (listed(capability.name, word.word) && terse_heading);
        });
        for (const OutputSpec& output : state.procedure.outputs) {
            const WordSet& output_words = capability.of(output).words;
            if (!could_describe(state, numbers[v], *inputs[k], output)) continue;
            if (context_match_score(describing, output_words, state.index.idf) > own ||
                labelled_as_output(state, numbers[v].position, *words[k], output_words)) {
                state.doubt(DoubtKind::ValueDescribesResult,
                            {state.tokens[numbers[v].position].text, inputs[k]->symbol});
                break;
            }
        }
        doubt_value_of_other_state(state, numbers[v], *inputs[k]);
        place_number(state, numbers[v], *inputs[k]);
    }
    keep_unread_values(state, numbers, assignment.free_rows);
}

void place_optional_the_result_needs(ReaderState& state, const OutputSpec& target) {
    Reading& reading = state.reading;
    if (reading.unread == 0) return;
    const std::vector<Token>& meaning = state.words.of(target).meaning;
    const InputSpec* needed = sole(state.procedure.inputs, [&](const InputSpec& input) {
        const bool named = std::ranges::any_of(meaning, [&](const Token& token) { return token.text == input.symbol; });
        return !input.required && named && !reading.states(input.symbol) && is_number_type(input.type);
    });
    if (needed == nullptr) return;
    const WordSet& words = state.words.of(*needed).words;
    const StatedNumber* fitting = sole(state.unread_numbers, [&](const StatedNumber& number) {
        return eligible(state, number, *needed) && !named_otherwise(state, number, *needed, words);
    });
    if (fitting == nullptr || !state.dimensioned(*needed)) return;
    InputValue value = noted_value(state, *fitting, *needed);
    state.note(state.written(*fitting) + " read as " + needed->symbol + ", which the asked " + target.symbol +
               " needs");
    // The inputs stay in declared order: the value goes before the first one declared after it.
    const auto at = std::ranges::find_if(
        reading.inputs, [&](const auto& read) { return declared_input(state.procedure, read.first) > needed; });
    reading.inputs.emplace(at, needed->symbol, std::move(value));
    std::erase_if(reading.doubts, [&](const Doubt& doubt) {
        return doubt.kind == DoubtKind::OptionalMentioned && doubt.details.size() >= 2 &&
               doubt.details[1] == needed->symbol;
    });
    --reading.unread;
    state.unread_numbers.erase(state.unread_numbers.begin() + (fitting - state.unread_numbers.data()));
}

void place_choices(ReaderState& state) {
    const std::vector<const InputSpec*> choice_inputs =
        unplaced_inputs(state, [](const std::string& type) { return type == "choice"; });
    if (choice_inputs.empty()) return;
    const std::vector<std::string> pieces = word_pieces(state.tokens);
    for (const InputSpec* input : choice_inputs) {
        std::vector<const std::string*> written;
        for (const std::string& choice : input->choices)
            if (phrase_occurs(choice, pieces)) written.push_back(&choice);
        if (written.size() == 1) {
            // "strong shock solution beta": the choice and the words naming its input set the input,
            // so they ask nothing.
            state.placed.insert_or_assign(input->symbol, InputValue(*written.front()));
            for (std::string& word : choice_words(*written.front())) state.implying_words.insert(std::move(word));
            const std::vector<std::string>& named = state.words.of(*input).meaning_words;
            state.implying_words.insert(named.begin(), named.end());
        }
        if (written.size() >= 2) state.doubt(DoubtKind::SeveralValues, {input->symbol});
    }
}

void finish_inputs(ReaderState& state) {
    const WordSet& question = state.question.words_outside_units;
    // Neither the asked words ("yield curve slope") nor a result's unit ("per radian") say an optional input's value.
    const WordSet& asked = state.question.asked_pieces;
    for (const InputSpec& input : state.procedure.inputs) {
        if (const auto value = state.placed.find(input.symbol); value != state.placed.end()) {
            state.reading.inputs.emplace_back(input.symbol, std::move(value->second));
            state.placed.erase(value);
        } else if (input.required) {
            state.reading.needs.push_back(input.symbol);
        } else if (input.type != "choice" && !state.defaulted.contains(input.symbol)) {
            for (const std::string& word : state.words.of(input).meaning_words) {
                if (is_dataset_noun(word) || character_count(word) < 2 || !question.contains(word) ||
                    asked.contains(word) || (state.words.names_output(word) && unit_symbol_for_name(word)) ||
                    names_placed_input(state, word) || !distinctive(state.index, word))
                    continue;
                state.doubt(DoubtKind::OptionalMentioned, {word, input.symbol});
                break;
            }
        }
    }
}

}  // namespace ov

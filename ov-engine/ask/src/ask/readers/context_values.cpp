#include "ask/readers/reader_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/num/float_text.h"
#include "base/num/round_twelve_digits.h"
#include "base/text/join_texts.h"
#include "base/text/unicode_text.h"
#include "engine/solve/read_quantity.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

constexpr size_t NEAR_WORDS = 2;  // words read each side of a value for what names it

// The word a label written against the value names ("T1 = 3 zm"); empty when none is.
std::string label_written_against(std::span<const Token> tokens, const StatedNumber& number) {
    const size_t p = number.position;
    return p > 1 && is_mark_of(tokens[p - 1], "=:") ? normal_word_at(tokens, p - 2) : std::string();
}

// The words that label a value: the one right before it, through a joining word ("reach of 3 zm", "the reach is 3 zm"),
// and, unless a label is written against it ("T1 = 3 zm"), the last of the words right after its unit, through "in" ("3
// zm in reach", "a 3 zm glide reach": a noun's last word names it).
std::vector<std::string> label_words(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    if (std::string label = label_written_against(tokens, number); !label.empty()) return {std::move(label)};
    std::vector<std::string> words;
    size_t before = number.position;
    // "Fig. 7": the point of an abbreviation joins it to its value as "of" would.
    const bool abbreviated = before > 0 && is_symbol(tokens[before - 1], ".") && !tokens[before - 1].space_before;
    if (before > 0 && (links_label_to_value(tokens[before - 1]) || abbreviated)) --before;
    if (before > 0) words.push_back(normal_word_at(tokens, before - 1));
    size_t after = number.position + number.span + 1;
    if (after < tokens.size() && tokens[after].lower == "in") ++after;
    std::string head;
    for (size_t k = after; k < after + NEAR_WORDS; ++k) {
        const std::string word = normal_word_at(tokens, k);
        if (word.empty() || is_stop_word(word)) break;
        head = word;
    }
    words.push_back(head);
    std::erase(words, std::string());
    return words;
}

// Whether a word labelling the value names a quantity of the capability that could hold it, an input that takes it or
// an output of its dimension, or any of them when the value has no unit: the value then states that quantity again.
bool labels_own_quantity(const ReaderState& state, const StatedNumber& number) {
    const Dimension dimension = number.dimension();
    for (const std::string& word : label_words(state, number)) {
        for (size_t k = 0; k < state.words.inputs.size(); ++k)
            if (state.words.inputs[k].words.contains(word) &&
                (!number.unit || input_takes(state, number, state.procedure.inputs[k])))
                return true;
        for (const QuantityWords& output : state.words.outputs)
            if (output.words.contains(word) && (!number.unit || output.dimension.value_or(Dimension{}) == dimension))
                return true;
    }
    return false;
}

// Whether the asked words name the reading's target: one of them is a word of it, or they write a ratio.
bool asks_for_target(const ReaderState& state) {
    const OutputSpec* output = state.asked_output();
    return output != nullptr &&
           (state.question.asked_ratio || holds_any(state.words.of(*output).telling, state.question.asked_words));
}

// Whether the value restates the one written right before it, after "=" or "(" ("2 h = 7200 m").
bool restates_value_before(const ReaderState& state, const StatedNumber& number) {
    const size_t p = number.position;
    if (p < 2 || (state.tokens[p - 1].text != "=" && state.tokens[p - 1].text != "(")) return false;
    return state.tokens[p - 2].kind == TokenKind::Number ||
           (p - 2 < state.question.unit_flags.size() && state.question.unit_flags[p - 2]);
}

// "What is the drag at 200 m/s" of a minimum drag: an extreme result asked without its extreme,
// beside a value of the dimension of another result of the capability (the speed of that minimum),
// is asked at that value, which then stays unread.
bool extreme_unsaid_beside(const ReaderState& state, const Dimension& dimension) {
    const OutputSpec* target = state.asked_output();
    const WordSet& extremes = state.reader.vocabulary.extremum_words;
    const auto extreme = [&](const std::string& word) { return extremes.contains(normalize_word(word)); };
    const auto of_dimension = [&](const OutputSpec& output) { return state.words.of(output).dimension == dimension; };
    return target != nullptr && std::ranges::any_of(state.words.of(*target).meaning_words, extreme) &&
           std::ranges::none_of(state.question.asked_words, extreme) && !of_dimension(*target) &&
           std::ranges::any_of(state.procedure.outputs, of_dimension);
}

// The content words written right before a value, through a joining word, back to a stop word
// or a mark: "its zero-lift drag coefficient 0.02" gives {drag, coefficient}.
std::vector<std::string> label_phrase(std::span<const Token> tokens, const StatedNumber& number) {
    constexpr size_t LONGEST = 4;
    size_t k = number.position;
    if (k > 0 && links_label_to_value(tokens[k - 1])) --k;
    std::vector<std::string> phrase;
    for (; k > 0 && phrase.size() < LONGEST; --k) {
        std::string word = normal_word_at(tokens, k - 1);
        if (word.empty() || is_stop_word(word)) break;
        phrase.insert(phrase.begin(), std::move(word));
    }
    return phrase;
}

// "aspect ratio 7.5", "zero-lift drag coefficient 0.02" of a lift coefficient: the longest ending
// of two or more of the label's words that a quantity holds whole names the value. The ending
// when it names a quantity of the value's dimension that no quantity of this capability is named by.
std::optional<std::string> names_quantity_of_another(const ReaderState& state, const StatedNumber& number) {
    const std::vector<std::string> phrase = label_phrase(state.tokens, number);
    for (size_t from = 0; from + 2 <= phrase.size(); ++from) {
        const std::span<const std::string> ending(phrase.begin() + from, phrase.end());
        const auto holds = [&](const QuantityWords& quantity) { return holds_all(quantity.words, ending); };
        if (state.words.any_quantity(holds)) return std::nullopt;
        const auto of_another = [&](const QuantityPlace& place) {
            const QuantityWords& quantity = state.quantity_at(place);
            return holds(quantity) && quantity.dimension.value_or(Dimension{}) == number.dimension();
        };
        if (std::ranges::any_of(held_at(state.reader.quantities_with_word, ending.back()), of_another))
            return join_texts({ending.begin(), ending.end()}, " ");
    }
    return std::nullopt;
}

// "CD 0.5" of a rocket flown without drag, "the OAT is -20 °C" of a standard day: a value whose words name an effect
// the capability leaves out, by themselves or as an acronym, or whose label is the symbol of a quantity of that effect,
// is no distractor; set aside, the answer would be another question's.
bool states_left_out_effect(const ReaderState& state, const StatedNumber& number) {
    const WordSet& effects = held_at(state.reader.vocabulary.effects_left_out, state.procedure.key);
    if (effects.empty()) return false;
    const auto is_effect = [&](const std::string& word) { return effects.contains(word); };
    const auto names_effect = [&](const ContextWord& near) {
        const std::vector<std::string>* spelled = acronym_words(state.reader.vocabulary, near.word);
        return is_effect(near.word) || (spelled != nullptr && std::ranges::any_of(*spelled, is_effect));
    };
    const std::optional<NumberContext>& context = state.question.number_contexts[number.position];
    if (context && std::ranges::any_of(context->words, names_effect)) return true;
    const auto& named = state.reader.quantities_with_word;
    return std::ranges::any_of(label_words(state, number), [&](const std::string& word) {
        const std::vector<QuantityPlace>& places = held_at(named, word);
        return state.reader.whole_symbols.contains(word) &&
               std::ranges::any_of(effects, [&](const std::string& effect) {
                   return std::ranges::find_first_of(places, held_at(named, effect)) != places.end();
               });
    });
}

// "a 400 kW engine" of a hover power, "nose radius 2 m" of a peak deceleration: an exam problem gives values its answer
// does not need. Where the reading names its asked output, a value no input takes, or one labelled by a word of another
// quantity of the model of its dimension, is set aside. The label word, if any.
std::optional<std::string> distractor_label(const ReaderState& state, const StatedNumber& number) {
    static const Dimension angle = parse_unit("deg")->dim;
    const Dimension dimension = number.dimension();
    const std::vector<Dimension>& known = state.reader.dimensions;
    // A value of a dimension the capability neither takes nor gives is not needed whatever it is asked; one that a
    // result of it has, only where the question names the result it asks. A dimension no quantity of the model has is
    // of another field; an angle may set a condition the capability assumes away ("a 60 deg banked turn").
    const bool asked_named = state.reading.target && asks_for_target(state);
    // "sea-level pressure today is 1020 hPa" of a pressure asked: a value labelled as the asked quantity, in its
    // dimension, restates the answer or sets a condition the capability assumes; "its cruise speed is 60 m/s" of a
    // stall speed names another kind: its label leaves out a word the asked one is told by, saying another of its own.
    if (const OutputSpec* asked = state.asked_output(); asked != nullptr) {
        const QuantityWords& asked_words = state.words.of(*asked);
        const std::optional<NumberContext>& context = state.question.number_contexts[number.position];
        const std::vector<std::string> phrase = label_phrase(state.tokens, number);
        const auto unsaid = [&](const std::string& w) { return asked_words.telling.contains(w) && !listed(phrase, w); };
        if (asked_words.dimension == dimension && context &&
            holds_any(asked_words.words, context->words, &ContextWord::word) &&
            (holds_all(asked_words.words, phrase) || std::ranges::none_of(state.question.asked_words, unsaid)))
            return std::nullopt;
    }
    // "what speed gives Mach 0.8": a value the asked words are said of belongs to what is asked; one labelled as no
    // input ("QNH 1023 hPa", "10 degrees above standard") changes what another value means: neither is a distractor.
    const auto asked_of = [&](const std::string& w) {
        return !is_stop_word(w) && listed(state.question.asked_phrase.tail, w);
    };
    if (!state.reading.target || dimension == angle || (capability_uses(state, number) && !asked_named) ||
        extreme_unsaid_beside(state, dimension) || restates_value_before(state, number) ||
        states_left_out_effect(state, number) || labelled_as_no_input(state, number) ||
        std::ranges::any_of(label_words(state, number), asked_of))
        return std::nullopt;
    // A value of a dimension an input takes ("back pressure 95 kPa" of a choked flow) may well be meant.
    const bool taken = std::ranges::any_of(state.procedure.inputs,
                                           [&](const InputSpec& input) { return input_takes(state, number, input); });
    if (std::optional<std::string> named = names_quantity_of_another(state, number); named && asked_named && !taken)
        return named;
    if (labels_own_quantity(state, number) || (!number.pure && !listed(known, dimension))) return std::nullopt;
    const std::vector<std::string> words = label_words(state, number);
    bool labelled_otherwise = false;
    for (const std::string& word : words) {
        const auto found = state.reader.word_dimensions.find(word);
        if (is_generic_word(word) || found == state.reader.word_dimensions.end()) continue;
        const bool of_several = !number.unit && found->second.size() > 1 && unit_may_follow(state, number);
        if (!of_several && listed(found->second, dimension)) return word;
        const auto of_input = [&](const QuantityWords& input) { return listed(found->second, input.dimension); };
        labelled_otherwise = labelled_otherwise || of_several || !asked_named ||
                             std::ranges::any_of(state.words.inputs, of_input) ||
                             state.words.of(*state.asked_output()).words.contains(word);
    }
    // "weighing 80 kn": a label of a dimension the capability takes says the value is misread, not unneeded. A
    // pure number says nothing of what it is: only a label naming a quantity of the model sets it aside.
    if (labelled_otherwise || number.pure || taken) return std::nullopt;
    // The note names the value by the word right after it ("a 400 kW engine"), else by its label.
    const size_t after = number.position + number.span + 1;
    if (label_written_against(state.tokens, number).empty() && after < state.tokens.size() &&
        state.tokens[after].kind == TokenKind::Word && !is_generic_word(state.tokens[after].lower))
        return normal_word(state.tokens[after]);
    const auto telling = std::ranges::find_if(words, std::not_fn(is_generic_word));
    return telling == words.end() ? std::string() : *telling;
}

// The first number input with a dimension whose meaning holds the word: an end of the change a
// rule of SpentBetweenEnds names by `from` or `to`.
const InputSpec* end_input(const ReaderState& state, const std::string& word) {
    const std::vector<QuantityWords>& words = state.words.inputs;  // in declared order
    for (size_t k = 0; k < words.size() && k < state.procedure.inputs.size(); ++k) {
        if (!listed(words[k].meaning_words, word)) continue;
        const InputSpec& input = state.procedure.inputs[k];
        if (is_number_type(input.type) && state.dimensioned(input)) return &input;
    }
    return nullptr;
}

bool is_rule_word(const SpentBetweenEnds& rule, const Token& token) {
    return token.kind == TokenKind::Word && listed(rule.words, lower_case(plain_word(token)));
}

// "ballast 40 kg", "ballast mass 40 kg" (the noun of the end after the word), "ballast is 20%", "40 kg of ballast",
// "40 kg of loose ballast", "of which 40 kg is ballast", "40 kg (ballast)" (labelling no value after it).
bool named_by_rule(const ReaderState& state, const SpentBetweenEnds& rule, const InputSpec& end, size_t at,
                   size_t span) {
    const std::span<const Token> tokens = state.tokens;
    size_t before = at;
    if (before > 0 && links_label_to_value(tokens[before - 1])) --before;
    if (before > 1 && normal_word_at(tokens, before - 1) == state.words.of(end).noun) --before;
    if (before > 0 && is_rule_word(rule, tokens[before - 1])) return true;
    const size_t after = at + span + 1;  // past a bracket opening the rule word: "100 kN (fuel weight)"
    const size_t of = after < tokens.size() && tokens[after].text == "(" ? after + 1 : after;
    if (of < tokens.size() && !rule.before_number_only && is_rule_word(rule, tokens[of]))
        return of + 1 >= tokens.size() || tokens[of + 1].kind != TokenKind::Number;
    if (of + 1 >= tokens.size() || (tokens[of].lower != "of" && tokens[of].lower != "is")) return false;
    if (is_rule_word(rule, tokens[of + 1])) return true;
    return of + 2 < tokens.size() && tokens[of + 1].kind == TokenKind::Word && is_rule_word(rule, tokens[of + 2]);
}

// Whether the word names the asked quantity, or an input of the ends' kind: then a value after it is that quantity's.
bool word_names_quantity(const ReaderState& state, const std::string& word, const InputSpec& end) {
    const std::string normal = normalize_word(word);
    const auto has = [&](const WordSet& words) { return words.contains(word) || words.contains(normal); };
    if (has(state.question.asked_pieces)) return true;
    return std::ranges::any_of(state.procedure.inputs, [&](const InputSpec& input) {
        const QuantityWords& words = state.words.of(input);
        return input.kind == end.kind && (has(words.words) || has(words.named_with_synonyms));
    });
}

// The values named by the rule's words that the final end could take, where the rule holds.
std::vector<StatedNumber> spent_values(const ReaderState& state, const SpentBetweenEnds& rule, const InputSpec*& start,
                                       const InputSpec*& end) {
    start = end_input(state, rule.from);
    end = end_input(state, rule.to);
    if (start == nullptr || end == nullptr || start == end || start->kind != end->kind || state.is_placed(*end) ||
        std::ranges::any_of(rule.words, [&](const auto& word) { return word_names_quantity(state, word, *end); }))
        return {};
    std::vector<StatedNumber> found;
    for (const StatedNumber& number : stated_numbers(state))
        if (named_by_rule(state, rule, *end, number.position, number.span) &&
            (number.percent || unit_for_input(state, number.unit, *end, state.tokens[number.position].value)))
            found.push_back(number);
    return found;
}

// The value as a number in SI and the unit it is written in, read back from its text.
struct SiValue {
    double si;
    Quantity written;
    Dimension dimension;
};

std::optional<SiValue> si_value(const InputValue& value) {
    std::optional<Quantity> quantity = read_quantity(value, "");
    if (!quantity) return std::nullopt;
    Expected<Unit, std::string> unit = parse_unit(quantity->unit);
    if (!unit || unit->offset != 0.0) return std::nullopt;
    return SiValue{quantity->number * unit->factor, *quantity, unit->dim};
}

// "a static pressure of 79.5 kPa ... What altitude does 79.5 kPa give?": a value with a unit written
// again, once placed on an input, says nothing more.
bool restates_placed_value(const ReaderState& state, const StatedNumber& number, const std::string& written) {
    const std::optional<SiValue> value = number.unit ? si_value(InputValue(written)) : std::nullopt;
    return value && std::ranges::any_of(state.reading.inputs, [&](const auto& placed) {
               const std::optional<SiValue> other = si_value(placed.second);
               return other && other->dimension == value->dimension && other->si == value->si;
           });
}

// The value an input took by its kind alone goes back to the unread ones, and the input is free again.
void leave_unread(ReaderState& state, std::map<std::string, StatedNumber>::iterator by_kind) {
    state.placed.erase(by_kind->first);
    state.unread_numbers.push_back(by_kind->second);
    ++state.reading.unread;
    state.placed_by_kind.erase(by_kind);
}

std::optional<double> si_number(const InputValue& value) {
    if (const std::optional<Quantity> quantity = read_quantity(value, ""); quantity && quantity->unit.empty())
        return quantity->number;
    const std::optional<SiValue> si = si_value(value);
    return si ? std::optional(si->si) : std::nullopt;
}

// Whether two values are the same quantity to a part in a hundred: the number restates the phrase, rounded ("101 kPa").
bool same_value(const InputValue& placed, const std::string& implied) {
    const std::optional<double> a = si_number(placed), b = si_number(InputValue(implied));
    return a && b && std::abs(*a - *b) <= 1e-2 * std::max(std::abs(*a), std::abs(*b));
}

// "..., 150 kN, ...": no word in the clause of the value but its unit.
bool stands_alone(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    const auto ends_clause = [&](size_t k) { return is_mark_of(tokens[k], ",;:.?"); };
    for (size_t k = number.position; k-- > 0 && !ends_clause(k);)
        if (tokens[k].kind != TokenKind::Number) return false;
    for (size_t k = number.position + number.span + 1; k < tokens.size() && !ends_clause(k); ++k)
        if (tokens[k].kind != TokenKind::Number) return false;
    return true;
}

}  // namespace

std::optional<std::string> context_label(const ReaderState& state, const StatedNumber& number) {
    std::vector<std::string> words = label_words(state, number);
    words.push_back(normal_word_at(state.tokens, number.position + number.span + 1));  // "(15 zorps lol)"
    const auto free_taking = [&](const InputSpec& in) { return !state.given(in) && input_takes(state, number, in); };
    const size_t p = number.position;
    if (p > 1 && state.tokens[p - 1].lower == "at" && std::ranges::none_of(state.procedure.inputs, free_taking))
        words.push_back(normal_word_at(state.tokens, p - 2));
    // "page 42", "9 am", "flight 22" (whatever it names), "question 4 of 10", "May 5, 2021": a number, no value.
    const size_t k = p > 1 && (state.tokens[p - 1].lower == "of" || is_symbol(state.tokens[p - 1], ",")) ? p - 1 : p;
    if (k > 1 && state.tokens[k - 1].kind == TokenKind::Number) words.push_back(normal_word_at(state.tokens, k - 2));
    const auto names = [&](const std::string& w) { return state.words.names_quantity(w) && !numbers_or_dates(w); };
    if (std::ranges::any_of(words, names)) return std::nullopt;
    for (const ContextLabel& label : state.reader.vocabulary.context_labels)
        if (label.dimension == number.dimension())
            if (const auto word = std::ranges::find_first_of(words, label.words); word != words.end()) return *word;
    const auto dated = std::ranges::find_if(words, numbers_or_dates);
    return number.unit || dated == words.end() ? std::nullopt : std::optional(*dated);
}

bool unit_may_follow(const ReaderState& state, const StatedNumber& number) {
    const size_t after = number.position + 1;
    return after < state.tokens.size() && state.tokens[after].kind == TokenKind::Word &&
           !is_stop_word(state.tokens[after].lower);
}

void set_aside_context_values(ReaderState& state) {
    Reading& reading = state.reading;
    // A doubt of a word the judging weighs against the other readings is left for it to settle.
    if (reading.unread == 0 || reading.unread != state.unread_numbers.size() || !reading.needs.empty() ||
        !std::ranges::all_of(reading.doubts, judged_by_rival))
        return;
    // A value left aside by its dimension but named by a word of the capability ("a 2 zt zorp" of
    // a zorp ratio) says the question may be another's.
    const auto named_here = [&](const StatedNumber& number) {
        const std::vector<std::string> words = label_words(state, number);
        return std::ranges::any_of(words, [&](const std::string& word) { return state.words.names_quantity(word); });
    };
    // A bare number no word labels, placed by its kind alone, says nothing of what it is: beside it, a value with a
    // unit set aside may be the one the question means ("470 knots true at 37000").
    const auto bare_by_kind = [&](const auto& placed) {
        const StatedNumber& number = placed.second;
        return !number.unit && label_written_against(state.tokens, number).empty() &&
               std::ranges::all_of(label_words(state, number), is_stop_word);
    };
    if (std::ranges::any_of(state.aside_numbers, named_here) || std::ranges::any_of(state.placed_by_kind, bare_by_kind))
        return;
    std::vector<std::string> notes;
    for (const StatedNumber& number : state.unread_numbers) {
        if (number.percent) return;
        const std::string written = state.written(number);
        if (restates_placed_value(state, number, written))
            notes.push_back(written + " is stated again: read once");
        else if (const std::optional<std::string> label = context_label(state, number))
            notes.push_back(written + " (" + *label + ") is no input of this capability: set aside");
        else if (const std::optional<std::string> label = distractor_label(state, number))
            notes.push_back(written + (label->empty() ? "" : " (" + *label + ")") + " is not needed for " +
                            *reading.target + ": set aside");
        else
            return;
    }
    reading.notes.insert(reading.notes.end(), notes.begin(), notes.end());
    reading.set_aside += reading.unread;
    reading.unread = 0;
}

bool said_spent_as_end(const ReaderState& state, const InputSpec& input, size_t at) {
    const size_t span = state.unit_after(at) ? state.unit_after(at)->count : 0;
    return std::ranges::any_of(state.reader.vocabulary.spent_values, [&](const SpentBetweenEnds& rule) {
        return end_input(state, rule.to) == &input && named_by_rule(state, rule, input, at, span);
    });
}

void hold_spent_value(ReaderState& state) {
    for (const SpentBetweenEnds& rule : state.reader.vocabulary.spent_values) {
        const InputSpec *start = nullptr, *end = nullptr;
        const std::vector<StatedNumber> spent = spent_values(state, rule, start, end);
        if (spent.empty()) continue;
        for (const StatedNumber& number : spent) state.use(number.position, number.position + number.span + 1);
        if (spent.size() > 1) {  // two values spent: which is which is not read, and neither is the final end
            state.reading.unread += spent.size();
            return;
        }
        state.placed.insert_or_assign(end->symbol, InputValue(state.tokens[spent.front().position].value));
        state.spent = SpentValue{spent.front(), start, end};
        return;
    }
}

void place_spent_value(ReaderState& state) {
    if (!state.spent) return;
    const SpentValue& spent = *state.spent;
    state.placed.erase(spent.end->symbol);
    const auto start = state.placed.find(spent.start->symbol);
    const std::optional<SiValue> from = start == state.placed.end() ? std::nullopt : si_value(start->second);
    if (!from) return;
    const Token& token = state.tokens[spent.number.position];
    double end = from->written.number * (1.0 - token.value / 100.0);
    std::string spent_text = token.text + "%";
    if (!spent.number.percent) {
        const std::optional<UnitRun> meant = unit_for_input(state, spent.number.unit, *spent.end, token.value);
        if (!meant || !spent.number.unit) return;
        const std::optional<SiValue> used = si_value(value_text(token, *meant));
        if (!used || used->dimension != from->dimension) return;
        end = (from->si - used->si) / (from->si / from->written.number);
        spent_text = token.text + " " + spent.number.unit->text;
    }
    if (!(end > 0.0)) return;
    const std::string value = float_repr(round_to_twelve_digits(end)) + " " + from->written.unit;
    state.placed.insert_or_assign(spent.end->symbol, InputValue(value));
    state.note(spent.end->symbol + " read as " + spent.start->symbol + " less the " + spent_text + " spent: " + value);
}

bool release_for_phrase(ReaderState& state, const InputSpec& input, const std::string& implied, size_t end) {
    const auto bare = state.placed_by_kind.find(input.symbol);
    const auto placed = state.placed.find(input.symbol);
    if (implied.empty() || placed == state.placed.end() || same_value(placed->second, implied)) return false;
    if (bare != state.placed_by_kind.end()) {
        leave_unread(state, bare);
        return true;
    }
    const auto near = std::span(state.tokens).subspan(std::min(end + 1, state.tokens.size())) | std::views::take(2);
    if (std::ranges::none_of(near, [](const Token& t) { return t.kind == TokenKind::Number; }))
        state.doubt(DoubtKind::SeveralValues, {input.symbol});
    return false;
}

std::string read_restated_value(ReaderState& state, const InputSpec& input, size_t end, const std::string& implied) {
    constexpr size_t NEAR = 3;  // "(1 atm)", ", 1 atm", "= 1 atm"
    const auto restated = std::ranges::find_if(state.unread_numbers, [&](const auto& number) {
        return number.unit && number.position > end && number.position <= end + NEAR &&
               same_value(InputValue(state.written(number)), implied);
    });
    if (restated == state.unread_numbers.end()) return implied;
    const std::string stated = state.written(*restated);
    state.unread_numbers.erase(restated);
    --state.reading.unread;
    if (stated == implied) return implied;
    state.placed.insert_or_assign(input.symbol, InputValue(stated));
    return stated + " as stated, not " + implied;
}

void release_bare_end(ReaderState& state) {
    if (state.spent) return;
    for (const SpentBetweenEnds& rule : state.reader.vocabulary.spent_values) {
        const InputSpec *start = end_input(state, rule.from), *end = end_input(state, rule.to);
        if (start == nullptr || end == nullptr || start == end || start->kind != end->kind) continue;
        for (const auto& [bare, other] : {std::pair{start, end}, std::pair{end, start}}) {
            const auto placed = state.placed_by_kind.find(bare->symbol);
            if (placed == state.placed_by_kind.end() || !state.placed.contains(bare->symbol) ||
                !state.placed.contains(other->symbol) || state.placed_by_kind.contains(other->symbol) ||
                !stands_alone(state, placed->second))
                continue;
            return leave_unread(state, placed);
        }
    }
}

}  // namespace ov

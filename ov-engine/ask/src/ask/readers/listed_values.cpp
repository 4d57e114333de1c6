#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/count_words.h"
#include "ask/words/number_list.h"
#include "ask/words/reader_words.h"
#include "base/num/round_twelve_digits.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t FEWEST_UNCOUNTED_ITEMS = 3;

// The word after `marker` in a meaning, normalised, without a possessive "'s": "tier" of "at each tier's edge".
std::optional<std::string> word_after(const std::string& meaning, std::string_view marker) {
    const size_t at = meaning.find(marker);
    if (at == std::string::npos || (at > 0 && meaning[at - 1] != ' ')) return std::nullopt;
    const size_t start = at + marker.size();
    size_t end = start;
    while (end < meaning.size() && (is_letter(static_cast<unsigned char>(meaning[end])) || meaning[end] == '-')) ++end;
    if (end == start) return std::nullopt;
    return normalize_word(meaning.substr(start, end - start));
}

// The noun an integer input counts: "bin" of "number of bins".
std::optional<std::string> counted_noun(const InputSpec& input) {
    if (input.type != "integer" || !lowered_starts_with(input.meaning, "number of ")) return std::nullopt;
    return word_after(lower_case(input.meaning), "number of ");
}

// The noun whose items a list input holds a value of: "tier" of "load of each tier".
std::optional<std::string> item_noun(const InputSpec& input) {
    if (input.type != "vector") return std::nullopt;
    const std::string meaning = lower_case(input.meaning);
    for (const std::string_view marker : {"each ", "every "})
        if (std::optional<std::string> noun = word_after(meaning, marker)) return noun;
    return std::nullopt;
}

// The unit an input's meaning names after "in": "s" of "... of each tier in seconds".
std::optional<Unit> meaning_unit(const InputSpec& input) {
    const std::string meaning = lower_case(input.meaning);
    for (size_t at = meaning.find(" in "); at != std::string::npos; at = meaning.find(" in ", at + 1)) {
        const std::optional<UnitRun> unit = read_unit_after_number(tokenize("1 " + meaning.substr(at + 4)), 0);
        if (unit && unit->unit.offset == 0.0) return unit->unit;
    }
    return std::nullopt;
}

// A stated number as an item of a list input: bare, or with a unit of the dimension the
// input's meaning names, read into that unit.
std::optional<double> item_value(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const double written = state.tokens[number.position].value;
    if (!number.unit) return written;
    const std::optional<Unit> unit = meaning_unit(input);
    if (!unit || unit->dim != number.unit->unit.dim || number.unit->unit.offset != 0.0) return std::nullopt;
    return round_to_twelve_digits(written * number.unit->unit.factor / unit->factor);
}

// The count written for `noun`, each write of it the same; none when none is, or two differ.
std::optional<WrittenCount> written_count(ReaderState& state, const std::string& noun, bool& differ) {
    std::optional<WrittenCount> found;
    for (size_t p = 0; p < state.tokens.size(); ++p) {
        if (state.used[p]) continue;
        const std::optional<WrittenCount> count = count_at(state.tokens, p, noun);
        if (!count) continue;
        differ = differ || (found && found->value != count->value);
        if (count->number) state.used[p] = true;
        found = count;
    }
    return differ ? std::nullopt : found;
}

// "tier 1: ...", "tier 2 ...": a bare whole number right after the noun of the items labels an item; it is no value.
void mark_item_labels(ReaderState& state, const std::string& noun) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t p = 0; p + 1 < tokens.size(); ++p) {
        const Token& label = tokens[p + 1];
        if (tokens[p].kind != TokenKind::Word || normalize_word(tokens[p].lower) != noun ||
            label.kind != TokenKind::Number || state.used[p + 1] || label.value < 1.0 ||
            label.value != std::trunc(label.value) || state.unit_after(p + 1))
            continue;
        state.used[p + 1] = true;
    }
}

// The unit written after each number of a run: all of one dimension, and written after every
// number or after the last alone ("300, 350 and 450 s"); else the run does not read as one list.
bool units_agree(const std::vector<std::optional<UnitRun>>& units) {
    const auto written = std::ranges::count_if(units, [](const auto& unit) { return unit.has_value(); });
    if (written == 0) return true;
    if (written != static_cast<std::ptrdiff_t>(units.size()) && !(written == 1 && units.back())) return false;
    return std::ranges::all_of(units, [&](const std::optional<UnitRun>& unit) {
        return !unit || (unit->unit.dim == units.back()->unit.dim && unit->unit.offset == 0.0);
    });
}

// The list input whose words name the number better than those of any other free input, if any.
std::optional<size_t> item_input(const ReaderState& state, const StatedNumber& number,
                                 const std::vector<const InputSpec*>& lists,
                                 const std::vector<const InputSpec*>& others) {
    const std::vector<ContextWord> context = state.context_words(number.position, number.span);
    const auto score = [&](const InputSpec& input) {
        return context_match_score(context, state.words.of(input).words, state.index.idf);
    };
    std::optional<size_t> best;
    float best_score = 0.0f, rival = 0.0f;
    for (size_t k = 0; k < lists.size(); ++k) {
        if (!item_value(state, number, *lists[k])) continue;
        const float own = score(*lists[k]);
        rival = std::max(rival, std::min(own, best_score));  // the second best so far
        if (own > best_score) std::tie(best_score, best) = std::tuple{own, k};
    }
    for (const InputSpec* input : others)
        if (input_takes(state, number, *input)) rival = std::max(rival, score(*input));
    return best && best_score > rival ? best : std::nullopt;
}

// "clearance 2 m each": one value said of every item.
bool said_of_each(const ReaderState& state, const StatedNumber& number) {
    const size_t after = number.position + number.span + 1;
    return after < state.tokens.size() && state.tokens[after].lower == "each";
}

// "x", "by", or "×" as the tokens write it.
bool writes_times(const Token& token) { return token.lower == "x" || token.lower == "by" || is_symbol(token, "*"); }

// The free number inputs that take a value of this unit by their kind as written (not read as
// another quantity), in declared order.
std::vector<const InputSpec*> inputs_taking(const ReaderState& state, const UnitRun& unit, double value) {
    std::vector<const InputSpec*> inputs;
    for (const InputSpec& input : state.procedure.inputs) {
        if (!is_number_type(input.type) || state.is_placed(input) || !state.dimensioned(input)) continue;
        const std::optional<UnitRun> meant = unit_for_input(state, unit, input, value);
        if (meant && meant->read_as.empty()) inputs.push_back(&input);
    }
    return inputs;
}

void place_pair(ReaderState& state, size_t first, size_t second, const UnitRun& unit) {
    const std::vector<const InputSpec*> inputs = inputs_taking(state, unit, state.tokens[second].value);
    if (inputs.size() != 2) return;
    for (size_t k = 0; k < 2; ++k) {
        const Token& number = state.tokens[k == 0 ? first : second];
        const UnitRun meant = *unit_for_input(state, unit, *inputs[k], number.value);
        state.placed.insert_or_assign(inputs[k]->symbol, InputValue(number.text + " " + meant.text));
    }
    state.use(first, second + unit.count + 1);
}

constexpr size_t LONGEST_NAME = 3;  // the words after a sum word that may name the input it sums

// Whether a quantity of the model of the dimension of `quantity` is named with one of the forms: the
// word then tells one such quantity from another ("total" of a stagnation pressure), not a sum. The
// quantities are looked up by word, as a question may repeat a sum word hundreds of times.
bool names_quantity_of_dimension(const ReaderState& state, const WordSet& forms, const QuantityWords& quantity) {
    const Dimension dimension = quantity.dimension.value_or(Dimension{});
    const auto of_dimension = [&](const QuantityPlace& place) {
        return state.quantity_at(place).dimension.value_or(Dimension{}) == dimension;
    };
    return std::ranges::any_of(forms, [&](const std::string& form) {
        return std::ranges::any_of(held_at(state.reader.quantities_with_word, form), of_dimension);
    });
}

// The list inputs that hold the starting and the final end of each item's change: the one whose
// meaning names a starting end and the one whose meaning names a final end (names_end), of one kind.
struct ItemEnds {
    size_t start;
    size_t end;
};

std::optional<ItemEnds> item_ends(const ReaderState& state, const std::vector<const InputSpec*>& lists) {
    std::optional<size_t> start, end;
    for (size_t k = 0; k < lists.size(); ++k) {
        const bool from = names_end(state, *lists[k], "from"), to = names_end(state, *lists[k], "to");
        if (from == to) continue;
        std::optional<size_t>& found = from ? start : end;
        if (found) return std::nullopt;  // two lists at one end: which is which is not read
        found = k;
    }
    if (!start || !end || lists[*start]->kind != lists[*end]->kind) return std::nullopt;
    return ItemEnds{*start, *end};
}

// The positions of a run of at least three unused numbers from `start` ("1, 2 and 3", "4/5/6 s", "7 s then 8 s"), or
// of as many as the question's count of items; empty when there is none.
std::vector<size_t> listed_run(const ReaderState& state, size_t start) {
    const std::span<const Token> tokens = state.tokens;
    std::vector<size_t> run{start};
    std::vector<std::optional<UnitRun>> units{state.unit_after(start)};
    // One list's items are set apart by one mark: "0.07/0.09, 8.5 km/s" ends at the comma; "0,07; 0,09" parts by ";".
    std::string_view mark;
    for (size_t end = start + (units.back() ? units.back()->count : 0);;) {
        size_t j = end + 1;
        const bool separated = j < tokens.size() && is_mark_of(tokens[j], ",/;");
        if (separated && !mark.empty() && tokens[j].text != mark) break;
        if (separated) mark = tokens[j++].text;
        const bool closing = j < tokens.size() && (tokens[j].lower == "and" || tokens[j].lower == "then");
        if (closing) ++j;
        if (!(separated || closing) || j >= tokens.size() || tokens[j].kind != TokenKind::Number || state.used[j])
            break;
        run.push_back(j);
        units.push_back(state.unit_after(j));
        end = j + (units.back() ? units.back()->count : 0);
        if (!closing) continue;
        // "1, 2 and 3, 4": a number after the closing one leaves the run unclear; "1 and 2, 3 km/s", of
        // another unit than the closing one's, starts another value.
        if (end + 2 < tokens.size() && tokens[end + 1].text == "," && tokens[end + 2].kind == TokenKind::Number &&
            units_agree({state.unit_after(end + 2), units.back()}))
            return {};
        break;
    }
    const bool counted = state.item_count && static_cast<size_t>(*state.item_count) == run.size() && run.size() >= 2;
    if ((run.size() < FEWEST_UNCOUNTED_ITEMS && !counted) || !units_agree(units)) return {};
    return run;
}

// The run at `start` (see listed_run) as a list; the unit written with it read into SI.
ListValue run_list(ReaderState& state, const std::vector<size_t>& run) {
    const std::optional<UnitRun>& last = state.unit_after(run.back());
    ListValue list{run.front(), JsonValue::array(), std::nullopt};
    if (last) list.dimension = last->unit.dim;
    for (const size_t k : run) {
        const std::optional<UnitRun>& own = state.unit_after(k);
        state.use(k, k + (own ? own->count : 0) + 1);
        const double factor = own ? own->unit.factor : last ? last->unit.factor : 1.0;
        list.value.push_back(JsonValue::number(state.tokens[k].value * factor));
    }
    return list;
}

}  // namespace

void scan_lists(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    const bool list_input = std::ranges::any_of(state.procedure.inputs, is_list_type, &InputSpec::type);
    const auto pair_groups = std::ranges::count_if(
        tokens, [](const Token& token) { return token.kind == TokenKind::Group && token.text.starts_with('('); });
    // One group in brackets for each input of one point ("r1 (7000, 0, 0) km, r2 (0, 8000, 0) km") is that point.
    const auto holds_point = [](const InputSpec& input) { return input.type == "vector" && !item_noun(input); };
    const bool points = pair_groups == std::ranges::count_if(state.procedure.inputs, holds_point);
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (state.used[p]) continue;
        if (tokens[p].kind == TokenKind::Group) {
            if (tokens[p].text.starts_with('(') && pair_groups >= 2 && !points) state.doubt(DoubtKind::PairsList);
            if (std::optional<JsonValue> list = parse_number_list(tokens[p].text))
                state.lists.push_back({p, std::move(*list), std::nullopt});
            else
                state.doubt(DoubtKind::NotNumberList);
            state.used[p] = true;
        } else if (tokens[p].kind == TokenKind::Number && list_input) {
            const std::vector<size_t> run = listed_run(state, p);
            if (run.empty()) continue;
            state.lists.push_back(run_list(state, run));
            p = run.back();
        }
    }
}

void read_counts(ReaderState& state) {
    for (const InputSpec& input : state.procedure.inputs) {
        const std::optional<std::string> noun = counted_noun(input);
        if (!noun || state.is_placed(input)) continue;
        bool differ = false;
        if (const std::optional<WrittenCount> count = written_count(state, *noun, differ))
            state.placed.insert_or_assign(input.symbol, InputValue(static_cast<int64_t>(count->value)));
        if (differ) state.doubt(DoubtKind::SeveralValues, {input.symbol});
    }
    for (const InputSpec& input : state.procedure.inputs) {
        const std::optional<std::string> noun = item_noun(input);
        if (!noun) continue;
        mark_item_labels(state, *noun);
        if (state.item_count) continue;
        bool differ = false;
        if (const std::optional<WrittenCount> count = written_count(state, *noun, differ))
            state.item_count = count->value;
    }
}

std::optional<JsonValue> list_on_input(const ListValue& list, const InputSpec& input) {
    // A vector takes a list of numbers; a matrix or edges, a list of lists.
    if (!is_list_type(input.type) || list_depth(list.value) != (input.type == "vector" ? 1u : 2u)) return std::nullopt;
    if (!list.dimension || is_dimensionless(*list.dimension)) return list.value;
    const std::optional<Unit> unit = meaning_unit(input);
    if (!unit || unit->dim != *list.dimension || list_depth(list.value) != 1) return std::nullopt;
    JsonValue value = JsonValue::array();
    for (const JsonValue& item : list.value.items())
        value.push_back(JsonValue::number(round_to_twelve_digits(item.number_value() / unit->factor)));
    return value;
}

void place_items(ReaderState& state) {
    std::vector<const InputSpec*> lists, others;
    for (const InputSpec& input : state.procedure.inputs) {
        if (state.is_placed(input)) continue;
        if (input.type == "vector") lists.push_back(&input);
        if (is_number_type(input.type)) others.push_back(&input);
    }
    if (lists.empty()) return;
    const std::vector<StatedNumber> numbers = stated_numbers(state);
    std::vector<std::vector<const StatedNumber*>> items(lists.size());
    std::vector<std::optional<size_t>> named;
    for (const StatedNumber& number : numbers) named.push_back(item_input(state, number, lists, others));
    const bool unnamed = std::ranges::any_of(named, [](const auto& k) { return !k.has_value(); });
    const std::optional<ItemEnds> ends = unnamed ? item_ends(state, lists) : std::nullopt;
    for (size_t v = 0; v < numbers.size(); ++v) {
        // "tier 2 goes 8 kg to 5 kg": two values no words name, told as a change, are one item's
        // starting and final end, in the order told, when both lists take them.
        if (ends && v + 1 < numbers.size() && named[v].value_or(ends->start) == ends->start &&
            named[v + 1].value_or(ends->end) == ends->end && item_value(state, numbers[v], *lists[ends->start]) &&
            item_value(state, numbers[v + 1], *lists[ends->end]) && told_as_change(state, numbers[v], numbers[v + 1])) {
            items[ends->start].push_back(&numbers[v]);
            items[ends->end].push_back(&numbers[++v]);
        } else if (named[v]) {
            items[*named[v]].push_back(&numbers[v]);
        }
    }
    size_t count = std::ranges::max(items, {}, [](const auto& values) { return values.size(); }).size();
    if (state.item_count) count = static_cast<size_t>(*state.item_count);
    for (auto& values : items)
        if (values.size() == 1 && count > 1 && said_of_each(state, *values.front()))
            values.resize(count, values.front());
    const bool even = std::ranges::all_of(items, [&](const auto& values) { return values.size() == count; });
    // One value is a list of one item only where the question says there is one.
    const size_t fewest = state.item_count == 1 ? 1 : 2;
    if (count < fewest || !even) return;
    for (size_t k = 0; k < lists.size(); ++k) {
        JsonValue list = JsonValue::array();
        for (const StatedNumber* number : items[k]) {
            list.push_back(JsonValue::number(*item_value(state, *number, *lists[k])));
            state.use(number->position, number->position + number->span + 1);
        }
        state.placed.insert_or_assign(lists[k]->symbol, std::move(list));
    }
}

void place_pairs(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    if (std::ranges::none_of(tokens, writes_times)) return;
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number || state.used[p]) continue;
        const std::optional<UnitRun>& own = state.unit_after(p);
        const size_t times = p + 1 + (own ? own->count : 0);
        const size_t second = times + 1;
        if (second >= tokens.size() || !writes_times(tokens[times]) || tokens[second].kind != TokenKind::Number ||
            state.used[second])
            continue;
        const std::optional<UnitRun>& unit = state.unit_after(second);
        if (!unit || (own && (own->text != unit->text))) continue;
        place_pair(state, p, second, *unit);
    }
}

bool sums_stated_input(const ReaderState& state, size_t k) {
    const std::string word = normalize_word(state.tokens[k].lower);
    if (!is_sum_word(word)) return false;
    const WordSet forms = forms_in_full(state.reader.vocabulary, word);
    for (size_t next = k + 1; next < state.tokens.size() && next <= k + LONGEST_NAME; ++next) {
        if (state.tokens[next].kind != TokenKind::Word) return false;
        const std::string noun = normal_word(state.tokens[next]);
        if (is_generic_word(noun)) continue;
        for (const InputSpec& input : state.procedure.inputs)
            if (state.given(input) && state.words.of(input).words.contains(noun))
                return !names_quantity_of_dimension(state, forms, state.words.of(input));
    }
    return false;
}

bool sum_word_asks_whole(const ReaderState& state, const std::string& word, const OutputSpec& target) {
    return is_sum_word(word) && !sum_word_tells_quantities(state, word, target);
}

bool sum_word_tells_quantities(const ReaderState& state, const std::string& word, const OutputSpec& target) {
    if (!is_sum_word(word) || state.words.of(target).words.contains(word)) return false;
    return names_quantity_of_dimension(state, forms_in_full(state.reader.vocabulary, word), state.words.of(target));
}

}  // namespace ov

#include "ask/readers/reader_state.h"

#include <algorithm>
#include <set>
#include <string>

#include "ask/search/words.h"
#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "base/num/round_twelve_digits.h"

namespace ov {
namespace {

// The word of the input's meaning that says it sums over the counted item (over any item for
// "2 x 15 kN"): one of the item's summed quantities; null when it says none.
const std::string* summed(const ReaderState& state, const InputSpec& input, const CountedItem* item) {
    if (!is_number_type(input.type) || !state.dimensioned(input)) return nullptr;
    const WordSet& meaning = state.words.of(input).meaning_word_set;
    for (const CountedItem& counted : state.reader.vocabulary.counted_items) {
        if (item != nullptr && &counted != item) continue;
        for (const std::string& word : counted.sums)
            if (meaning.contains(word)) return &word;
    }
    return nullptr;
}

// The item the capability's name describes one of: an item's word that ends a noun phrase
// ("... of a zib (theory)", "zib in flight"); a word before another noun ("zib craft") is no item.
const CountedItem* described_item(const ReaderState& state) {
    const std::vector<Token> name = tokenize(state.procedure.name);
    for (size_t k = 0; k < name.size(); ++k) {
        const CountedItem* item = item_written(name[k], state.reader.vocabulary);
        if (item != nullptr &&
            (k + 1 == name.size() || name[k + 1].kind != TokenKind::Word || is_stop_word(name[k + 1].lower)))
            return item;
    }
    return nullptr;
}

// Whether an input counts the item: a pure number whose meaning says one of the item's words.
bool counts_input(const ReaderState& state, const CountedItem& item) {
    return std::ranges::any_of(state.procedure.inputs, [&](const InputSpec& input) {
        return !state.dimensioned(input) && holds_any(state.words.of(input).meaning_word_set, item.words);
    });
}

const CountedValue* count_of_value(const ReaderState& state, size_t position) {
    return first_of(state.question.counted, [&](const CountedValue& c) { return c.value_at == position; });
}

// The one count the question writes of the item (of any item when none is named); none when it
// writes none or two that differ.
std::optional<int> items_counted(const ReaderState& state, const CountedItem* item) {
    std::set<int> counts;
    for (const CountedValue& c : state.question.counted)
        if (c.count > 0 && !c.times && (item == nullptr || c.item == item)) counts.insert(c.count);
    if (counts.size() != 1) return std::nullopt;
    return *counts.begin();
}

// "19.6 N" times `factor`; none when the value is not a number and its unit.
std::optional<std::string> scaled(const InputValue& value, double factor) {
    const std::string* text = std::get_if<std::string>(&value);
    const size_t space = text == nullptr ? std::string::npos : text->find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::optional<double> number = parse_float_text(text->substr(0, space));
    if (!number) return std::nullopt;
    return float_repr(round_to_twelve_digits(*number * factor)) + text->substr(space);
}

// Whether the question asks for one of the item's ("power per zib", "each zib").
bool asks_per_item(const ReaderState& state, const CountedItem& item) {
    return std::ranges::adjacent_find(state.tokens, [&](const Token& word, const Token& next) {
               return (word.lower == "per" || word.lower == "each") &&
                      item_written(next, state.reader.vocabulary) == &item;
           }) != state.tokens.end();
}

// The item whose word labels the number at `position` among the words right before it ("zib
// push 50 N", "both zibs together 80 N"): the value is of one item or of them all; null when none.
const CountedItem* labelling_item(const ReaderState& state, size_t position) {
    constexpr size_t LABEL_WORDS = 3;
    for (size_t k = position; k > 0 && position - k < LABEL_WORDS;) {
        const Token& token = state.tokens[--k];
        if (token.kind != TokenKind::Word) return nullptr;
        if (const CountedItem* item = item_written(token, state.reader.vocabulary)) return item;
    }
    return nullptr;
}

// Whether an input of the capability sums the item's quantity of the dimension over the items.
bool sums_dimension(const ReaderState& state, const CountedItem* item, const Dimension& dimension) {
    return std::ranges::any_of(state.procedure.inputs, [&](const InputSpec& input) {
        return state.words.of(input).dimension == dimension && summed(state, input, item) != nullptr;
    });
}

}  // namespace

void hold_counts(ReaderState& state) {
    for (const CountedValue& c : state.question.counted) {
        if (c.count_at == CountedValue::NONE) continue;
        if (c.times) {
            if (!sums_dimension(state, nullptr, state.unit_after(c.value_at)->unit.dim)) continue;
            state.used[c.count_at + 1] = true;  // the "x"
        } else if (counts_input(state, *c.item)) {
            continue;  // read_counts places it
        }
        if (state.tokens[c.count_at].kind == TokenKind::Number) state.used[c.count_at] = true;
    }
}

bool counted_for_other(const ReaderState& state, const InputSpec& input, size_t position) {
    const CountedValue* counted = count_of_value(state, position);
    if (counted != nullptr && counted->times && state.used[counted->count_at])
        return summed(state, input, nullptr) == nullptr;
    // Most questions write no item's word: the label is looked for only in one that does.
    const std::vector<CountedItem>& items = state.reader.vocabulary.counted_items;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    if (!unit || std::ranges::none_of(
                     items, [&](const CountedItem& item) { return holds_any(state.question.words, item.words); }))
        return false;
    const CountedItem* item = labelling_item(state, position);
    return item != nullptr && summed(state, input, item) == nullptr && sums_dimension(state, item, unit->unit.dim);
}

bool count_value(ReaderState& state, const InputSpec& input, size_t position, InputValue& value) {
    if (state.question.counted.empty()) return true;
    const CountedValue* counted = count_of_value(state, position);
    if (counted == nullptr && labelling_item(state, position) != nullptr) state.per_item_inputs.insert(input.symbol);
    const std::string* quantity = counted == nullptr ? nullptr : summed(state, input, counted->item);
    if (quantity == nullptr) return true;
    // A capability describing one item takes the value said of each; it answers for one item only.
    if (const CountedItem* item = described_item(state)) {
        state.per_item_inputs.insert(input.symbol);
        return asks_per_item(state, *item);
    }
    const std::optional<int> count = counted->count > 0 ? counted->count : items_counted(state, counted->item);
    if (!count) return false;
    std::optional<std::string> whole = scaled(value, *count);
    if (!whole) return false;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    state.note(std::to_string(*count) + " x " + state.tokens[position].text + " " + unit->text + " read as a " +
               *quantity + " of " + *whole);
    value = std::move(*whole);
    return true;
}

void share_among_items(ReaderState& state) {
    if (state.question.counted.empty()) return;
    const CountedItem* item = described_item(state);
    if (item == nullptr) return;
    const std::optional<int> count = items_counted(state, item);
    if (!count || *count == 1) return;  // one item holds the whole: nothing to share
    const bool per_item = asks_per_item(state, *item);
    for (const InputSpec& input : state.procedure.inputs) {
        const auto placed = state.placed.find(input.symbol);
        if (placed == state.placed.end() || state.per_item_inputs.contains(input.symbol) ||
            summed(state, input, item) == nullptr)
            continue;
        std::optional<std::string> share = per_item ? scaled(placed->second, 1.0 / *count) : std::nullopt;
        if (!share) {
            state.placed.erase(placed);
            continue;
        }
        state.note(std::get<std::string>(placed->second) + " shared by " + std::to_string(*count) + " " +
                   item->words.front() + "s: " + input.symbol + " read as " + *share + " each");
        placed->second = std::move(*share);
    }
}

}  // namespace ov

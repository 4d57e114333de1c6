#include "ask/words/counted_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/search/words.h"
#include "ask/words/count_words.h"

namespace ov {
namespace {

// "2 x 15 kN" counts items, as the count words do: a larger number before "x" is a value of a
// product ("1,000 x 7,000 km").
constexpr double LARGEST_TIMES_COUNT = 12.0;

// Where a count's value or noun is looked for: the count, then at most this many words.
constexpr size_t WORDS_TO_NOUN = 2;

struct Reader {
    std::span<const Token> tokens;
    std::span<const std::optional<UnitRun>> units;
    const ModelVocabulary& vocabulary;

    bool has(size_t k) const { return k < tokens.size(); }
    bool is_word(size_t k, std::string_view word) const {
        return has(k) && tokens[k].kind == TokenKind::Word && tokens[k].lower == word;
    }
    // A number with a unit written after it: a value a count may be written of.
    bool is_value(size_t k) const { return has(k) && tokens[k].kind == TokenKind::Number && units[k].has_value(); }
    // The token after the value at `k` and its unit.
    size_t after_value(size_t k) const { return k + 1 + units[k]->count; }
    const CountedItem* item_at(size_t k) const { return has(k) ? item_written(tokens[k], vocabulary) : nullptr; }
};

// A whole number with no unit: a count written in digits.
std::optional<int> digit_count(const Reader& reader, size_t p, double largest) {
    const Token& token = reader.tokens[p];
    if (token.kind != TokenKind::Number || reader.units[p] || token.value < 1.0 || token.value > largest ||
        token.value != std::trunc(token.value))
        return std::nullopt;
    return static_cast<int>(token.value);
}

std::optional<int> written_count(const Reader& reader, size_t p) {
    if (reader.tokens[p].kind == TokenKind::Word) {
        if (reader.tokens[p].lower == "twin") return 2;
        return count_word_value(reader.tokens[p].lower);
    }
    return digit_count(reader, p, 1000.0);
}

// "85 kN together", "85 kN total": the value is the whole of what the items give.
bool said_as_whole(const Reader& reader, size_t value) {
    const size_t after = reader.after_value(value);
    return reader.has(after) &&
           (reader.tokens[after].lower == "together" || is_sum_word(normalize_word(reader.tokens[after].lower)));
}

// The first word from `from` that writes an item, over at most WORDS_TO_NOUN words; the position
// past the last token read.
std::optional<size_t> item_after(const Reader& reader, size_t from) {
    for (size_t k = from; k < from + WORDS_TO_NOUN && reader.has(k) && reader.tokens[k].kind == TokenKind::Word; ++k)
        if (reader.item_at(k) != nullptr) return k;
    return std::nullopt;
}

// "2 x 15 kN", "2x 15 kN", "2 * 15 kN": the number before the "x" counts the value after it.
std::optional<CountedValue> times_count(const Reader& reader, size_t p) {
    if (!reader.is_word(p + 1, "x") && !(reader.has(p + 1) && is_symbol(reader.tokens[p + 1], "*")))
        return std::nullopt;
    const std::optional<int> count = digit_count(reader, p, LARGEST_TIMES_COUNT);
    if (!count || *count < 2 || !reader.is_value(p + 2) || said_as_whole(reader, p + 2)) return std::nullopt;
    return CountedValue{p, p + 2, *count, nullptr, true};
}

// "two zibs of 15 kN", "4 zibs at 20 kN each", "twin 12 kN zibs", "four 0.3 m zibs", "three zibs".
std::optional<CountedValue> item_count(const Reader& reader, size_t p) {
    const std::optional<int> count = written_count(reader, p);
    if (!count) return std::nullopt;
    if (reader.is_value(p + 1)) {
        const std::optional<size_t> noun = item_after(reader, reader.after_value(p + 1));
        if (!noun) return std::nullopt;
        return CountedValue{p, p + 1, *count, reader.item_at(*noun), false};
    }
    const std::optional<size_t> noun = item_after(reader, p + 1);
    if (!noun) return std::nullopt;
    CountedValue counted{p, CountedValue::NONE, *count, reader.item_at(*noun), false};
    const size_t linked = *noun + 1;
    if ((reader.is_word(linked, "of") || reader.is_word(linked, "at") || reader.is_word(linked, "with")) &&
        reader.is_value(linked + 1) && !said_as_whole(reader, linked + 1))
        counted.value_at = linked + 1;
    return counted;
}

// "15 kN each", "15 kN per zib": a value said of each item.
std::optional<CountedValue> each_value(const Reader& reader, size_t p) {
    if (!reader.is_value(p)) return std::nullopt;
    const size_t after = reader.after_value(p);
    if (reader.is_word(after, "each")) return CountedValue{CountedValue::NONE, p, 0, nullptr, false};
    if (reader.is_word(after, "per") && reader.item_at(after + 1) != nullptr)
        return CountedValue{CountedValue::NONE, p, 0, reader.item_at(after + 1), false};
    return std::nullopt;
}

}  // namespace

const CountedItem* item_written(const Token& token, const ModelVocabulary& vocabulary) {
    if (token.kind != TokenKind::Word || vocabulary.counted_items.empty()) return nullptr;
    const std::string word = normalize_word(token.lower);
    for (const CountedItem& item : vocabulary.counted_items)
        if (std::find(item.words.begin(), item.words.end(), word) != item.words.end()) return &item;
    return nullptr;
}

std::vector<CountedValue> counted_values(std::span<const Token> tokens,
                                         std::span<const std::optional<UnitRun>> units_after,
                                         const ModelVocabulary& vocabulary) {
    const Reader reader{tokens, units_after, vocabulary};
    std::vector<CountedValue> counted;
    const auto counts_value = [&](size_t value) {
        return std::any_of(counted.begin(), counted.end(), [&](const CountedValue& c) { return c.value_at == value; });
    };
    for (size_t p = 0; p < tokens.size(); ++p) {
        std::optional<CountedValue> found = times_count(reader, p);
        if (!found && !vocabulary.counted_items.empty()) found = item_count(reader, p);
        if (!found && !counts_value(p)) found = each_value(reader, p);
        if (found) counted.push_back(*found);
    }
    return counted;
}

}  // namespace ov

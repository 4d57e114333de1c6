#include "ask/words/count_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/asked_range.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 3> SUM_WORDS = {"total", "combined", "overall"};

constexpr double LARGEST_COUNT = 1000.0;

// A whole positive number up to `largest` with no unit after it: a count written in digits.
std::optional<int> digit_count(const Token& token, bool unit_after, double largest) {
    if (token.kind != TokenKind::Number || unit_after || token.value < 1.0 || token.value > largest ||
        token.value != std::trunc(token.value))
        return std::nullopt;
    return static_cast<int>(token.value);
}

// "two-tier", "3-tier": the count and the noun joined by a hyphen in one word.
std::optional<WrittenCount> hyphen_count(const Token& token, std::string_view noun) {
    const std::vector<std::string_view> parts = hyphen_parts(token.lower);
    if (parts.size() != 2 || normalize_word(parts[1]) != noun) return std::nullopt;
    if (const std::optional<int> value = count_word_value(parts[0])) return WrittenCount{*value, false};
    return std::nullopt;
}

// The normalised word after the first "per" in [from, end), empty when none.
std::string word_after_per(std::span<const Token> tokens, size_t from, size_t end) {
    for (size_t k = from; k + 1 < end && !ends_sentence(tokens[k]); ++k)
        if (tokens[k].lower == "per" && tokens[k + 1].kind == TokenKind::Word) return normal_word(tokens[k + 1]);
    return {};
}

// A number of no dimension: an output of a kind the model lists without one, or of none, and
// written in no unit of its own ("zorp in minutes" counts no items).
bool counts(const OutputSpec& output, const CapabilityWords& capability) {
    const std::optional<Dimension>& dimension = capability.of(output).dimension;
    return output.unit.empty() && (!dimension || is_dimensionless(*dimension));
}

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

std::optional<int> written_count(const Reader& reader, size_t p) {
    const std::string& word = reader.tokens[p].lower;
    if (reader.tokens[p].kind == TokenKind::Word) return word == "twin" ? 2 : count_word_value(word);
    return digit_count(reader.tokens[p], reader.units[p].has_value(), LARGEST_COUNT);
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
    const std::optional<int> count = digit_count(reader.tokens[p], reader.units[p].has_value(), LARGEST_TIMES_COUNT);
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

// "15 kN each": a value said of each item.
std::optional<CountedValue> each_value(const Reader& reader, size_t p) {
    if (!reader.is_value(p) || !reader.is_word(reader.after_value(p), "each")) return std::nullopt;
    return CountedValue{CountedValue::NONE, p, 0, nullptr, false};
}

}  // namespace

bool is_sum_word(std::string_view word) { return listed(SUM_WORDS, word); }

std::optional<WrittenCount> count_at(std::span<const Token> tokens, size_t p, std::string_view noun) {
    const Token& token = tokens[p];
    if (token.kind == TokenKind::Word && token.lower.find('-') != std::string::npos) return hyphen_count(token, noun);
    const bool number = token.kind == TokenKind::Number;
    if (!number && token.kind != TokenKind::Word) return std::nullopt;
    size_t next = p + 1;
    // "3-tier" reads as the number, a hyphen and the noun.
    if (number && next < tokens.size() && is_symbol(tokens[next], "-") && !tokens[next].space_before) ++next;
    bool counts_noun = false;
    for (size_t k = next; k < tokens.size() && k <= next + 1 && !counts_noun; ++k) {
        counts_noun = tokens[k].kind == TokenKind::Word && normalize_word(tokens[k].lower) == noun;
        if (tokens[k].kind != TokenKind::Word) break;
    }
    if (!counts_noun) return std::nullopt;
    const std::optional<int> value =
        number ? digit_count(token, read_unit_after_number(tokens, p).has_value(), LARGEST_COUNT)
               : count_word_value(token.lower);
    if (!value) return std::nullopt;
    return WrittenCount{*value, number};
}

std::optional<AskedCount> asked_count(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    if (start + 2 >= end || tokens[start].lower != "how" || tokens[start + 1].lower != "many" ||
        tokens[start + 2].kind != TokenKind::Word || read_unit_after_number(tokens.first(end), start + 1))
        return std::nullopt;
    return AskedCount{word_after_per(tokens, start + 3, end)};
}

const OutputSpec* output_counted_per(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                     const std::optional<AskedCount>& count) {
    if (!count || count->per.empty()) return nullptr;
    return sole(procedure.outputs, [&](const OutputSpec& output) {
        const std::vector<Token>& meaning = capability.of(output).meaning;
        return counts(output, capability) && word_after_per(meaning, 0, meaning.size()) == count->per;
    });
}

const CountedItem* item_written(const Token& token, const ModelVocabulary& vocabulary) {
    if (token.kind != TokenKind::Word || vocabulary.counted_items.empty()) return nullptr;
    const std::string word = normalize_word(token.lower);
    return first_of(vocabulary.counted_items, [&](const CountedItem& item) { return listed(item.words, word); });
}

std::vector<CountedValue> counted_values(std::span<const Token> tokens,
                                         std::span<const std::optional<UnitRun>> units_after,
                                         const ModelVocabulary& vocabulary) {
    const Reader reader{tokens, units_after, vocabulary};
    std::vector<CountedValue> counted;
    const auto counts_value = [&](size_t value) {
        return std::ranges::any_of(counted, [&](const CountedValue& c) { return c.value_at == value; });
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

#include "ask/documented/read_forms.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ask/search/words.h"
#include "ask/words/number_list.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

constexpr double LARGEST_INTEGER_READ = 9e15;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

std::optional<InputValue> number_value(double v, bool integer) {
    if (!std::isfinite(v)) return std::nullopt;
    if (!integer) return v;
    if (v != std::trunc(v) || std::abs(v) > LARGEST_INTEGER_READ) return std::nullopt;
    return static_cast<int64_t>(v);
}

// A number's text with its sign turned: "5" and "+5" as "-5", "-5" as "5".
std::string negated_number(std::string_view number) {
    number.remove_prefix(std::min(number.find_first_not_of('+'), number.size()));
    return number.starts_with('-') ? std::string(number.substr(1)) : std::string(1, '-').append(number);
}

// Element indexes that ListElement slots read at one position.
std::vector<size_t> list_element_indexes(const std::vector<const SlotShape*>& shapes) {
    std::vector<size_t> indexes;
    for (const SlotShape* shape : shapes)
        if (const auto* element = std::get_if<ListElement>(shape)) indexes.push_back(element->index);
    return indexes;
}

// Two lists of equal length whose asked elements are numbers and which agree
// everywhere except at the elements read by slots.
bool lists_agree(const Token& pattern, const Token& asked, const std::vector<size_t>& read_indexes) {
    const std::optional<JsonValue> expected = parse_number_list(pattern.text);
    const std::optional<JsonValue> given = parse_number_list(asked.text);
    if (!expected || !given || expected->items().size() != given->items().size()) return false;
    for (size_t k = 0; k < given->items().size(); ++k) {
        if (!given->items()[k].is_number()) return false;
        if (!listed(read_indexes, k) && !number_lists_equal(expected->items()[k], given->items()[k])) return false;
    }
    return true;
}

// A symbol's case tells nothing in a question typed in lower case where the documented one tells no two of its words
// apart by case alone ("h = 40 km, H = 8 km"), nor at its first letter ("iSA" for "ISA"); a unit's case still does.
bool case_tells(const FormPattern& pattern, std::span<const Token> tokens, size_t i) {
    const Token& p = pattern.tokens[i];
    const Token& q = tokens[i];
    if (i == 0 && p.text.size() > 2 && p.lower == q.lower && p.text.substr(1) == q.text.substr(1)) return false;
    if (std::ranges::any_of(tokens, [](const Token& t) { return t.text != t.lower; })) return true;
    return std::ranges::any_of(pattern.tokens, [&](const Token& t) { return t.lower == p.lower && t.text != p.text; });
}

bool fixed_word_agrees(const Token& p, const Token& q, bool unit_flag, const auto& case_told) {
    const bool same_text = p.text == q.text, same_word = p.kind == q.kind && p.lower == q.lower;
    const bool exact = same_text != same_word &&  // dear to tell: told only where the text and the word disagree
                       (unit_flag || (case_told() && (is_case_sensitive_word(p) || is_case_sensitive_word(q))));
    if (exact ? same_text : same_word) return true;
    return p.kind == TokenKind::Group && q.kind == TokenKind::Group &&
           strip_whitespace(p.lower) == strip_whitespace(q.lower);
}

// A list read from each token with equal depths, or none.
std::optional<JsonValue> list_like_pattern(const Token& pattern, const Token& asked) {
    if (pattern.kind != TokenKind::Group) return std::nullopt;
    std::optional<JsonValue> given = parse_number_list(asked.text);
    const std::optional<JsonValue> expected = parse_number_list(pattern.text);
    if (!given || !expected || list_depth(*given) != list_depth(*expected)) return std::nullopt;
    return given;
}

std::optional<InputValue> read_value(const SlotShape& shape, const Token& pattern, const Token& q) {
    const double v = q.value;
    return std::visit(Overloaded{
                          [&](const BareNumber& bare) { return number_value(v, bare.integer); },
                          [&](const Percent&) -> std::optional<InputValue> { return v / 100; },
                          [&](const NumberWithUnitText& shape) -> std::optional<InputValue> {
                              std::string s = shape.negated ? negated_number(q.text) : q.text;
                              if (!shape.unit.empty()) s += " " + shape.unit;
                              return s;
                          },
                          [&](const NumberInUnit& shape) -> std::optional<InputValue> {
                              const Expected<Unit, std::string> unit = parse_unit(shape.unit);
                              if (!unit) return std::nullopt;
                              return v * unit->factor + unit->offset;
                          },
                          [&](const ListElement& element) -> std::optional<InputValue> {
                              const std::optional<JsonValue> list = parse_number_list(q.text);
                              if (!list || element.index >= list->items().size()) return std::nullopt;
                              const JsonValue& item = list->items()[element.index];
                              if (!item.is_number()) return std::nullopt;
                              return number_value(item.number_value(), element.integer);
                          },
                          [&](const NumberList&) -> std::optional<InputValue> { return list_like_pattern(pattern, q); },
                          [&](const NumberListText& shape) -> std::optional<InputValue> {
                              if (!list_like_pattern(pattern, q)) return std::nullopt;
                              const std::string_view trimmed = trim_white_space(q.text);
                              const std::string_view inside = trimmed.substr(1, trimmed.size() - 2);
                              return shape.bracketed ? in_brackets(inside) : std::string(inside);
                          },
                      },
                      shape);
}

}  // namespace

std::optional<std::vector<FormValue>> match_form(const FormPattern& pattern, std::span<const Token> tokens) {
    if (tokens.size() != pattern.tokens.size()) return std::nullopt;

    std::map<size_t, std::vector<const SlotShape*>> read_at;
    for (const FormSlot& slot : pattern.slots)
        if (const auto* read = std::get_if<SlotRead>(&slot.source)) read_at[read->position].push_back(&read->shape);

    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& p = pattern.tokens[i];
        const Token& q = tokens[i];
        const auto slot = read_at.find(i);
        if (slot == read_at.end()) {
            if (!fixed_word_agrees(p, q, pattern.unit_flags[i] == 1, [&] { return case_tells(pattern, tokens, i); }))
                return std::nullopt;
            continue;
        }
        if (p.kind != q.kind) return std::nullopt;
        const std::vector<size_t> element_indexes = list_element_indexes(slot->second);
        if (!element_indexes.empty() && !lists_agree(p, q, element_indexes)) return std::nullopt;
    }

    std::vector<FormValue> values;
    values.reserve(pattern.slots.size());
    for (const FormSlot& slot : pattern.slots) {
        if (const auto* fixed = std::get_if<SlotFixed>(&slot.source)) {
            values.push_back({slot.name, value_from_json(fixed->value)});
            continue;
        }
        const SlotRead& read = std::get<SlotRead>(slot.source);
        std::optional<InputValue> value = read_value(read.shape, pattern.tokens[read.position], tokens[read.position]);
        if (!value) return std::nullopt;
        values.push_back({slot.name, std::move(*value)});
    }
    return values;
}

bool is_case_sensitive_word(const Token& token) {
    if (token.kind != TokenKind::Word || is_stop_word(token.lower)) return false;
    // A capital that begins the word or one of its hyphenated parts ("Hollis-Brand") is ordinary.
    const std::u32string chars = decode_utf8(token.text);
    return chars.size() < 3 || std::ranges::adjacent_find(chars, [](char32_t before, char32_t c) {
                                   return is_upper_case_letter(c) && before != U'-';
                               }) != chars.end();
}

std::string strip_whitespace(std::string_view text) {
    std::u32string chars = decode_utf8(text);
    std::erase_if(chars, is_white_space);
    return encode_utf8(chars);
}

}  // namespace ov

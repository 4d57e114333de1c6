#include "ask/words/typed_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <ranges>
#include <string>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/token_rewrite.h"
#include "ask/words/unit_run.h"
#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t GROUP_DIGITS = 3;

std::string_view unsigned_part(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// "11" of "11,000": one to three digits after an optional sign, nothing else.
bool is_group_head(const Token& token) {
    const std::string_view digits = unsigned_part(token.text);
    return token.kind == TokenKind::Number && digits.size() <= GROUP_DIGITS && all_digits(digits);
}

// "000" of "11,000", "089.5" of "36 089.5": three digits, then perhaps a fraction.
bool is_group_tail(const Token& token) {
    if (token.kind != TokenKind::Number) return false;
    const std::string_view text = token.text;
    const size_t point = text.find('.');
    const bool fraction = point == std::string_view::npos || all_digits(text.substr(point + 1));
    return text.substr(0, point).size() == GROUP_DIGITS && all_digits(text.substr(0, point)) && fraction;
}

bool has_fraction(const Token& token) { return token.text.find('.') != std::string::npos; }

// ", 5" written without spaces after the token at `position`.
bool touching_comma_number_after(std::span<const Token> tokens, size_t position) {
    return position + 2 < tokens.size() && is_symbol(tokens[position + 1], ",") && !tokens[position + 1].space_before &&
           !tokens[position + 2].space_before && tokens[position + 2].kind == TokenKind::Number;
}

// The value written without an exponent where that fits the buffer, else in its shortest form
// ("3.14e+300"), which always fits: a product or ratio of typed numbers may be far from 1.
std::string shortest_text(double value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc()) written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

Token number_token(std::string text, bool space_before) {
    const double value = parse_float_text(text).value_or(0.0);
    return Token{text, std::move(text), value, space_before, TokenKind::Number};
}

// "11,000" and "1,000,000". Groups after a three-digit head of which none starts with 0 ("300,350,450") may be a list
// and stay apart, as does a run that a further touching ", number" follows ("1,234,56").
std::optional<Rewrite> comma_grouped(std::span<const Token> tokens, size_t i) {
    const Token& head = tokens[i];
    if (!is_group_head(head)) return std::nullopt;
    if (i >= 2 && !head.space_before && touching_comma_number_after(tokens, i - 2)) return std::nullopt;
    std::string text = head.text;
    size_t last = i, groups = 0;
    bool zero_led = false;
    while (touching_comma_number_after(tokens, last) && is_group_tail(tokens[last + 2]) &&
           !has_fraction(tokens[last])) {
        text += tokens[last + 2].text;
        zero_led = zero_led || tokens[last + 2].text.front() == '0';
        ++groups;
        last += 2;
    }
    if (groups == 0 || touching_comma_number_after(tokens, last)) return std::nullopt;
    if (unsigned_part(head.text).size() == GROUP_DIGITS && groups >= 2 && !zero_led) return std::nullopt;
    return Rewrite{{number_token(std::move(text), head.space_before)}, last + 1};
}

// "1,5", "0,025": a decimal comma before 1 or 2 digits (any after a lone 0; "1,500" groups thousands), ending the run.
std::optional<Rewrite> decimal_comma(std::span<const Token> tokens, size_t i) {
    const Token& whole = tokens[i];
    if (!all_digits(unsigned_part(whole.text)) || !touching_comma_number_after(tokens, i)) return std::nullopt;
    if (i >= 1 && !whole.space_before && (tokens[i - 1].kind == TokenKind::Number || is_symbol(tokens[i - 1], ",")))
        return std::nullopt;
    const std::string& fraction = tokens[i + 2].text;
    if ((fraction.size() > 2 && unsigned_part(whole.text) != "0") || !all_digits(fraction)) return std::nullopt;
    if (glued(tokens, i + 3) && (tokens[i + 3].kind == TokenKind::Number || touching_comma_number_after(tokens, i + 2)))
        return std::nullopt;
    return Rewrite{{number_token(whole.text + "." + fraction, whole.space_before)}, i + 3};
}

// "36 089" and "1 000 000". Only where no two numbers can be meant: the head has fewer than three digits or the first
// group starts with 0, and no number stands right before or after, nor before a comma right before it ("280 s, 120 000
// kg" is one) unless that one is spaced in thousands too ("(-3 000, 6 500, 0)").
std::optional<Rewrite> space_grouped(std::span<const Token> tokens, size_t i) {
    const Token& head = tokens[i];
    if (!is_group_head(head)) return std::nullopt;
    const bool after_list_item = i > 1 && is_symbol(tokens[i - 1], ",") && tokens[i - 2].kind == TokenKind::Number;
    const bool item_spaced = i > 2 && tokens[i - 2].space_before && tokens[i - 3].kind == TokenKind::Number;
    if (i > 0 && (tokens[i - 1].kind == TokenKind::Number || (after_list_item && !item_spaced))) return std::nullopt;
    if (i + 1 >= tokens.size() || !is_group_tail(tokens[i + 1]) || !tokens[i + 1].space_before) return std::nullopt;
    if (unsigned_part(head.text).size() == GROUP_DIGITS && tokens[i + 1].text.front() != '0') return std::nullopt;
    std::string text = head.text;
    size_t last = i;
    while (last + 1 < tokens.size() && tokens[last + 1].space_before && is_group_tail(tokens[last + 1]) &&
           !has_fraction(tokens[last])) {
        text += tokens[last + 1].text;
        ++last;
    }
    if (last + 1 < tokens.size() && tokens[last + 1].kind == TokenKind::Number) return std::nullopt;
    return Rewrite{{number_token(std::move(text), head.space_before)}, last + 1};
}

// "9:1" as 9 and "3:2" as 1.5, written without spaces, but "06:30", a time of day, as no value; "9 to 1" as 9, unless
// "from" or "between" makes it a range. A unit after the second number makes it no ratio. "5/3" and "3/4 mile", a
// fraction of one-digit numbers, as 1.667 and 0.75; "280/340" and "1/2/3" are lists.
std::optional<Rewrite> ratio(std::span<const Token> tokens, size_t i) {
    if (i + 2 >= tokens.size()) return std::nullopt;
    const Token &first = tokens[i], &middle = tokens[i + 1], &second = tokens[i + 2];
    if (first.kind != TokenKind::Number || second.kind != TokenKind::Number) return std::nullopt;
    const auto listed_by_slash = [&](size_t k) { return k < tokens.size() && is_symbol(tokens[k], "/"); };
    if (is_symbol(middle, "/") && !middle.space_before && !second.space_before && first.text.size() == 1 &&
        second.text.size() == 1 && second.value > 0.0 && !listed_by_slash(i + 3) && !(i > 0 && listed_by_slash(i - 1)))
        return Rewrite{{number_token(shortest_text(first.value / second.value), first.space_before)}, i + 3};
    if (unsigned_part(second.text) != second.text || read_unit_after_number(tokens, i + 2)) return std::nullopt;
    if (is_symbol(middle, ":") && !middle.space_before && !second.space_before) {
        if (second.text.size() == 2 && first.value < 24.0 && second.value < 60.0) return Rewrite{{}, i + 3};
        if (second.value > 0.0)
            return Rewrite{{number_token(shortest_text(first.value / second.value), first.space_before)}, i + 3};
    }
    const bool range = i > 0 && (tokens[i - 1].lower == "from" || tokens[i - 1].lower == "between");
    if (middle.kind == TokenKind::Word && middle.lower == "to" && second.text == "1" && !range)
        return Rewrite{{first}, i + 3};
    return std::nullopt;
}

// "2π", "2 pi": a number with π after it is their product.
std::optional<Rewrite> times_pi(std::span<const Token> tokens, size_t i) {
    if (i + 1 >= tokens.size() || (tokens[i + 1].lower != "π" && tokens[i + 1].lower != "pi")) return std::nullopt;
    return Rewrite{{number_token(shortest_text(tokens[i].value * std::numbers::pi), tokens[i].space_before)}, i + 2};
}

// "23 h 56 min", "1 hour and 30 minutes", "2 min 30 s": each part a number with a time unit
// smaller than the one before; the sum is kept in the last part's unit, written as there.
std::optional<Rewrite> compound_duration(std::span<const Token> tokens, size_t i) {
    static const Dimension time = parse_unit("s")->dim;
    double total = 0.0, factor = 0.0;
    size_t parts = 0, last = i, position = i;
    std::optional<UnitRun> last_unit;
    while (position < tokens.size() && tokens[position].kind == TokenKind::Number) {
        std::optional<UnitRun> unit = read_unit_after_number(tokens, position);
        if (!unit || unit->unit.dim != time || (parts > 0 && unit->unit.factor >= factor)) break;
        total += tokens[position].value * unit->unit.factor;
        factor = unit->unit.factor;
        ++parts;
        last = position;
        position += 1 + unit->count;
        last_unit = std::move(unit);
        if (position < tokens.size() && tokens[position].lower == "and") ++position;
    }
    if (parts < 2) return std::nullopt;
    Rewrite rewrite{{number_token(shortest_text(total / factor), tokens[i].space_before)}, last + 1 + last_unit->count};
    rewrite.tokens.insert(rewrite.tokens.end(), tokens.begin() + last + 1, tokens.begin() + rewrite.next);
    return rewrite;
}

// The position after a power of ten's exponent written touching from `k` ("^-5", "-5", "^5"),
// and the exponent; none where no digits are written or "^" and a sign are both missing.
std::optional<std::pair<size_t, std::string>> touching_exponent(std::span<const Token> tokens, size_t k) {
    const bool caret = glued(tokens, k) && is_symbol(tokens[k], "^");
    if (caret) ++k;
    std::string sign;
    if (glued(tokens, k) && (is_symbol(tokens[k], "-") || is_symbol(tokens[k], "+"))) sign = tokens[k++].text;
    if (!glued(tokens, k) || tokens[k].kind != TokenKind::Number || (!caret && sign.empty())) return std::nullopt;
    const std::string_view digits = unsigned_part(tokens[k].text);
    if (!all_digits(digits) || (!sign.empty() && digits.size() != tokens[k].text.size())) return std::nullopt;
    return std::pair{k + 1, sign + tokens[k].text};
}

// "1.6 × 10^-5", "1.6*10^5", "1.6x10-5", "1.6 x10^5": a number times a power of ten reads as "1.6e-5".
std::optional<Rewrite> times_power_of_ten(std::span<const Token> tokens, size_t i) {
    size_t k = i + 1;
    if (k >= tokens.size()) return std::nullopt;
    const bool joined = tokens[k].lower == "x10";
    const bool times = is_symbol(tokens[k], "*") || tokens[k].lower == "x";
    if (!joined && !(times && k + 1 < tokens.size() && tokens[k + 1].text == "10")) return std::nullopt;
    k += joined ? 1 : 2;
    const std::optional<std::pair<size_t, std::string>> exponent = touching_exponent(tokens, k);
    if (!exponent || tokens[i].text.find_first_of("eE") != std::string::npos) return std::nullopt;
    return Rewrite{{number_token(tokens[i].text + "e" + exponent->second, tokens[i].space_before)}, exponent->first};
}

// A qualified unit after a number: the unit, and the quantity in words; the same for a qualifier after a unit, so that
// the words read as the words of the value. The model's vocabulary gives the written forms.
std::optional<Rewrite> qualified_unit(std::span<const Token> tokens, size_t i, const ModelVocabulary& vocabulary) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Number) return std::nullopt;
    // The unit after the number, read once for every qualified unit that follows a unit.
    std::optional<std::optional<UnitRun>> after;
    for (const QualifiedUnit& qualified : vocabulary.qualified_units) {
        size_t unit_count = 0;  // the tokens of the unit written between the number and the qualifier
        if (!qualified.unit.empty()) {
            if (tokens[i + 1].lower != qualified.written || qualified.before_number_only) continue;
        } else {
            const auto qualifier = [&](const Token& token) { return token.lower == qualified.written; };
            if (std::ranges::none_of(tokens.subspan(i + 1), qualifier)) continue;  // then no unit to read
            if (!after) after = read_unit_after_number(tokens, i);
            const std::optional<UnitRun>& unit = *after;
            if (!unit || i + 1 + unit->count >= tokens.size() || tokens[i + 1 + unit->count].lower != qualified.written)
                continue;
            const auto wanted = parse_unit(qualified.after_unit_of);
            if (!wanted || unit->unit.dim != wanted->dim) continue;
            unit_count = unit->count;
        }
        const size_t qualifier = i + 1 + unit_count;
        Rewrite rewrite{{tokens.begin() + i, tokens.begin() + qualifier}, qualifier + 1};
        if (!qualified.unit.empty()) rewrite.tokens.push_back(word_token(qualified.unit, qualified.unit));
        push_words(rewrite.tokens, qualified.words);
        return rewrite;
    }
    return std::nullopt;
}

// "MSTEADY 300": a qualified unit written before a bare number reads as written after it.
std::optional<Rewrite> qualified_unit_before(std::span<const Token> tokens, size_t i,
                                             const ModelVocabulary& vocabulary) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Word || tokens[i + 1].kind != TokenKind::Number)
        return std::nullopt;
    for (const QualifiedUnit& qualified : vocabulary.qualified_units) {
        if (qualified.unit.empty() || tokens[i].lower != qualified.written) continue;
        if (read_unit_after_number(tokens, i + 1)) return std::nullopt;  // the number has its own unit
        Rewrite rewrite{{tokens[i + 1], word_token(qualified.unit, qualified.unit)}, i + 2};
        rewrite.tokens.front().space_before = tokens[i].space_before;
        push_words(rewrite.tokens, qualified.words);
        return rewrite;
    }
    return std::nullopt;
}

// "2x20 kN": a whole number joined by an "x" to the digits after it reads as "2 x 20", a count
// or a product as written apart; a power of ten ("2x10-3") is read before this.
std::optional<Rewrite> touching_times(std::span<const Token> tokens, size_t i) {
    if (i + 1 >= tokens.size() || !all_digits(tokens[i].text)) return std::nullopt;
    const Token& joined = tokens[i + 1];
    if (joined.kind != TokenKind::Word || joined.space_before || joined.lower.size() < 2 || joined.lower[0] != 'x' ||
        !all_digits(std::string_view(joined.lower).substr(1)))
        return std::nullopt;
    if (i + 2 < tokens.size() && !tokens[i + 2].space_before && tokens[i + 2].kind != TokenKind::Word)
        return std::nullopt;
    return Rewrite{{tokens[i], word_token("x", "x"), number_token(joined.lower.substr(1), true)}, i + 2};
}

// "a 2D duct", "3d printing": a 2 or a 3 joined to a "d" before a word counts the dimensions of
// what the word names; it is no value in days, and tells nothing of a quantity.
std::optional<Rewrite> dimension_count(std::span<const Token> tokens, size_t i) {
    if (i + 2 >= tokens.size() || (tokens[i].text != "2" && tokens[i].text != "3")) return std::nullopt;
    const Token &letter = tokens[i + 1], &after = tokens[i + 2];
    if (letter.space_before || letter.lower != "d" || letter.kind != TokenKind::Word || after.kind != TokenKind::Word ||
        !after.space_before)
        return std::nullopt;
    return Rewrite{{}, i + 2};
}

// A number written in digit groups ("35,000", "1 000") or with a decimal comma, joined into one.
std::optional<Rewrite> digit_groups(std::span<const Token> tokens, size_t i) {
    if (tokens[i].kind != TokenKind::Number) return std::nullopt;
    for (const auto read : {decimal_comma, comma_grouped, space_grouped})
        if (std::optional<Rewrite> rewrite = read(tokens, i)) return rewrite;
    return std::nullopt;
}

// A number written in groups or as a product, joined into one.
std::optional<Rewrite> grouped_number(std::span<const Token> tokens, size_t i) {
    if (tokens[i].kind != TokenKind::Number) return std::nullopt;
    for (const auto read :
         {dimension_count, digit_groups, ratio, times_pi, compound_duration, times_power_of_ten, touching_times})
        if (std::optional<Rewrite> rewrite = read(tokens, i)) return rewrite;
    return std::nullopt;
}

// Two values written in different units that agree to the digits people write: 4 of them.
constexpr double SAME_VALUE_TOLERANCE = 5e-4;

// The value at `number` in the engine's base units, with the position after its unit.
struct BaseValue {
    double value;
    Dimension dimension;
    size_t end;
    UnitRun unit;
};

std::optional<BaseValue> base_value(std::span<const Token> tokens, size_t number) {
    if (number >= tokens.size() || tokens[number].kind != TokenKind::Number) return std::nullopt;
    const std::optional<UnitRun> unit = read_unit_after_number(tokens, number);
    if (!unit || unit->unit.offset != 0.0) return std::nullopt;
    return BaseValue{tokens[number].value * unit->unit.factor, unit->unit.dim, number + 1 + unit->count, *unit};
}

bool same_value(const BaseValue& first, const BaseValue& second) {
    if (first.dimension != second.dimension) return false;
    const double scale = std::max(std::abs(first.value), std::abs(second.value));
    return scale > 0.0 && std::abs(first.value - second.value) <= SAME_VALUE_TOLERANCE * scale;
}

// Tokens a number's unit may take before the bracket that restates it ("kg/(m s)" and the bracket).
constexpr size_t MOST_TOKENS_TO_BRACKET = 8;

// Words that may come before the value restated in brackets ("take it as").
constexpr size_t MOST_WORDS_BEFORE_RESTATED = 4;

// The position of the value restated in the brackets that open at `open`, if any: the first number inside, after words
// only, the same value as `first`, with the bracket closing after it before any other number.
std::optional<size_t> restated_in_brackets(std::span<const Token> tokens, size_t open, const BaseValue& first) {
    if (open >= tokens.size() || !is_symbol(tokens[open], "(")) return std::nullopt;
    size_t number = open + 1;
    while (number < tokens.size() && number - open <= MOST_WORDS_BEFORE_RESTATED &&
           tokens[number].kind == TokenKind::Word)
        ++number;
    const std::optional<BaseValue> second = base_value(tokens, number);
    if (!second || !same_value(first, *second)) return std::nullopt;
    for (size_t k = second->end; k < tokens.size(); ++k) {
        if (is_symbol(tokens[k], ")")) return number;
        if (tokens[k].kind == TokenKind::Number || is_symbol(tokens[k], "(")) break;
    }
    return std::nullopt;
}

constexpr size_t MOST_TOKENS_TO_CORRECTION = 7;  // "? no wait,", "— correction,", "... sorry, make that"

// "10 psi, no wait, 12 psi", "at 7 km — sorry, at 9 km", "gamma 1.4 — no, make gamma 1.3", "5 km, sorry, from 6 km",
// "55 g at launch, no wait, 58 g at launch": a value taken back, its label, stop words or the words after it said
// again, by another of its quantity (or of its label, both of no unit) is read as the second alone.
std::optional<Rewrite> corrected_value(std::span<const Token> tokens, size_t i) {
    static constexpr std::array<std::string_view, 10> TAKING_BACK = {"no",       "i",    "wait",  "sorry", "correction",
                                                                     "actually", "mean", "meant", "make",  "it"};
    const std::optional<BaseValue> first = base_value(tokens, i);
    const bool labelled = i > 0 && tokens[i - 1].kind == TokenKind::Word && tokens[i].kind == TokenKind::Number;
    size_t k = first ? first->end : i + 1;
    const size_t words_after = k;
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word && !listed(TAKING_BACK, tokens[k].lower)) ++k;
    const std::span<const Token> said_after = tokens.subspan(words_after, k - words_after);
    bool taken_back = false;
    for (const size_t most = k + MOST_TOKENS_TO_CORRECTION;
         k < tokens.size() && k < most && tokens[k].kind != TokenKind::Number; ++k) {
        const bool label = labelled && tokens[k].lower == tokens[i - 1].lower;
        if (tokens[k].kind != TokenKind::Word || (taken_back && (label || is_stop_word(tokens[k].lower)))) continue;
        if (!listed(TAKING_BACK, tokens[k].lower)) return std::nullopt;
        taken_back = true;
    }
    // The words after the value taken back name what it is: they follow the correction too.
    const auto said_again = [&](size_t end) {
        return std::ranges::equal(said_after, tokens.subspan(end) | std::views::take(said_after.size()), {},
                                  &Token::lower, &Token::lower);
    };
    const std::optional<BaseValue> second = taken_back ? base_value(tokens, k) : std::nullopt;
    // "20 pounds per square inch? no wait, 12 psi": the pounds of a pressure are pounds-force.
    if (first && second && said_again(second->end) &&
        (unit_for_dimension(first->unit, second->dimension) || unit_for_dimension(second->unit, first->dimension)))
        return Rewrite{{tokens.begin() + k, tokens.begin() + second->end}, second->end};
    if (labelled && taken_back && k < tokens.size() && tokens[k].kind == TokenKind::Number &&
        !read_unit_after_number(tokens, i) && !read_unit_after_number(tokens, k) && said_again(k + 1))
        return Rewrite{{tokens[k]}, k + 1};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> qualifier_at(std::span<const Token> tokens, size_t position,
                                        const ModelVocabulary& vocabulary) {
    if (position + 1 >= tokens.size()) return std::nullopt;
    for (const QualifiedUnit& qualified : vocabulary.qualified_units) {
        // The qualifier and the noun of its words, the first word and the last, read in place.
        const std::string_view words = qualified.words;
        const size_t blank = words.rfind(' ');
        if (blank != std::string_view::npos && blank > 0 && tokens[position].lower == words.substr(0, blank) &&
            tokens[position + 1].lower == words.substr(blank + 1))
            return qualified.words;
    }
    return std::nullopt;
}

bool takes_qualified(std::string_view meaning, const std::string& words, const ModelVocabulary& vocabulary) {
    const std::string lower = lower_case(meaning);
    if (lower.find(words) != std::string::npos) return true;
    const std::string noun = words.substr(words.rfind(' ') + 1);
    return std::ranges::none_of(vocabulary.qualified_units, [&](const QualifiedUnit& other) {
        return other.words.ends_with(" " + noun) && lower.find(other.words) != std::string::npos;
    });
}

std::vector<Token> join_digit_groups(std::span<const Token> tokens) { return rewritten(tokens, digit_groups); }

// Numbers are joined first, so that a qualified unit follows the whole number ("1,200 zm").
std::vector<Token> join_typed_numbers(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    const std::vector<Token> numbers = rewritten(tokens, grouped_number);
    const std::vector<Token> qualified = rewritten(numbers, [&](std::span<const Token> all, size_t i) {
        return all[i].kind == TokenKind::Number ? qualified_unit(all, i, vocabulary)
                                                : qualified_unit_before(all, i, vocabulary);
    });
    return without_restated_values(qualified);
}

void drop_values_restated_in_brackets(std::vector<Token>& tokens) {
    const auto opening = [](const Token& token) { return is_symbol(token, "("); };
    if (std::ranges::none_of(tokens, opening)) return;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // The units read for a number are a few tokens long at most: no bracket soon after, no restatement.
        const size_t near = std::min(tokens.size(), i + 1 + MOST_TOKENS_TO_BRACKET);
        if (tokens[i].kind != TokenKind::Number || std::none_of(tokens.begin() + i + 1, tokens.begin() + near, opening))
            continue;
        const std::optional<BaseValue> first = base_value(tokens, i);
        const std::optional<size_t> restated = first ? restated_in_brackets(tokens, first->end, *first) : std::nullopt;
        if (!restated) continue;
        const size_t end = base_value(tokens, *restated)->end;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(*restated),
                     tokens.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

std::vector<Token> without_restated_values(std::span<const Token> tokens) {
    const bool equals = std::ranges::any_of(tokens, [](const Token& token) { return is_symbol(token, "="); });
    return rewritten(tokens, [equals](std::span<const Token> all, size_t i) -> std::optional<Rewrite> {
        if (std::optional<Rewrite> correction = corrected_value(all, i)) return correction;
        const std::optional<BaseValue> first = equals ? base_value(all, i) : std::nullopt;  // restated after "="
        if (!first || first->end + 1 >= all.size() || !is_symbol(all[first->end], "=")) return std::nullopt;
        const std::optional<BaseValue> second = base_value(all, first->end + 1);
        if (!second || !same_value(*first, *second)) return std::nullopt;
        return Rewrite{{all.begin() + i, all.begin() + first->end}, second->end};
    });
}

}  // namespace ov

#include "ask/words/number_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/token_rewrite.h"
#include "ask/words/unit_run.h"
#include "base/num/parse_float_text.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 19> ONES = {
    "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",     "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
};

constexpr std::array<std::string_view, 8> TENS = {"twenty", "thirty",  "forty",  "fifty",
                                                  "sixty",  "seventy", "eighty", "ninety"};

// The parts a whole is shared into, singular and plural: "a quarter", "three quarters".
constexpr std::pair<std::string_view, int> PARTS[] = {
    {"half", 2},  {"halves", 2}, {"third", 3},  {"thirds", 3},  {"quarter", 4},     {"quarters", 4},
    {"fifth", 5}, {"fifths", 5}, {"tenth", 10}, {"tenths", 10}, {"hundredth", 100}, {"hundredths", 100},
};

constexpr std::pair<std::string_view, double> SCALES[] = {
    {"hundred", 100.0}, {"thousand", 1000.0}, {"million", 1e6}, {"billion", 1e9}};

// Words after which a lone count word points at a thing ("the other one"), no value.
constexpr std::array<std::string_view, 24> DETERMINERS = {
    "the", "a",    "an", "which", "other", "this", "that", "these", "those",   "each", "every",  "any",
    "all", "both", "no", "only",  "last",  "next", "same", "of",    "another", "per",  "either", "neither",
};

// Marks that close a clause; a dash does too where a space stands before it.
constexpr std::string_view CLAUSE_ENDS = "?.,;:!)";

// The number a count word says by its place in a table: the first says `first`, each after it `step` more.
template <typename Array>
std::optional<int> place_value(const Array& words, std::string_view word, int first, int step) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return first + step * static_cast<int>(found - words.begin());
}

// The value a table of words gives the word, if it holds it.
template <typename Value, size_t N>
std::optional<Value> value_of(const std::pair<std::string_view, Value> (&table)[N], std::string_view word) {
    const auto found = std::ranges::find(table, word, &std::pair<std::string_view, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional<Value>(found->second);
}

std::optional<int> ones_value(std::string_view word) { return place_value(ONES, word, 1, 1); }
std::optional<int> tens_value(std::string_view word) { return place_value(TENS, word, 20, 10); }

// A whole number below a hundred in one word, and whether it joins tens and ones with a hyphen ("ninety-eight").
std::optional<std::pair<int, bool>> small_word(std::string_view word) {
    const size_t hyphen = word.find('-');
    if (hyphen == std::string_view::npos) {
        if (const std::optional<int> ones = ones_value(word)) return std::pair{*ones, false};
        if (const std::optional<int> tens = tens_value(word)) return std::pair{*tens, false};
        return std::nullopt;
    }
    const std::optional<int> tens = tens_value(word.substr(0, hyphen));
    const std::optional<int> ones = ones_value(word.substr(hyphen + 1));
    if (!tens || !ones || *ones > 9) return std::nullopt;
    return std::pair{*tens + *ones, true};
}

// A number read from words: its value, the position after its words, whether it is more than
// one count word, and whether it is a fraction only a unit after it makes a value ("half a").
struct Spoken {
    double value;
    size_t next;
    bool compound;
    bool needs_unit = false;
};

std::string_view word_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::Word ? std::string_view(tokens[k].lower)
                                                                  : std::string_view();
}

bool is_article(std::string_view word) { return word == "a" || word == "an"; }

// "one-tenth", "three quarters", "a fifth", "half a", "half" before a unit: a fraction of one.
std::optional<Spoken> spoken_fraction(std::span<const Token> tokens, size_t i) {
    const std::string_view first = word_at(tokens, i);
    if (first == "half") return Spoken{0.5, i + (is_article(word_at(tokens, i + 1)) ? 2 : 1), true, true};
    const size_t hyphen = first.find('-');
    const bool joined = hyphen != std::string_view::npos;
    const std::string_view count = first.substr(0, hyphen);
    const std::string_view part = joined ? first.substr(hyphen + 1) : word_at(tokens, i + 1);
    const size_t next = i + (joined ? 1 : 2);
    const std::optional<int> parts = value_of(PARTS, part);
    if (!parts) return std::nullopt;
    if (is_article(count)) return Spoken{1.0 / *parts, next, true, word_at(tokens, next) != "of"};
    const std::optional<std::pair<int, bool>> numerator = small_word(count);
    if (!numerator) return std::nullopt;
    return Spoken{static_cast<double>(numerator->first) / *parts, next, true};
}

// "and a half", "and three quarters", "and half" after a whole: the fraction added, below one.
std::optional<Spoken> added_fraction(std::span<const Token> tokens, size_t k) {
    const std::optional<Spoken> fraction = word_at(tokens, k) == "and" ? spoken_fraction(tokens, k + 1) : std::nullopt;
    return fraction && fraction->value < 1.0 ? fraction : std::nullopt;
}

std::optional<Spoken> spoken_hundreds(std::span<const Token> tokens, size_t i);

// "and twenty", "three hundred" at `k` after hundreds or a scale: a number below a thousand that adds to them.
std::optional<Spoken> added_hundreds(std::span<const Token> tokens, size_t k) {
    const size_t from = k + (word_at(tokens, k) == "and" ? 1 : 0);
    return small_word(word_at(tokens, from)) ? spoken_hundreds(tokens, from) : std::nullopt;
}

// Below a thousand: "seven", "ninety eight", "a hundred and twenty", "two and a half".
std::optional<Spoken> spoken_hundreds(std::span<const Token> tokens, size_t i) {
    const std::string_view first = word_at(tokens, i);
    std::optional<std::pair<int, bool>> small = small_word(first);
    if (!small && is_article(first) && value_of(SCALES, word_at(tokens, i + 1))) small = std::pair{1, false};
    if (!small) return std::nullopt;
    Spoken spoken{static_cast<double>(small->first), i + 1, small->second};
    // "two eighty", "one seventy four": a digit word right before tens says the hundreds ("eighty three twenty": 80,
    // 320).
    if (const std::optional<Spoken> rest = small->first < 10 ? spoken_hundreds(tokens, i + 1) : std::nullopt;
        rest && rest->value >= 20 && rest->value < 100)
        return Spoken{small->first * 100 + rest->value, rest->next, true};
    const std::optional<int> ones = ones_value(word_at(tokens, spoken.next));
    if (tens_value(first) && ones && *ones < 10 && !tens_value(word_at(tokens, spoken.next + 1)))
        spoken = Spoken{spoken.value + *ones, spoken.next + 1, true};
    if (word_at(tokens, spoken.next) == "hundred") {
        spoken = Spoken{spoken.value * 100, spoken.next + 1, true};
        if (const std::optional<Spoken> rest = added_hundreds(tokens, spoken.next); rest && rest->value < 100)
            spoken = Spoken{spoken.value + rest->value, rest->next, true};
    }
    if (const std::optional<Spoken> fraction = added_fraction(tokens, spoken.next))
        spoken = Spoken{spoken.value + fraction->value, fraction->next, true};
    return spoken;
}

// Hundreds before each scale, largest first: "one hundred and twenty thousand", "thirty-five
// thousand", "two million three hundred thousand", "one and a half thousand".
std::optional<Spoken> spoken_whole(std::span<const Token> tokens, size_t i) {
    std::optional<Spoken> part = spoken_hundreds(tokens, i);
    if (!part) return std::nullopt;
    Spoken spoken{0.0, part->next, part->compound};
    double last_scale = 0.0;
    while (part) {
        const std::optional<double> scale = value_of(SCALES, word_at(tokens, part->next));
        if (!scale || *scale == 100.0 || (last_scale > 0.0 && *scale >= last_scale))
            return Spoken{spoken.value + part->value, part->next, spoken.compound};
        spoken = Spoken{spoken.value + part->value * *scale, part->next + 1, true};
        last_scale = *scale;
        part = added_hundreds(tokens, spoken.next);
    }
    return spoken;
}

// A digit said after a decimal point or within a string of digits: "zero" (or "oh") to "nine".
std::optional<int> digit_value(std::string_view word) {
    if (word == "zero" || word == "oh") return 0;
    const std::optional<int> ones = ones_value(word);
    return ones && *ones < 10 ? ones : std::nullopt;
}

// A whole: "two eight zero" (three or more digits said one by one, "oh" for 0 after the first), "zero", or in words.
std::optional<Spoken> said_whole(std::span<const Token> tokens, size_t i) {
    size_t k = i;
    double value = 0.0;
    for (std::optional<int> digit; word_at(tokens, i) != "oh" && (digit = digit_value(word_at(tokens, k))); ++k)
        value = value * 10 + *digit;
    if (k - i >= 3) return Spoken{value, k, true};
    return word_at(tokens, i) == "zero" ? std::optional<Spoken>(Spoken{0.0, i + 1, false}) : spoken_whole(tokens, i);
}

// "zero point zero four", "one point two", "point eight" after no article ("a TSFC of point six"): a whole and the
// digits said after "point" (a digit before another "point" is the next whole), or "comma" ("eleven comma five") where
// no comma nor number word is said after them or before the whole (a list), nor three digits group thousands (11,500).
std::optional<Spoken> spoken_decimal(std::span<const Token> tokens, size_t i) {
    const bool bare_point = word_at(tokens, i) == "point" && (i == 0 || !is_article(tokens[i - 1]));
    std::optional<Spoken> spoken = bare_point ? Spoken{0.0, i, false} : said_whole(tokens, i);
    const std::string_view mark = spoken ? word_at(tokens, spoken->next) : "";
    if ((mark != "point" && mark != "comma") || spoken->value != std::floor(spoken->value) || spoken->value > 1e15)
        return spoken;
    std::string text = std::to_string(static_cast<long long>(spoken->value)) + ".";
    size_t k = spoken->next + 1;
    for (std::optional<int> digit; (digit = digit_value(word_at(tokens, k))) && word_at(tokens, k + 1) != "point"; ++k)
        text += char('0' + *digit);
    const auto on = [&](size_t at) { return word_at(tokens, at) == "comma" || is_number_word(word_at(tokens, at)); };
    if (mark == "comma" && (on(k) || on(i - 1) || (spoken->value > 0.0 && k - spoken->next == 4))) return spoken;
    if (k == spoken->next + 1) return bare_point ? std::nullopt : spoken;
    return Spoken{parse_float_text(text).value_or(0.0), k, true};
}

// "tenfold", "ten-fold", "hundredfold": a multiple written as one word, of two or more.
std::optional<double> fold_multiple(std::string_view word) {
    constexpr std::string_view FOLD = "fold";
    if (!word.ends_with(FOLD)) return std::nullopt;
    std::string_view stem = word.substr(0, word.size() - FOLD.size());
    if (stem.ends_with('-')) stem.remove_suffix(1);
    if (const std::optional<std::pair<int, bool>> small = small_word(stem); small && small->first >= 2)
        return small->first;
    return value_of(SCALES, stem);
}

Token number_token(const Token& first, double value) {
    const std::string text = number_text(value);
    return Token{text, text, value, first.space_before, TokenKind::Number};
}

// The tokens from `k` on, at most a unit's worth.
std::vector<Token> tokens_from(std::span<const Token> tokens, size_t k) {
    return std::vector<Token>(tokens.begin() + k, tokens.begin() + std::min(tokens.size(), k + 12));
}

// The tokens of the unit that starts `rest`, read after the number, if they are one.
std::optional<std::vector<Token>> unit_in(const Token& number, const std::vector<Token>& rest) {
    std::vector<Token> probe{number};
    probe.insert(probe.end(), rest.begin(), rest.end());
    const std::optional<UnitRun> run = read_unit_after_number(probe, 0);
    if (!run) return std::nullopt;
    return std::vector<Token>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(run->count));
}

// The words from `k` that say "%" after a number ("percent", "per cent"): how many, none where they do not.
size_t percent_words(std::span<const Token> tokens, size_t k) {
    if (word_at(tokens, k) == "percent") return 1;
    return word_at(tokens, k) == "per" && word_at(tokens, k + 1) == "cent" ? 2 : 0;
}

// Whether a unit, or a percent, is written from `k` after the number read.
bool unit_follows(std::span<const Token> tokens, size_t k, const Token& number) {
    return k < tokens.size() && (percent_words(tokens, k) > 0 || unit_in(number, tokens_from(tokens, k)));
}

// Whether the words of the clause before `i` hold a determiner, as a pronoun "one" has ("the heavy one", "which one").
bool determined(std::span<const Token> tokens, size_t i) {
    for (size_t k = i; k-- > 0 && tokens[k].kind == TokenKind::Word;)
        if (listed(DETERMINERS, tokens[k].lower)) return true;
    return false;
}

// Words that open a phrase of their own after a value: "Mach three in air", "Mach two at sea level",
// a side of something ("Mach three upstream").
constexpr std::array<std::string_view, 10> PHRASE_OPENERS = {"in",    "at",    "for",    "with",     "before",
                                                             "after", "ahead", "behind", "upstream", "downstream"};

// A lone count word closing its clause, or followed by a phrase of its own, right after a word that
// names no thing it points at and is no unit of a number before it; "one" only where it is no pronoun.
// After "of" a count word other than "one" is a value ("an L/D of fourteen").
bool closes_clause_after_word(std::span<const Token> tokens, size_t i, size_t next) {
    const bool one = tokens[i].lower == "one";
    if (i == 0 || (one && determined(tokens, i)) || tokens[i - 1].kind != TokenKind::Word ||
        (listed(DETERMINERS, tokens[i - 1].lower) && (one || tokens[i - 1].lower != "of")) ||
        small_word(tokens[i - 1].lower) || (i >= 2 && tokens[i - 2].kind == TokenKind::Number))
        return false;
    if (next >= tokens.size()) return true;
    const Token& after = tokens[next];
    if (after.kind == TokenKind::Word) return listed(PHRASE_OPENERS, after.lower);
    return after.kind == TokenKind::Symbol &&
           (CLAUSE_ENDS.find(after.text) != std::string_view::npos || (after.text == "-" && after.space_before));
}

// The number the words at `i` say where they can only be a value, with "of a" before a unit
// taken in ("a quarter of a zorp").
std::optional<Spoken> number_value(std::span<const Token> tokens, size_t i) {
    std::optional<Spoken> spoken = spoken_fraction(tokens, i);
    if (!spoken) spoken = spoken_decimal(tokens, i);
    if (!spoken) return std::nullopt;
    const Token number = number_token(tokens[i], spoken->value);
    if (unit_follows(tokens, spoken->next, number)) return spoken;
    if (word_at(tokens, spoken->next) == "of" && is_article(word_at(tokens, spoken->next + 1)) &&
        unit_follows(tokens, spoken->next + 2, number))
        return Spoken{spoken->value, spoken->next + 2, true};
    if (spoken->needs_unit) return std::nullopt;
    if (spoken->compound || closes_clause_after_word(tokens, i, spoken->next)) return spoken;
    return std::nullopt;
}

// "6 thousand", "1.5 million", "3 and a half": a typed number and the scale word after it, or the
// fraction a whole number adds.
std::optional<Spoken> typed_number_with_words(std::span<const Token> tokens, size_t i) {
    if (tokens[i].kind != TokenKind::Number) return std::nullopt;
    const double typed = tokens[i].value;
    if (const std::optional<double> scale = value_of(SCALES, word_at(tokens, i + 1)))
        return Spoken{typed * *scale, i + 2, true};
    const std::optional<Spoken> fraction =
        typed >= 0.0 && typed == std::floor(typed) ? added_fraction(tokens, i + 1) : std::nullopt;
    return fraction ? std::optional<Spoken>(Spoken{typed + fraction->value, fraction->next, true}) : std::nullopt;
}

// "minus zero point six", "minus 45", "plus 25": a sign said before a number, where no number
// stands a word or two before it to be subtracted from ("300 K minus 20 K").
std::optional<Spoken> signed_number(std::span<const Token> tokens, size_t i) {
    const std::string_view sign = word_at(tokens, i);
    if ((sign != "minus" && sign != "negative" && sign != "plus") || i + 1 >= tokens.size()) return std::nullopt;
    if (std::any_of(tokens.begin() + (i >= 2 ? i - 2 : 0), tokens.begin() + i, is_number)) return std::nullopt;
    std::optional<Spoken> spoken;
    if (tokens[i + 1].kind == TokenKind::Number && tokens[i + 1].value >= 0.0)
        spoken = typed_number_with_words(tokens, i + 1).value_or(Spoken{tokens[i + 1].value, i + 2, true});
    else if (!(spoken = number_value(tokens, i + 1)))
        spoken = spoken_decimal(tokens, i + 1);
    if (spoken && sign != "plus") spoken->value = -spoken->value;
    return spoken;
}

// "times ten to the minus five", "times 10 to the power of 6": a power of ten said after the number
// read at `i`, or typed there, scales it.
std::optional<Spoken> with_power_of_ten(std::span<const Token> tokens, size_t i, std::optional<Spoken> spoken) {
    if (!spoken && tokens[i].kind != TokenKind::Number) return spoken;
    Spoken number = spoken.value_or(Spoken{tokens[i].value, i + 1, false});
    const size_t ten = number.next + 1;
    if (word_at(tokens, number.next) != "times" || word_at(tokens, ten + 1) != "to" ||
        (word_at(tokens, ten) != "ten" && tokens[ten].text != "10"))
        return spoken;
    size_t k = ten + 2;
    for (const std::string_view filler : {"the", "power", "of", "minus"}) k += word_at(tokens, k) == filler ? 1 : 0;
    const std::optional<std::pair<int, bool>> word = small_word(word_at(tokens, k));
    const bool typed = k < tokens.size() && tokens[k].kind == TokenKind::Number && std::abs(tokens[k].value) < 100;
    if (!word && (!typed || tokens[k].value != std::floor(tokens[k].value))) return spoken;
    const int power =
        (word ? word->first : static_cast<int>(tokens[k].value)) * (tokens[k - 1].lower == "minus" ? -1 : 1);
    number.value = parse_float_text(number_text(number.value) + "e" + std::to_string(power)).value_or(number.value);
    number.next = k + 1;
    return number;
}

// The longest unit read after a number, in tokens.
constexpr size_t LONGEST_UNIT = 8;

// The position after the words from `k` on where they write the phrase's pieces in order,
// hyphens read as spaces ("below sea-level"); none where they do not.
std::optional<size_t> phrase_end(std::span<const Token> tokens, size_t k, const std::vector<std::string>& phrase) {
    if (phrase.empty() || !tokens[k].lower.starts_with(phrase.front())) return std::nullopt;
    size_t piece = 0;
    for (; k < tokens.size() && piece < phrase.size() && tokens[k].kind == TokenKind::Word; ++k)
        for (const std::string_view part : hyphen_parts(tokens[k].lower))
            if (piece == phrase.size() || part != phrase[piece++]) return std::nullopt;
    return piece == phrase.size() ? std::optional<size_t>(k) : std::nullopt;
}

// The number whose unit, of the rule's dimension, ends right before `start`, if any.
std::optional<size_t> value_before(std::span<const Token> tokens, size_t start, const ValueBelowZero& rule) {
    for (size_t p = start; p-- > 0 && start - p <= LONGEST_UNIT + 1;) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const std::optional<UnitRun> unit = read_unit_after_number(tokens, p);
        if (!unit || p + unit->count + 1 != start) return std::nullopt;
        if (!rule.dimension || unit->unit.dim != *rule.dimension || tokens[p].value <= 0.0) return std::nullopt;
        return p;
    }
    return std::nullopt;
}

constexpr double THOUSAND = 1000.0;

// The unit after the number at `i` with the "k" taken off, and the position after the words read:
// a "k" touching the number before a unit ("30k ft"), or one starting a word that only without it is a unit ("70 klb").
std::optional<Rewrite> thousand_unit(std::span<const Token> tokens, size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Number) return std::nullopt;
    const Token& word = tokens[i + 1];
    if (word.kind != TokenKind::Word || word.lower.front() != 'k') return std::nullopt;
    std::vector<Token> rest;
    if (word.lower == "k") {
        if (word.space_before || i + 2 >= tokens.size()) return std::nullopt;
        rest = tokens_from(tokens, i + 2);
    } else {
        if (read_unit_after_number(tokens, i)) return std::nullopt;
        rest = tokens_from(tokens, i + 1);
        rest.front().lower.erase(0, 1);
        rest.front().text.erase(0, 1);
    }
    std::optional<std::vector<Token>> unit = unit_in(tokens[i], rest);
    if (!unit) return std::nullopt;
    const size_t next = i + 1 + unit->size() + (word.lower == "k" ? 1 : 0);
    return Rewrite{std::move(*unit), next};
}

// "80k to 62k lb": a "k" touching the first end of a range whose last end is in thousands of a unit.
bool opens_range_in_thousands(std::span<const Token> tokens, size_t i) {
    return i + 3 < tokens.size() && tokens[i].kind == TokenKind::Number && tokens[i + 1].lower == "k" &&
           !tokens[i + 1].space_before && (tokens[i + 2].lower == "to" || tokens[i + 2].text == "-") &&
           thousand_unit(tokens, i + 3);
}

}  // namespace

std::vector<Token> read_number_words(std::span<const Token> tokens, std::vector<std::string>& notes) {
    return rewritten(tokens, [&](std::span<const Token> all, size_t i) -> std::optional<Rewrite> {
        const std::optional<double> multiple = fold_multiple(all[i].lower);
        std::optional<Spoken> spoken = multiple ? Spoken{*multiple, i + 1, true} : signed_number(all, i);
        if (!spoken) spoken = all[i].kind == TokenKind::Word ? number_value(all, i) : typed_number_with_words(all, i);
        spoken = with_power_of_ten(all, i, spoken);
        // "eighty percent", "80 per cent": the words after the number read as the mark "%", as typed.
        const size_t end = spoken ? spoken->next : i + 1;
        const size_t percent = percent_words(all, end);
        if (!spoken && (all[i].kind != TokenKind::Number || percent == 0)) return std::nullopt;
        Rewrite rewrite{{spoken ? number_token(all[i], spoken->value) : all[i]}, end + percent};
        if (multiple) rewrite.tokens.push_back(word_token("times", "times"));  // "tenfold": 10 times
        if (percent > 0) rewrite.tokens.push_back(symbol_token("%"));
        const std::string written = written_text(all.subspan(i, rewrite.next - i));
        notes.push_back("'" + written + "' read as " + written_text(rewrite.tokens));
        // "two eighty three twenty and four forty": numbers said one after another are a list, parted as written.
        if (all[i].kind == TokenKind::Word && rewrite.next < all.size() && number_value(all, rewrite.next))
            rewrite.tokens.push_back(symbol_token(","));
        return rewrite;
    });
}

std::optional<int> count_word_value(std::string_view word) { return word == "single" ? 1 : ones_value(word); }

bool is_number_word(std::string_view word) {
    return word == "zero" || word == "single" || small_word(word) || value_of(SCALES, word);
}

std::string number_text(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::vector<Token> read_values_below_zero(std::vector<Token> tokens, const ModelVocabulary& vocabulary,
                                          std::vector<std::string>& notes) {
    for (const ValueBelowZero& rule : vocabulary.values_below_zero)
        for (size_t k = 1; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word) continue;
            const std::optional<size_t> end = phrase_end(tokens, k, rule.phrase);
            const std::optional<size_t> value = end ? value_before(tokens, k, rule) : std::nullopt;
            if (!value) continue;
            Token& number = tokens[*value];
            const std::string written = written_text(std::span<const Token>(tokens).subspan(*value, *end - *value));
            const std::string unit = written_text(std::span<const Token>(tokens).subspan(*value + 1, k - *value - 1));
            number.value = -number.value;
            number.text = number.lower = number_text(number.value);
            notes.push_back("'" + written + "' read as " + number.text + " " + unit);
        }
    return tokens;
}

std::vector<Token> read_thousand_units(std::span<const Token> tokens, std::vector<std::string>& notes) {
    return rewritten(tokens, [&](std::span<const Token> all, size_t i) -> std::optional<Rewrite> {
        std::optional<Rewrite> unit = thousand_unit(all, i);
        if (!unit && opens_range_in_thousands(all, i)) unit = Rewrite{{}, i + 2};
        if (!unit) return std::nullopt;
        const Token number = number_token(all[i], all[i].value * THOUSAND);
        const std::string written = written_text(all.subspan(i, unit->next - i));
        const std::string unit_text = written_text(unit->tokens);
        notes.push_back("'" + written + "' read as " + number.text + (unit_text.empty() ? "" : " " + unit_text));
        unit->tokens.insert(unit->tokens.begin(), number);
        return unit;
    });
}

}  // namespace ov

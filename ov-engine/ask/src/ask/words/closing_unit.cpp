#include "ask/words/closing_unit.h"

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit_names.h"

#include <algorithm>

namespace ov {
namespace {

bool closes_clause(const Token& token) {
    return is_mark_of(token, ".?!;,:\u2013\u2014") || (is_symbol(token, "-") && token.space_before);
}

constexpr size_t SHORTEST_UNIT_ALONE = 3;

// Whether the `count` tokens from `from` read as a unit when they stand alone: a unit's name
// ("hours"), a unit of several tokens ("rad/s"), one of three letters or more or one written in
// both cases ("Pa", "kN"); a short symbol standing alone ("V", "cl") is an asked symbol rather than a unit.
bool reads_as_unit_alone(std::span<const Token> tokens, size_t from, size_t count) {
    if (count != 1 || from >= tokens.size()) return count > 1;
    const Token& word = tokens[from];
    return unit_symbol_for_name(word.lower).has_value() || character_count(word.text) >= SHORTEST_UNIT_ALONE ||
           (word.text != word.lower && std::ranges::any_of(word.text, ::islower));
}

bool written_in_lower_case(std::span<const Token> run) {
    return std::ranges::all_of(
        run, [](const Token& token) { return token.kind != TokenKind::Word || token.text == token.lower; });
}

}  // namespace

std::optional<UnitRun> unit_in_closing_clause(std::span<const Token> tokens) {
    size_t end = tokens.size();
    while (end > 0 && (closes_clause(tokens[end - 1]) ||
                       (tokens[end - 1].kind == TokenKind::Word && is_stop_word(plain_word(tokens[end - 1])))))
        --end;
    size_t mark = end;
    size_t in = end;
    while (mark > 0 && !closes_clause(tokens[mark - 1])) {
        --mark;
        // "... W1 7000 kg hrs?": the last value's own unit ends the givens as a mark does.
        if (tokens[mark].kind == TokenKind::Number) {
            const std::optional<UnitRun> own = read_unit_after_number(tokens.first(end), mark);
            if (!own) return std::nullopt;
            mark += 1 + own->count;
            break;
        }
        if (in == end && tokens[mark].lower == "in") in = mark;
    }
    // A clause with no mark before it is the question itself, not a closing one.
    if (mark == 0 || mark == end) return std::nullopt;
    // "...? (km)": brackets set a unit off as a mark does, however short it is.
    const bool bracketed = mark + 2 < end && is_symbol(tokens[mark], "(") && is_symbol(tokens[end - 1], ")");
    const size_t before = in == end ? mark - 1 + bracketed : in;
    std::optional<UnitRun> run = read_unit_after_number(tokens.first(end - bracketed), before);
    if (!run || before + 1 + run->count + bracketed != end) return std::nullopt;
    return in == end && !bracketed && !reads_as_unit_alone(tokens, before + 1, run->count) ? std::nullopt : run;
}

bool clause_ends_in_asked_unit(std::span<const Token> tokens, size_t from, size_t end) {
    if (from >= end || end > tokens.size()) return false;
    const std::span<const Token> clause = tokens.first(end);
    // The words before "in" name the quantity: "in" opening the clause says no result.
    for (size_t in = from + 1; in + 1 < end; ++in)
        if (tokens[in].lower == "in")
            if (const std::optional<UnitRun> run = read_unit_after_number(clause, in);
                run && in + 1 + run->count == end)
                return true;
    return unit_after_asked_words(tokens, {from, end}).second == end;
}

bool brackets_ask_for_unit(std::span<const Token> tokens, size_t unit_from, size_t count) {
    const size_t from = unit_from + count;
    if (from >= tokens.size()) return false;
    const Token& next = tokens[from];
    if (next.text == ")") return true;
    // The unit ends where a comma or a word apart follows it, not where a symbol goes on ("(L/D)").
    if (next.text != "," && !(next.kind == TokenKind::Word && next.space_before)) return false;
    if (!reads_as_unit_alone(tokens, unit_from, count)) return false;
    for (size_t k = from; k < tokens.size(); ++k) {
        if (tokens[k].text == ")") return true;
        if (tokens[k].kind == TokenKind::Number || tokens[k].text == "(") return false;
    }
    return false;
}

std::pair<size_t, size_t> unit_after_asked_words(std::span<const Token> tokens, std::pair<size_t, size_t> range) {
    const auto [from, end] = range;
    if (end > tokens.size()) return {0, 0};
    const std::span<const Token> asked = tokens.first(end);
    size_t first = from;  // past "is the" and the like
    while (first < end && tokens[first].kind == TokenKind::Word && !is_content_word(tokens[first])) ++first;
    // A quotient's "/" stands within its first two tokens ("deg/s", "sq ft/s").
    const auto slash_at = [&](size_t at) { return at < end && is_symbol(tokens[at], "/"); };
    for (size_t k = first + 1; k < end && is_content_word(tokens[k - 1]); ++k) {
        if (!slash_at(k + 1) && !slash_at(k + 2)) continue;
        // A word that itself begins a unit ("how many m/s") is no noun the unit follows.
        if (k >= 2 && read_unit_after_number(asked, k - 2)) continue;
        const std::optional<UnitRun> run = read_unit_after_number(asked, k - 1);
        if (!run || !written_in_lower_case(asked.subspan(k, run->count))) continue;
        if (std::ranges::any_of(asked.subspan(k, run->count), [](const Token& token) { return is_symbol(token, "/"); }))
            return {k, k + run->count};
    }
    // "EAS kts?", "endurance seconds of a zib": a unit's name of three letters or more right after the
    // one asked noun, closing the asked words or before a preposition; "min" may be the minimum.
    const size_t unit = first + 1;
    const bool closes = unit + 1 == end || (unit + 1 < end && tokens[unit + 1].kind == TokenKind::Word &&
                                            is_phrase_stop_word(plain_word(tokens[unit + 1])));
    if (!closes || !is_content_word(tokens[first])) return {0, 0};
    const Token& last = tokens[unit];
    if (character_count(last.text) < 3 || last.lower == "min" || !written_in_lower_case(tokens.subspan(unit, 1)))
        return {0, 0};
    const std::optional<UnitRun> run = read_unit_after_number(asked, first);
    return run && run->count == 1 ? std::pair{unit, unit + 1} : std::pair<size_t, size_t>{0, 0};
}

}  // namespace ov

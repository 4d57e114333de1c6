#include "ask/words/closing_unit.h"

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_after_asked.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

bool closes_clause(const Token& token) {
    if (token.kind != TokenKind::Symbol) return false;
    const std::string& text = token.text;
    return text == "." || text == "?" || text == "!" || text == ";" || text == "," || text == ":" ||
           (text == "-" && token.space_before) || text == "\u2013" || text == "\u2014";
}

constexpr size_t SHORTEST_UNIT_ALONE = 3;

}  // namespace

bool reads_as_unit_alone(std::span<const Token> tokens, size_t from, size_t count) {
    if (count != 1 || from >= tokens.size()) return count > 1;
    const Token& word = tokens[from];
    return unit_symbol_for_name(word.lower).has_value() || character_count(word.text) >= SHORTEST_UNIT_ALONE;
}

std::optional<UnitRun> unit_in_closing_clause(std::span<const Token> tokens) {
    size_t end = tokens.size();
    while (end > 0 && (closes_clause(tokens[end - 1]) ||
                       (tokens[end - 1].kind == TokenKind::Word && is_stop_word(plain_word(tokens[end - 1])))))
        --end;
    size_t mark = end;
    size_t in = end;
    while (mark > 0 && !closes_clause(tokens[mark - 1])) {
        --mark;
        if (tokens[mark].kind == TokenKind::Number) return std::nullopt;
        if (in == end && tokens[mark].lower == "in") in = mark;
    }
    // A clause with no mark before it is the question itself, not a closing one.
    if (mark == 0 || mark == end) return std::nullopt;
    const size_t before = in == end ? mark - 1 : in;
    std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), before);
    if (!run || before + 1 + run->count != end) return std::nullopt;
    if (in == end && !reads_as_unit_alone(tokens, before + 1, run->count)) return std::nullopt;
    return run;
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

}  // namespace ov

#include "ask/words/closing_unit.h"

#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

bool closes_clause(const Token& token) {
    if (token.kind != TokenKind::Symbol) return false;
    const std::string& text = token.text;
    return text == "." || text == "?" || text == "!" || text == ";" || text == "," || text == ":" ||
           (text == "-" && token.space_before) || text == "\u2013" || text == "\u2014";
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
        if (tokens[mark].kind == TokenKind::Number) return std::nullopt;
        if (in == end && tokens[mark].lower == "in") in = mark;
    }
    // A clause with no mark before it is the question itself, not a closing one.
    if (mark == 0 || mark == end) return std::nullopt;
    const size_t before = in == end ? mark - 1 : in;
    std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), before);
    if (!run || before + 1 + run->count != end) return std::nullopt;
    return run;
}

bool closes_bracket_stating_no_value(std::span<const Token> tokens, size_t from) {
    // The unit ends where a comma or a word apart follows it, not where a symbol goes on ("(L/D)").
    if (from >= tokens.size()) return false;
    const Token& next = tokens[from];
    if (next.text != ")" && next.text != "," && !(next.kind == TokenKind::Word && next.space_before)) return false;
    for (size_t k = from; k < tokens.size(); ++k) {
        if (tokens[k].text == ")") return true;
        if (tokens[k].kind == TokenKind::Number || tokens[k].text == "(") return false;
    }
    return false;
}

}  // namespace ov

#include "ask/written_notation.h"

#include <string>
#include <unordered_set>

#include "ask/unit_run.h"

namespace ov {
namespace {

bool is_symbol(const Token& token, std::string_view text) {
    return token.kind == TokenKind::Symbol && token.text == text;
}

bool touches(const Token& token) { return !token.space_before; }

// "l/d" or "a/a*" for the "/" at `slash` between two touching words (or a number and a word),
// with a touching "*" after; empty when the "/" stands otherwise.
std::string ratio_at(std::span<const Token> tokens, size_t slash) {
    if (slash == 0 || slash + 1 >= tokens.size() || !is_symbol(tokens[slash], "/")) return {};
    const Token& left = tokens[slash - 1];
    const Token& right = tokens[slash + 1];
    if (left.kind == TokenKind::Symbol || left.kind == TokenKind::Group || right.kind != TokenKind::Word ||
        !touches(tokens[slash]) || !touches(right))
        return {};
    std::string ratio = left.lower + "/" + right.lower;
    if (slash + 2 < tokens.size() && is_symbol(tokens[slash + 2], "*") && touches(tokens[slash + 2])) ratio += "*";
    return ratio;
}

void add_ratios(std::unordered_set<std::string>& ratios, std::string_view text) {
    const std::vector<Token> tokens = tokenize(text);
    for (size_t k = 0; k < tokens.size(); ++k)
        if (std::string ratio = ratio_at(tokens, k); !ratio.empty()) ratios.insert(std::move(ratio));
}

// The ratios written in the capability's name, keywords and the meanings of its inputs and outputs.
std::unordered_set<std::string> capability_ratios(const ProcedureSpec& procedure) {
    std::unordered_set<std::string> ratios;
    add_ratios(ratios, procedure.name);
    for (const std::string& keyword : procedure.keywords) add_ratios(ratios, keyword);
    for (const InputSpec& input : procedure.inputs) add_ratios(ratios, input.meaning);
    for (const OutputSpec& output : procedure.outputs) add_ratios(ratios, output.meaning);
    return ratios;
}

bool between_numbers(std::span<const Token> tokens, size_t k) {
    return k > 0 && k + 1 < tokens.size() && tokens[k - 1].kind == TokenKind::Number &&
           tokens[k + 1].kind == TokenKind::Number;
}

}  // namespace

std::vector<bool> written_notation(std::span<const Token> tokens, const ProcedureSpec& procedure) {
    std::vector<bool> notation(tokens.size(), false);
    bool operators = false;
    for (size_t p = 0; p < tokens.size(); ++p) {
        operators = operators || is_symbol(tokens[p], "/") || is_symbol(tokens[p], "*");
        if (tokens[p].kind != TokenKind::Number) continue;
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, p))
            for (size_t k = p + 1; k <= p + unit->count; ++k) notation[k] = true;
    }
    if (!operators) return notation;
    const std::unordered_set<std::string> ratios = capability_ratios(procedure);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (notation[k] || !(is_symbol(tokens[k], "/") || is_symbol(tokens[k], "*"))) continue;
        if (between_numbers(tokens, k)) {
            notation[k] = true;
        } else if (const std::string ratio = ratio_at(tokens, k); !ratio.empty() && ratios.contains(ratio)) {
            notation[k] = true;
            if (ratio.ends_with('*')) notation[k + 2] = true;
        }
    }
    return notation;
}

}  // namespace ov

#include "ask/words/written_formula.h"

#include <string>
#include <vector>

namespace ov {
namespace {

constexpr size_t SHORTEST_FORMULA = 4;  // a word, an operator and a bracketed word at least

bool is_operator(const Token& token) { return is_symbol(token, "/") || is_symbol(token, "*"); }

// The end of the formula starting at `k` of the meaning's tokens: the word before a touching
// operator and what it applies to, a word or a bracketed run; `k` when none starts there.
size_t formula_end(std::span<const Token> tokens, size_t k) {
    if (k + 2 >= tokens.size() || tokens[k].kind != TokenKind::Word || !is_operator(tokens[k + 1]) ||
        tokens[k + 1].space_before)
        return k;
    if (!is_symbol(tokens[k + 2], "(")) return tokens[k + 2].kind == TokenKind::Word ? k + 3 : k;
    for (size_t m = k + 3; m < tokens.size(); ++m) {
        if (is_symbol(tokens[m], ")")) return m + 1;
        if (tokens[m].kind != TokenKind::Word && !is_operator(tokens[m])) return k;
    }
    return k;
}

bool same_run(std::span<const Token> question, size_t at, std::span<const Token> formula) {
    if (at + formula.size() > question.size()) return false;
    for (size_t m = 0; m < formula.size(); ++m)
        if (question[at + m].lower != formula[m].lower) return false;
    return true;
}

}  // namespace

std::optional<WrittenFormula> written_formula(std::span<const Token> tokens, const ProcedureSpec& procedure,
                                              const CapabilityWords& capability, size_t from) {
    for (const OutputSpec& output : procedure.outputs) {
        const std::vector<Token>& meaning = capability.of(output).meaning;
        for (size_t k = 0; k < meaning.size(); ++k) {
            const size_t end = formula_end(meaning, k);
            if (end - k < SHORTEST_FORMULA) continue;
            const std::span<const Token> formula(meaning.data() + k, end - k);
            for (size_t at = from; at < tokens.size(); ++at)
                if (same_run(tokens, at, formula)) return WrittenFormula{at, at + formula.size(), &output};
        }
    }
    return std::nullopt;
}

}  // namespace ov

#include "ask/words/written_notation.h"

#include <algorithm>

#include "base/text/ascii_text.h"

#include "ask/search/words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

bool touches(const Token& token) { return !token.space_before; }

bool is_operator(const Token& token) { return is_symbol(token, "/") || is_symbol(token, "*"); }

// "c*": a word with a touching "*" that ends no ratio.
std::optional<std::string> starred_symbol(std::span<const Token> tokens, size_t star) {
    if (star == 0 || !is_symbol(tokens[star], "*") || !touches(tokens[star]) ||
        tokens[star - 1].kind != TokenKind::Word || (star >= 2 && is_symbol(tokens[star - 2], "/")))
        return std::nullopt;
    return tokens[star - 1].lower + "*";
}

void add_ratios(std::unordered_set<std::string>& ratios, std::string_view text) {
    const std::vector<Token> tokens = tokenize(text);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (std::optional<WrittenRatio> ratio = written_ratio(tokens, k)) ratios.insert(std::move(ratio->text));
        if (std::optional<std::string> starred = starred_symbol(tokens, k)) ratios.insert(std::move(*starred));
    }
}

// Whether `names` holds of the symbol of one of the capability's inputs or outputs.
template <typename Names>
bool names_any_symbol(const ProcedureSpec& procedure, Names names) {
    return std::ranges::any_of(procedure.inputs, [&](const InputSpec& input) { return names(input.symbol); }) ||
           std::ranges::any_of(procedure.outputs, [&](const OutputSpec& output) { return names(output.symbol); });
}

// Whether the written ratio or starred symbol is one of the capability's symbols.
bool names_a_symbol(const ProcedureSpec& procedure, std::string_view written) {
    return names_any_symbol(procedure, [&](const std::string& symbol) { return ratio_names_symbol(written, symbol); });
}

// "deg/s" of "in deg/s": after "in", the words around the "/" make a unit.
bool unit_asked_for(std::span<const Token> tokens, size_t slash) {
    if (slash < 2 || slash + 1 >= tokens.size() || tokens[slash - 1].kind != TokenKind::Word ||
        tokens[slash - 2].lower != "in")
        return false;
    return static_cast<bool>(parse_unit(unit_spelling(tokens[slash - 1]) + "/" + unit_spelling(tokens[slash + 1])));
}

// The ratio with "/" and "_" left out and "*" read as `star`, in lower case.
std::string ratio_key(std::string_view text, std::string_view star) {
    std::string key;
    for (const char c : text) {
        if (c == '/' || c == '_') continue;
        if (c == '*')
            key += star;
        else
            key += ascii_lower(c);
    }
    return key;
}

bool between_numbers(std::span<const Token> tokens, size_t k) {
    return k > 0 && k + 1 < tokens.size() && tokens[k - 1].kind == TokenKind::Number &&
           tokens[k + 1].kind == TokenKind::Number;
}

// "CL max": two words that together are a symbol of the capability (CLmax), in ASCII lower case.
void flag_split_symbols(std::span<const Token> tokens, const ProcedureSpec& procedure, std::vector<bool>& notation) {
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word || tokens[k + 1].kind != TokenKind::Word) continue;
        const std::string joined = tokens[k].lower + tokens[k + 1].lower;
        if (names_any_symbol(procedure, [&](const std::string& symbol) { return ascii_lowers_to(symbol, joined); }))
            notation[k] = notation[k + 1] = true;
    }
}

constexpr size_t SHORTEST_FORMULA = 4;  // a word, an operator and a bracketed word at least

// The end of the formula starting at `k` of the meaning's tokens: the word before a touching
// operator and what it applies to, a word or a bracketed run; `k` when none starts there.
size_t formula_end(std::span<const Token> tokens, size_t k) {
    if (k + 2 >= tokens.size() || tokens[k].kind != TokenKind::Word || !joins_ratio(tokens[k + 1])) return k;
    if (!is_symbol(tokens[k + 2], "(")) return tokens[k + 2].kind == TokenKind::Word ? k + 3 : k;
    for (size_t m = k + 3; m < tokens.size(); ++m) {
        if (is_symbol(tokens[m], ")")) return m + 1;
        if (tokens[m].kind != TokenKind::Word && !is_operator(tokens[m])) return k;
    }
    return k;
}

}  // namespace

std::unordered_set<std::string> capability_ratios(const ProcedureSpec& procedure) {
    std::unordered_set<std::string> ratios;
    add_ratios(ratios, procedure.name);
    for (const std::string& keyword : procedure.keywords) add_ratios(ratios, keyword);
    for (const std::string& question : procedure.questions) add_ratios(ratios, question);
    for (const InputSpec& input : procedure.inputs) add_ratios(ratios, input.meaning);
    for (const OutputSpec& output : procedure.outputs) add_ratios(ratios, output.meaning);
    return ratios;
}

bool joins_ratio(const Token& token) { return is_operator(token) && touches(token); }

std::optional<WrittenRatio> written_ratio(std::span<const Token> tokens, size_t slash) {
    if (slash == 0 || slash + 1 >= tokens.size() || !is_symbol(tokens[slash], "/")) return std::nullopt;
    // The left side is a word or a number, or a starred word ("fL*/D").
    const bool starred_left = slash >= 2 && is_symbol(tokens[slash - 1], "*") && touches(tokens[slash - 1]) &&
                              tokens[slash - 2].kind == TokenKind::Word;
    const Token& left = tokens[starred_left ? slash - 2 : slash - 1];
    const Token& right = tokens[slash + 1];
    if (left.kind == TokenKind::Symbol || left.kind == TokenKind::Group || right.kind != TokenKind::Word ||
        !touches(tokens[slash]) || !touches(right))
        return std::nullopt;
    // A Greek letter is read by its name, as symbols spell it ("ρ/ρ*" is rho_rhostar).
    const auto side = [](const Token& token) {
        return token.lower.empty() || static_cast<unsigned char>(token.lower.front()) < 0x80
                   ? token.lower
                   : normalize_word(token.lower);
    };
    WrittenRatio ratio{side(left) + (starred_left ? "*/" : "/") + side(right), starred_left ? slash - 2 : slash - 1,
                       slash + 2};
    if (ratio.end < tokens.size() && is_symbol(tokens[ratio.end], "*") && touches(tokens[ratio.end])) {
        ratio.text += "*";
        ++ratio.end;
    }
    return ratio;
}

bool ratio_names_symbol(std::string_view ratio, std::string_view symbol) {
    // A star is written "star" in a symbol (c_star) or left out (fLD for fL*/D).
    const std::string key = ratio_key(symbol, "star");
    return ratio_key(ratio, "star") == key || ratio_key(ratio, "") == key;
}

bool writes_ratio_of(std::span<const Token> tokens, std::string_view symbol) {
    for (size_t k = 0; k < tokens.size(); ++k)
        if (const std::optional<WrittenRatio> ratio = written_ratio(tokens, k);
            ratio && ratio_names_symbol(ratio->text, symbol))
            return true;
    return false;
}

bool ratio_names_any_symbol(std::string_view ratio, const std::unordered_set<std::string>& symbols) {
    // The ratio's two keys are read once for all the symbols.
    const std::string starred = ratio_key(ratio, "star"), unstarred = ratio_key(ratio, "");
    return std::ranges::any_of(symbols, [&](const std::string& symbol) {
        const std::string key = ratio_key(symbol, "star");
        return key == starred || key == unstarred;
    });
}

std::vector<bool> written_notation(const QuestionWords& question, const ProcedureSpec& procedure,
                                   const std::unordered_set<std::string>& ratios) {
    const std::span<const Token> tokens = question.tokens;
    std::vector<bool> notation = question.unit_flags;
    flag_split_symbols(tokens, procedure, notation);
    if (std::ranges::none_of(tokens, is_operator)) return notation;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (notation[k] || !is_operator(tokens[k])) continue;
        const std::optional<WrittenRatio> ratio = written_ratio(tokens, k);
        const std::optional<std::string> starred = starred_symbol(tokens, k);
        if (ratio && (ratios.contains(ratio->text) || names_a_symbol(procedure, ratio->text))) {
            for (size_t m = ratio->start; m < ratio->end; ++m)
                if (tokens[m].kind == TokenKind::Symbol) notation[m] = true;
        } else if ((starred && (ratios.contains(*starred) || names_a_symbol(procedure, *starred))) ||
                   between_numbers(tokens, k) || (is_symbol(tokens[k], "/") && unit_asked_for(tokens, k))) {
            notation[k] = true;
        }
    }
    return notation;
}

std::optional<WrittenFormula> written_formula(std::span<const Token> tokens, const ProcedureSpec& procedure,
                                              const CapabilityWords& capability, size_t from) {
    for (const OutputSpec& output : procedure.outputs) {
        const std::vector<Token>& meaning = capability.of(output).meaning;
        for (size_t k = 0; k < meaning.size(); ++k) {
            const size_t end = formula_end(meaning, k);
            if (end - k < SHORTEST_FORMULA) continue;
            const std::span<const Token> formula(meaning.data() + k, end - k);
            const auto found = std::ranges::search(tokens.subspan(std::min(from, tokens.size())), formula, {},
                                                   &Token::lower, &Token::lower);
            const auto at = static_cast<size_t>(found.begin() - tokens.begin());
            if (!found.empty()) return WrittenFormula{at, at + formula.size(), &output};
        }
    }
    return std::nullopt;
}

}  // namespace ov

#include "ask/unit_run.h"

#include <string_view>

namespace ov {
namespace {

constexpr size_t MAX_UNIT_TOKENS = 7;

bool is_unit_symbol(std::string_view text) {
    return text == "/" || text == "^" || text == "*" || text == "(" || text == ")" || text == "°" || text == "%" ||
           text == "-";
}

// A unit text cannot end in an operator; the next token has to complete it first.
bool ends_incomplete(std::string_view run) {
    return !run.empty() && std::string_view("(*-/^").find(run.back()) != std::string_view::npos;
}

}  // namespace

std::optional<UnitRun> read_unit_after_number(std::span<const Token> tokens, size_t index) {
    std::string run;
    std::optional<UnitRun> best;
    for (size_t k = 1; k <= MAX_UNIT_TOKENS && index + k < tokens.size(); ++k) {
        const Token& token = tokens[index + k];
        if (k >= 2 && token.space_before) break;
        const bool taken = token.kind == TokenKind::Word || (token.kind == TokenKind::Number && k >= 2) ||
                           (token.kind == TokenKind::Symbol && is_unit_symbol(token.text) &&
                            (k >= 2 || token.text == "%" || token.text == "°"));
        if (!taken) break;
        run += token.text;
        if (ends_incomplete(run)) continue;
        if (Expected<Unit, std::string> unit = parse_unit(run)) best = UnitRun{run, k, std::move(*unit)};
    }
    return best;
}

}  // namespace ov

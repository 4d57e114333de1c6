#include "ask/words/closing_ratio.h"

#include <algorithm>
#include <optional>
#include <span>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/written_notation.h"

namespace ov {
namespace {

// A closing mark or a stop word ("please") after the last quantity says nothing of it.
bool closes(const Token& token) {
    if (token.kind == TokenKind::Symbol) return token.text == "." || token.text == "?" || token.text == "!";
    return token.kind == TokenKind::Word && is_stop_word(token.lower);
}

// The ratio written last in the question, with only closing marks and stop words after it.
std::optional<WrittenRatio> closing_ratio(std::span<const Token> tokens) {
    size_t end = tokens.size();
    while (end > 0 && closes(tokens[end - 1])) --end;
    // "a/b" ends two tokens after its "/", "a/b*" three.
    for (size_t back = 3; back >= 2; --back) {
        if (end < back + 1) continue;
        std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), end - back);
        if (ratio && ratio->end == end) return ratio;
    }
    return std::nullopt;
}

// Whether the ratio is written earlier too: there it may be stated with a value.
bool written_before(std::span<const Token> tokens, const WrittenRatio& ratio) {
    for (size_t k = 1; k < ratio.start; ++k)
        if (const std::optional<WrittenRatio> earlier = written_ratio(tokens.first(ratio.start), k);
            earlier && earlier->text == ratio.text)
            return true;
    return false;
}

// A comma sets the ratio apart as the asked one; so does a question with no asking word.
bool set_apart(std::span<const Token> tokens, const WrittenRatio& ratio) {
    if (ratio.start > 0 && is_symbol(tokens[ratio.start - 1], ",")) return true;
    return std::none_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(ratio.start), is_intent_word);
}

}  // namespace

const OutputSpec* output_of_closing_ratio(const ProcedureSpec& procedure, const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const std::optional<WrittenRatio> ratio = closing_ratio(tokens);
    if (!ratio || !set_apart(tokens, *ratio) || written_before(tokens, *ratio)) return nullptr;
    const auto spells = [&](const std::string& symbol) { return ratio_names_symbol(ratio->text, symbol); };
    if (std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                    [&](const InputSpec& input) { return spells(input.symbol); }))
        return nullptr;
    const OutputSpec* spelled = nullptr;
    for (const OutputSpec& output : procedure.outputs) {
        if (!spells(output.symbol)) continue;
        if (spelled != nullptr) return nullptr;
        spelled = &output;
    }
    return spelled;
}

}  // namespace ov

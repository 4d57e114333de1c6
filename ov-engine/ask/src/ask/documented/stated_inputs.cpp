#include "ask/documented/stated_inputs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/words/unit_run.h"

namespace ov {
namespace {

bool is_input_symbol(const ProcedureSpec& procedure, const Token& token) {
    return token.kind == TokenKind::Word &&
           std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                       [&](const InputSpec& input) { return input.symbol == token.text; });
}

// The value token at `at` as a request value: a list as its text, a number alone as a float,
// a number with the unit written after it as "number unit".
std::optional<InputValue> stated_value(std::span<const Token> tokens, size_t at) {
    const Token& value = tokens[at];
    if (value.kind == TokenKind::Group) return InputValue(value.text);
    if (value.kind != TokenKind::Number) return std::nullopt;
    if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, at))
        return InputValue(value.text + " " + unit->text);
    return InputValue(value.value);
}

}  // namespace

NamedInputs stated_inputs(const ProcedureSpec& procedure, std::span<const Token> tokens) {
    NamedInputs inputs;
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        if (!is_input_symbol(procedure, tokens[k]) || tokens[k + 1].text != "=") continue;
        const bool stated =
            std::any_of(inputs.begin(), inputs.end(), [&](const auto& input) { return input.first == tokens[k].text; });
        if (stated) continue;
        if (std::optional<InputValue> value = stated_value(tokens, k + 2))
            inputs.emplace_back(tokens[k].text, std::move(*value));
    }
    return inputs;
}

}  // namespace ov

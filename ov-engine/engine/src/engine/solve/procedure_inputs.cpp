#include "engine/solve/procedure_inputs.h"

#include "base/lib/english_words.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/coerce_input.h"
#include "engine/coerce/input_text.h"
#include "engine/solve/find_procedure.h"
#include "engine/solve/kind_quantity.h"
#include "engine/solve/read_quantity.h"

namespace ov {
namespace {

using NumberRead = Expected<double, SolveResult>;

SolveResult not_an_input(const ProcedureSpec& procedure, const std::string& name) {
    std::string declared;
    for (const InputSpec& input : procedure.inputs) {
        if (!declared.empty()) declared += ", ";
        declared += input.symbol + " (" + input.meaning + ")";
    }
    std::string message = "'";
    message += message_excerpt(name) + "' is not an input of " + procedure.key + ". It takes: " + declared + ".";
    return result_with_outcome(Outcome::InvalidInput, message);
}

NumberRead read_declared_number(const ModelPack& pack, const InputSpec& input, const std::string& name,
                                const InputValue& value) {
    if (input.kind != "number") {
        if (const auto kind = pack.kinds.find(input.kind); kind != pack.kinds.end()) {
            Expected<KindQuantity, SolveResult> quantity = read_kind_quantity(kind->second, name, value);
            if (!quantity) return Unexpected{std::move(quantity.error())};
            return quantity->si;
        }
    }
    if (const std::optional<double> number = read_plain_number(value)) return *number;
    return Unexpected{result_with_outcome(Outcome::InvalidInput, name + "=" + input_repr(value) + " is not a number.")};
}

std::optional<SolveResult> read_coerced(const ProcedureSpec& procedure, const InputSpec& input, const std::string& name,
                                        const InputValue& value, ProcedureInputs& read) {
    if (input.type != "choice" && !procedure.native) {
        return result_with_outcome(Outcome::InvalidInput,
                                   name + ": " + with_article(input.type) + " input is not supported by this build.");
    }
    CoerceResult typed = coerce_input(input, value);
    if (!typed) {
        if (!typed.error().message) {
            return result_with_outcome(Outcome::InvalidInput, name + ": expected " + with_article(input.type) +
                                                                  ", got " + input_repr(value) + ".");
        }
        return result_with_outcome(Outcome::InvalidInput, *typed.error().message + ".");
    }
    if (const auto* text = std::get_if<std::string>(&*typed)) read.texts[input.symbol] = *text;
    read.typed.insert_or_assign(input.symbol, std::move(*typed));
    return std::nullopt;
}

}  // namespace

ReadInputs ProcedureInputs::read_inputs() const {
    ReadInputs read;
    read.si.reserve(given_order.size());
    for (const std::string& symbol : given_order) read.si.emplace_back(symbol, si_values.at(symbol));
    read.texts.assign(texts.begin(), texts.end());
    return read;
}

Expected<ProcedureInputs, SolveResult> read_procedure_inputs(const ModelPack& pack, const ProcedureSpec& procedure,
                                                             const NamedInputs& inputs) {
    ProcedureInputs read;
    for (const auto& [name, value] : inputs) {
        const InputSpec* input = declared_input(procedure, name);
        if (input == nullptr) return Unexpected{not_an_input(procedure, name)};
        if (input->type.empty() || input->type == "number") {
            NumberRead number = read_declared_number(pack, *input, name, value);
            if (!number) return Unexpected{std::move(number.error())};
            if (read.si_values.insert_or_assign(input->symbol, *number).second) {
                read.given_order.push_back(input->symbol);
            }
            read.typed.insert_or_assign(input->symbol, TypedInput{*number});
        } else if (std::optional<SolveResult> failure = read_coerced(procedure, *input, name, value, read)) {
            return Unexpected{std::move(*failure)};
        }
    }
    return read;
}

}  // namespace ov

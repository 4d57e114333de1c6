#include "engine/relations/relation_messages.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/num/float_text.h"
#include "base/text/join_texts.h"
#include "engine/relations/relation_symbols.h"
#include "engine/solve/result_builders.h"
#include "runtime/pyfmt/text_form.h"

namespace ov {
namespace {

std::string numbers_text(const std::vector<double>& numbers) {
    std::vector<std::string> texts;
    for (double x : numbers) texts.push_back(format_significant(x, 6));
    return join_texts(texts, ", ");
}

// The text of a failure that the worded messages leave empty.
std::string short_failure_text(const RelationSpec& relation, const RelationFailure& failure,
                               const std::string& target) {
    if (const auto* out_of_class = std::get_if<RelationFailure::InputOutOfClass>(&failure.kind)) {
        const RelationSymbol* symbol = find_relation_symbol(relation.symbols, out_of_class->name);
        return out_of_class->name + " = " + format_significant(out_of_class->value, 6) + " violates '" +
               (symbol ? symbol->sign : std::string()) + "'.";
    }
    if (const auto* ambiguous = std::get_if<RelationFailure::Ambiguous>(&failure.kind)) {
        return std::to_string(ambiguous->roots.size()) + " admissible values for " + target + " (" +
               numbers_text(ambiguous->roots) + "); the branch is not determined.";
    }
    if (std::holds_alternative<RelationFailure::Unreliable>(failure.kind)) {
        return target + " cannot be computed reliably.";
    }
    return "no admissible real value for " + target + ".";
}

// The number of certain digits, floor(-log10(u)), at least 0.
uint64_t certain_digits(double u) {
    const double digits = std::floor(-std::log10(u));
    if (!(digits > 0.0)) return 0;
    if (digits >= 0x1p64) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(digits);
}

}  // namespace

std::string symbol_list_text(const RelationSpec& relation, const ModelPack& pack) {
    std::vector<std::string> entries;
    for (const RelationSymbol& symbol : relation.symbols) {
        const std::string role = symbol.role == "plain" ? std::string() : "/" + symbol.role;
        entries.push_back(symbol.name + " (" + kind_display_name(symbol.kind) + role + ", " +
                          unit_of_kind(pack, symbol.kind) + ")");
    }
    return join_texts(entries, ", ");
}

std::string needs_input_message(const RelationSpec& relation, const ModelPack& pack,
                                const std::vector<std::string>& missing, const std::string& computed) {
    std::vector<std::string> needed;
    for (const std::string& name : missing) {
        const RelationSymbol* symbol = find_relation_symbol(relation.symbols, name);
        const std::string kind = symbol ? symbol->kind : std::string();
        const std::string what = symbol && !symbol->desc.empty() ? symbol->desc : kind;
        needed.push_back(name + " (" + what + ", " + unit_of_kind(pack, kind) + ")");
    }
    std::vector<std::string> example;
    for (const RelationSymbol& symbol : relation.symbols) {
        if (symbol.name == computed) continue;
        example.push_back(symbol.name + "='... " + unit_of_kind(pack, symbol.kind) + "'");
    }
    return relation.key + " needs " + join_texts(needed, ", ") + ". Example: solve(" + str_repr(relation.key) + ", " +
           join_texts(example, ", ") + ").";
}

std::string failure_text(const RelationSpec& relation, const ModelPack& pack, const RelationFailure& failure,
                         const GivenTexts& given_texts, const std::string& target) {
    std::string text = numeric_failure_message(relation.symbols, pack, failure, given_texts);
    if (text.empty()) text = short_failure_text(relation, failure, target);
    return text;
}

std::string uncertain_value_message(const RelationSpec& relation, const ModelPack& pack, const RelationSymbol& target,
                                    double x, double u) {
    const std::string what = symbol_description(target);
    const uint64_t digits = certain_digits(u);
    const std::string advice =
        ". Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
    if (digits > 1) {
        const std::string unit = shown_unit(pack, target.kind);
        return relation.name + ": with these inputs only about " + std::to_string(digits) + " significant digits of " +
               what + " (" + target.name + ") are certain (nearly equal quantities cancel in the formula): " + what +
               " ≈ " + format_significant(x, static_cast<unsigned>(digits)) + (unit.empty() ? "" : " " + unit) + advice;
    }
    return relation.name + ": with these inputs " + what + " (" + target.name +
           ") cannot be computed reliably: nearly equal quantities cancel in the formula" + advice;
}

}  // namespace ov

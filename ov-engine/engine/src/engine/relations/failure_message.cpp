#include "engine/relations/failure_message.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/num/float_text.h"
#include "base/text/join_texts.h"
#include "engine/relations/relation_symbols.h"
#include "engine/relations/sign_class.h"

namespace ov {
namespace {

constexpr std::string_view CANNOT_ALL_HOLD = "These inputs cannot all hold at once: check each value and its unit.";

// The symbol a failure is about, as its messages name it.
struct Subject {
    std::string what;        // its description
    std::string name;        // its symbol
    std::string unit;        // its kind's unit, empty for none or "1"
    std::string class_word;  // the values its sign class allows
};

// The decimal exponent of a magnitude as a whole number ("309", "-310").
std::string exponent_text(double magnitude) {
    char buffer[400];
    const double exponent = std::floor(magnitude) + 0.0;  // + 0.0 clears a negative zero
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent, std::chars_format::fixed, 0);
    return std::string(buffer, written.ptr);
}

std::string unit_suffix(const std::string& unit) { return unit.empty() ? std::string() : " " + unit; }

std::string named(const Subject& subject) { return subject.what + " (" + subject.name + ")"; }

struct MessageWriter {
    const Subject& subject;
    const GivenTexts& given_texts;

    std::string operator()(const RelationFailure::InputOutOfClass& failure) const {
        const auto given = given_texts.find(subject.name);
        const std::string shown =
            given != given_texts.end() ? given->second : value_with_unit(failure.value, subject.unit);
        return named(subject) + " must be " + subject.class_word + ", but it was given as " + shown +
               ". Check this input.";
    }
    std::string operator()(const RelationFailure::RejectedBySign& failure) const {
        if (failure.values.empty()) return std::string();
        return "with these inputs, " + named(subject) + " would come out as " +
               value_with_unit(failure.values.front(), subject.unit) + ", which is impossible: it must be " +
               subject.class_word + ". " + std::string(CANNOT_ALL_HOLD);
    }
    std::string operator()(const RelationFailure::NoRealValue&) const {
        return "with these inputs, no real value of " + named(subject) +
               " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
               "number, or a division by zero). " +
               std::string(CANNOT_ALL_HOLD);
    }
    std::string operator()(const RelationFailure::Ambiguous& failure) const {
        std::vector<std::string> roots;
        for (double root : failure.roots) roots.push_back(value_with_unit(root, subject.unit));
        return "these inputs allow " + std::to_string(failure.roots.size()) + " values of " + named(subject) + ": " +
               join_texts(roots, ", ") +
               ". The formula alone cannot choose between them; use a capability or a condition that tells them "
               "apart.";
    }
    std::string operator()(const RelationFailure::OutOfRange& failure) const {
        const std::string start = "with these inputs, " + named(subject) + " comes out at about 1e" +
                                  exponent_text(failure.magnitude) + unit_suffix(subject.unit);
        if (failure.magnitude >= 0.0) {
            return start + ", larger than the largest number this program can represent (about 1e308).";
        }
        return start +
               ", smaller than the smallest number this program can represent (about 1e-308): it is effectively "
               "zero.";
    }
    std::string operator()(const RelationFailure::Unreliable&) const {
        return "with these inputs " + named(subject) +
               " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the "
               "result survives in double precision. Check each value and its unit.";
    }
    std::string operator()(const RelationFailure::ImpossibleMagnitude& failure) const {
        return "with these inputs, " + named(subject) + " would come out at about " + (failure.sign < 0.0 ? "-" : "") +
               "1e" + exponent_text(failure.magnitude) + unit_suffix(subject.unit) +
               ", which is impossible: it must be " + subject.class_word + ". " + std::string(CANNOT_ALL_HOLD);
    }
};

const std::string& failure_symbol(const RelationFailure& failure) {
    return std::visit([](const auto& kind) -> const std::string& { return kind.name; }, failure.kind);
}

}  // namespace

std::string numeric_failure_message(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                                    const RelationFailure& failure, const GivenTexts& given_texts) {
    const RelationSymbol* symbol = find_relation_symbol(symbols, failure_symbol(failure));
    if (!symbol) return std::string();
    const Subject subject{symbol_description(*symbol), symbol->name, shown_unit(pack, symbol->kind),
                          std::string(sign_class_word(sign_class_of(symbol->sign)))};
    return std::visit(MessageWriter{subject, given_texts}, failure.kind);
}

std::string value_with_unit(double x, const std::string& unit) { return format_significant(x, 4) + unit_suffix(unit); }

}  // namespace ov

#include "relations/relation_request.h"

#include <algorithm>

#include "lib/unicode_text.h"
#include "num/float_text.h"
#include "relations/relation_symbols.h"

namespace ov {

void RelationRequest::give(const std::string& symbol, double si, std::string text) {
    if (!values.contains(symbol)) given_order.push_back(symbol);
    values[symbol] = si;
    given_texts[symbol] = std::move(text);
}

UnitCheck give_quantity(RelationRequest& request, const std::string& symbol, const QuantityKind& kind, double number,
                        const std::string& unit_text) {
    const Expected<Unit, std::string> unit = parse_unit(unit_text);
    if (!unit) return UnitCheck::Unreadable;
    if (unit->dim != kind.dim) return UnitCheck::OtherDimension;
    const double offset = kind.difference ? 0.0 : unit->offset;
    const std::string text = format_significant(number, 6) + " " + unit_text;
    request.give(symbol, number * unit->factor + offset, std::string(trim_white_space(text)));
    return UnitCheck::Stored;
}

std::string other_dimension_message(const std::string& input_name, const QuantityKind& kind,
                                    const std::string& unit_text) {
    return input_name + " is a " + underscores_as_spaces(kind.name) + ": its unit must be like " + kind.unit +
           ", not '" + unit_text + "'.";
}

void give_defaults(RelationRequest& request, const RelationSpec& relation, const std::optional<std::string>& target) {
    for (const RelationSymbol& symbol : relation.symbols) {
        if (!symbol.default_value || request.values.contains(symbol.name) || symbol.name == target) continue;
        const SymbolDefault& fallback = *symbol.default_value;
        const Expected<Unit, std::string> unit = parse_unit(fallback.unit);
        if (!unit) continue;
        const std::string assumption = fallback.assumption.value_or("");
        request.give(symbol.name, fallback.value * unit->factor + unit->offset, "default: " + assumption);
        request.assumptions.push_back(fallback.assumption ? assumption : "default " + symbol.name);
    }
}

}  // namespace ov

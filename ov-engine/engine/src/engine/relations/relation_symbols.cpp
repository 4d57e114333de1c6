#include "engine/relations/relation_symbols.h"

#include <algorithm>

#include "engine/solve/result_builders.h"

namespace ov {

const RelationSymbol* find_relation_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name) {
    const auto found = std::find_if(symbols.begin(), symbols.end(),
                                    [name](const RelationSymbol& symbol) { return symbol.name == name; });
    return found == symbols.end() ? nullptr : &*found;
}

std::string symbol_description(const RelationSymbol& symbol) {
    return symbol.desc.empty() ? kind_display_name(symbol.kind) : symbol.desc;
}

std::string shown_unit(const ModelPack& pack, const std::string& kind) {
    std::string unit = unit_of_kind(pack, kind);
    return is_dimensionless(unit) ? std::string() : unit;
}

}  // namespace ov

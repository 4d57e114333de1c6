#include "relations/relation_symbols.h"

#include <algorithm>

namespace ov {

const RelationSymbol* find_relation_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name) {
    const auto found = std::find_if(symbols.begin(), symbols.end(),
                                    [name](const RelationSymbol& symbol) { return symbol.name == name; });
    return found == symbols.end() ? nullptr : &*found;
}

std::string underscores_as_spaces(std::string_view text) {
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

std::string symbol_description(const RelationSymbol& symbol) {
    return symbol.desc.empty() ? underscores_as_spaces(symbol.kind) : symbol.desc;
}

std::string relation_kind_unit(const ModelPack& pack, const std::string& kind) {
    const auto found = pack.kinds.find(kind);
    return found == pack.kinds.end() ? std::string() : found->second.unit;
}

std::string shown_unit(const ModelPack& pack, const std::string& kind) {
    std::string unit = relation_kind_unit(pack, kind);
    return unit == "1" ? std::string() : unit;
}

}  // namespace ov

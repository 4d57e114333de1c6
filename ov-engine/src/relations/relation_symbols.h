#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/model_pack.h"

namespace ov {

// The symbol with this exact name, or nullptr.
const RelationSymbol* find_relation_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name);

// A name as messages show it: every "_" as a space.
std::string underscores_as_spaces(std::string_view text);

// What the symbol stands for in words: its description, else its kind in words.
std::string symbol_description(const RelationSymbol& symbol);

// The default unit of a kind of the pack; empty when the pack does not know the kind.
std::string relation_kind_unit(const ModelPack& pack, const std::string& kind);

// The unit written after a number in a message: none for a dimensionless "1".
std::string shown_unit(const ModelPack& pack, const std::string& kind);

}  // namespace ov

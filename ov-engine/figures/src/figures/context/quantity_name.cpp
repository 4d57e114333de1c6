#include "figures/context/quantity_name.h"

#include <algorithm>
#include <optional>

#include "figures/context/shown_unit.h"
#include "figures/svg/label_text.h"

namespace ov {
namespace {

std::string words_of(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return capitalize_first(name);
}

}  // namespace

std::string quantity_name(const ModelPack& pack, std::string_view kind, std::string_view unit) {
    if (kind != "number" && pack.kinds.contains(std::string(kind))) return words_of(std::string(kind));
    const std::optional<Unit> own = plain_unit(unit);
    if (unit.empty() || !own || is_dimensionless(unit)) return {};
    // The kinds sit in a hash map: of several kinds of one dimension the first by name is taken.
    std::string found;
    for (const auto& [name, quantity] : pack.kinds) {
        const std::optional<Unit> of_kind = plain_unit(quantity.unit);
        if (quantity.difference || !of_kind || of_kind->dim != own->dim) continue;
        if (found.empty() || name < found) found = name;
    }
    return found.empty() ? std::string() : words_of(found);
}

}  // namespace ov

#include "engine/solve/kind_quantity.h"

#include <optional>

#include "base/lib/english_words.h"
#include "engine/solve/read_quantity.h"
#include "engine/solve/result_builders.h"
#include "engine/units/unit.h"

namespace ov {

Expected<KindQuantity, SolveResult> read_kind_quantity(const QuantityKind& kind, const std::string& name,
                                                       const InputValue& value) {
    std::optional<Quantity> quantity = read_quantity(value, kind.unit);
    if (!quantity) return Unexpected{quantity_read_error(value, kind.name, kind.unit, name)};
    const Expected<Unit, std::string> unit = parse_unit(quantity->unit);
    if (!unit) return Unexpected{quantity_read_error(value, kind.name, kind.unit, name)};
    if (unit->dim != kind.dim) {
        const std::string kind_name = with_article(kind_display_name(kind.name));
        return Unexpected{result_with_outcome(
            Outcome::InvalidInput,
            name + " is " + kind_name + ": its unit must be like " + kind.unit + ", not '" + quantity->unit + "'.")};
    }
    const double offset = kind.difference ? 0.0 : unit->offset;
    return KindQuantity{quantity->number, std::move(quantity->unit), quantity->number * unit->factor + offset};
}

}  // namespace ov

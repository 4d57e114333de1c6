#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/lib/expected.h"
#include "engine/units/dimension.h"

namespace ov {

// A parsed unit: a value x in this unit is x * factor + offset in SI. Only the
// Celsius names have an offset; a difference quantity leaves it out.
struct Unit {
    Dimension dim;
    double factor = 1.0;
    double offset = 0.0;

    friend bool operator==(const Unit&, const Unit&) = default;
};

// Reads a unit text such as "kg/(N*s)", "m^(1/2)" or "°C"; the error is a message for the user.
Expected<Unit, std::string> parse_unit(std::string_view text);

// The grammar steps of parse_unit on its tokens. Each reads from `position` and
// advances it past what it read; `text` is the caller's text, quoted in errors.
Expected<Unit, std::string> parse_unit_product(const std::vector<std::string_view>& tokens, size_t& position,
                                               std::string_view text);
Expected<Unit, std::string> parse_unit_factor(const std::vector<std::string_view>& tokens, size_t& position,
                                              std::string_view text);

}  // namespace ov

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "engine/units/unit.h"

namespace ov {

// The unit written after a number, spelled as the engine reads it ("35000 feet" gives "ft", "16 sq m" gives "m^2"), and
// how many tokens after the number it spans.
struct UnitRun {
    std::string text;
    size_t count;
    Unit unit;
    // A value read as another quantity ("1100 kg" as a weight): the number times `scale` in this unit, and what it was
    // read as; 1 and empty for a unit read as written.
    double scale = 1.0;
    std::string read_as{};
    // A scale's letter typed against the number ("20c"): a temperature where one is wanted, and no unit for a pure
    // number ("0.25c" of a chord).
    bool scale_letter = false;
    // The run as typed where a word of it is read in another letter case ("hpa" as hPa), which a note says; else empty.
    std::string cased_from{};
};

// The longest run of at most 12 tokens after the number token at `index` that reads as a unit: unit symbols joined as
// written, or a unit spelled out the way people type it; a hyphen may join the number to its unit ("a 60-tonne load").
// With `any_case`, a word typed in lower case that spells no unit reads as the one unit it spells in another letter
// case (UnitRun::cased_from).
std::optional<UnitRun> read_unit_after_number(std::span<const Token> tokens, size_t index, bool any_case = false);

// The unit a text writes, as the engine parses it; none when it writes no unit.
std::optional<Unit> unit_of(std::string_view text);

// The run as people mean it where the quantity asks for `wanted`: itself when its dimension is `wanted`, "F" and "C" as
// degrees for a temperature, "lb" as pound-force for a weight or inside a unit ("lb/ft^2" for a pressure).
std::optional<UnitRun> unit_for_dimension(const UnitRun& run, const Dimension& wanted);

// One run per token: the unit written after it when it is a number, read with `any_case`; else none.
std::vector<std::optional<UnitRun>> units_after_numbers(std::span<const Token> tokens, bool any_case = true);

// One flag per token: whether it belongs to a unit written after a number (see units_after_numbers).
std::vector<bool> unit_tokens(const std::vector<std::optional<UnitRun>>& units_after);

// A word of a unit as the engine spells it: "feet" gives "ft", "m2" gives "m^2".
std::string unit_spelling(const Token& word);

}  // namespace ov

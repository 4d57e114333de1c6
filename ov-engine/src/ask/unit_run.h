#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "ask/token.h"
#include "units/unit.h"

namespace ov {

// The unit written after a number: its tokens' texts joined, how many tokens it spans.
struct UnitRun {
    std::string text;
    size_t count;
    Unit unit;
};

// The longest run of at most 7 tokens after the number token at `index` that reads as a unit.
std::optional<UnitRun> read_unit_after_number(std::span<const Token> tokens, size_t index);

}  // namespace ov

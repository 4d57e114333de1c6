#pragma once

#include <optional>
#include <string_view>

#include "ask/words/unit_run.h"

namespace ov {

// The unit of the default an input's meaning states ("default 9.80665 zm/s^2") for a bare number
// that is that default as people round it (within 1 %): "zib = 9.81" is the default's quantity
// written without its unit. None where the meaning states no default of the wanted dimension.
std::optional<UnitRun> default_unit(std::string_view lower_meaning, const Dimension& wanted, double value);

}  // namespace ov

#pragma once

#include <optional>
#include <string>

#include "core/compute/compute_result.h"
#include "style/fonts.h"
#include "style/palette.h"

namespace desktop {

// The outcome heading, then the values with their Copy buttons, method, assumptions and timing
// for a solved result, or the engine's message for any other. The row of `asked`, the output a
// question asked for, comes first and is marked.
void show_outcome(const ComputeResult& result, const std::optional<std::string>& asked, float width,
                  const Palette& palette, const FontSet& fonts);

}  // namespace desktop

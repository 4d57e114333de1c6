#pragma once

#include <optional>

#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// For a text input and a text answer of as many letters: how far along the alphabet each
// letter moved, as bars.
std::optional<FigureDraft> letter_shift_figure(const FigureContext& context);

}  // namespace ov

#pragma once

#include <optional>

#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The first matrix answer (not an edge list) as a grid of cells shaded by size and sign.
std::optional<FigureDraft> matrix_cells_figure(const FigureContext& context);

}  // namespace ov

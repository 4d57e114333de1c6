#pragma once

#include <optional>

#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The plane plot: the rows of a two-column table input as points (coloured, with point sets,
// other two-entry vectors as stars and the line w.x + b = 0), or else the two-entry vectors of
// the inputs and the answer drawn from the origin. Reads the context only; none when neither
// applies or an input is a list of edges.
std::optional<FigureDraft> plane_figure(const FigureContext& context);

}  // namespace ov

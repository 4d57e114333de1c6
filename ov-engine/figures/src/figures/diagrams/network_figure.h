#pragma once

#include <optional>

#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The graph that an "edges" input or an edge-list answer holds: nodes on a circle or at the
// coordinates a matrix input gives, weights on the edges, the nodes the answer names filled
// and those the other inputs name ringed. Solves nothing.
std::optional<FigureDraft> network_figure(const FigureContext& context);

}  // namespace ov

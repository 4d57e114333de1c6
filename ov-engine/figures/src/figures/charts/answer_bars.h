#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The charts of the answer itself, drawn without solving anything.

// "The computed lift coefficient", or "The lift, as computed" for a text that begins with "the ".
std::string computed_title(std::string_view text);

// The main numeric answer as one bar; none when the answer has no main number.
std::optional<FigureDraft> answer_bars_figure(const FigureContext& context);

// The numeric entries of the first answer that is a JSON object of at most 30 entries, as bars;
// none when it has fewer than `least` of them.
std::optional<FigureDraft> dict_bars_figure(const FigureContext& context, size_t least);

// Every entry of the answer's number lists, or one list plotted against an increasing one.
std::optional<FigureDraft> series_figure(const FigureContext& context);

}  // namespace ov

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The entered "text" inputs of 3 to 400 letters and spaces whose prefixes are worth solving;
// at most 2, as (name, text).
std::vector<std::pair<std::string, std::string>> prefix_text_inputs(const FigureContext& context);
// For each length, the prefix of that many characters, its front shortened to 6 characters.
std::vector<std::string> prefix_labels(const std::vector<size_t>& lengths, std::string_view text);

// The main answer for growing prefixes of one text input (a line) or of two at once (a grid).
std::optional<FigureDraft> prefix_figure(FigureBudget& budget, const FigureContext& context);

}  // namespace ov

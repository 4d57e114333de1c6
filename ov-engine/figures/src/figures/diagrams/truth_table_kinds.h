#pragma once

// The two kinds of truth-table figure, chosen by truth_table_figure.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/context/boolean_text.h"
#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The answer row a truth table reads after every solve, and how it is named in words.
struct TruthAnswer {
    std::string name;
    std::string label;
};

// The answer for every row of truth values of the assignment list in input `input`.
std::optional<FigureDraft> assignment_table(FigureBudget& budget, const FigureContext& context,
                                            const TruthAnswer& answer, const std::string& input,
                                            const std::string& text, const std::vector<Assignment>& assignments);

// The truth of each formula that moves the boolean answer, and the answer itself.
std::optional<FigureDraft> formula_table(FigureBudget& budget, const FigureContext& context,
                                         const std::vector<std::pair<std::string, std::string>>& texts);

// The answer of one budgeted solve, read by answer_value; none when refused or unsolved.
std::optional<double> solved_value(FigureBudget& budget, const NamedInputs& inputs, const std::string& answer);

}  // namespace ov

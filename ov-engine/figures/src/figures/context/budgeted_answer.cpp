#include "figures/context/budgeted_answer.h"

#include "figures/context/figure_rows.h"

namespace ov {

std::optional<std::vector<OutputRow>> budgeted_rows(FigureBudget& budget, const NamedInputs& inputs) {
    const std::optional<SolveResult> solved = budgeted_solve(budget, inputs);
    if (!solved) return std::nullopt;
    return figure_rows(*budget.engine, budget.key, *solved);
}

std::optional<double> budgeted_number(FigureBudget& budget, const NamedInputs& inputs, const OutputRef& ref) {
    const std::optional<std::vector<OutputRow>> rows = budgeted_rows(budget, inputs);
    return rows ? answer_number(*rows, ref) : std::nullopt;
}

}  // namespace ov

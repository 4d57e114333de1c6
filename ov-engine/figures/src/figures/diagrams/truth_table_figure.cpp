#include "figures/diagrams/truth_table_figure.h"

#include "figures/context/answer_rows.h"
#include "figures/context/budgeted_answer.h"
#include "figures/diagrams/truth_table_kinds.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {

std::optional<double> answer_value(const std::vector<OutputRow>& rows, std::string_view name) {
    const OutputRow* row = find_row(rows, name);
    if (row == nullptr) return std::nullopt;
    if (row->value.is_bool()) return row->value.as_bool() ? 1.0 : 0.0;
    return finite_number(row->value);
}

std::vector<std::pair<std::string, std::string>> text_inputs(const FigureContext& context) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr || info->type != "text") continue;
        if (std::optional<std::string> text = input_value_text(value)) texts.emplace_back(name, std::move(*text));
    }
    return texts;
}

std::optional<double> solved_value(FigureBudget& budget, const NamedInputs& inputs, const std::string& answer) {
    const std::optional<std::vector<OutputRow>> rows = budgeted_rows(budget, inputs);
    return rows ? answer_value(*rows, answer) : std::nullopt;
}

std::optional<FigureDraft> truth_table_figure(FigureBudget& budget, const FigureContext& context) {
    const std::vector<std::pair<std::string, std::string>> texts = text_inputs(context);
    if (context.rows.empty()) return std::nullopt;
    std::optional<std::string> answer;
    if (answer_value(context.rows, context.primary)) answer = context.primary;
    for (const OutputRow& row : context.rows) {
        if (!answer && answer_value(context.rows, row.name)) answer = row.name;
    }
    if (!answer) return std::nullopt;
    const TruthAnswer truth_answer{*answer, output_label(context.rows, *answer)};
    for (const auto& [input, text] : texts) {
        if (const std::optional<std::vector<Assignment>> list = parse_assignments(text)) {
            return assignment_table(budget, context, truth_answer, input, text, *list);
        }
    }
    return formula_table(budget, context, texts);
}

}  // namespace ov

#include <algorithm>

#include "base/text/join_texts.h"
#include "figures/diagrams/truth_table_drawing.h"
#include "figures/diagrams/truth_table_figure.h"
#include "figures/diagrams/truth_table_kinds.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

constexpr size_t MAX_FORMULAS = 3;
constexpr size_t MAX_VARIABLES = 6;
constexpr size_t LARGEST_TABLE = 4;
constexpr size_t MAX_TITLE_PART = 30;
constexpr TruthTexts DIGITS{"1", "0"};
constexpr TruthTexts WORDS{"true", "false"};

// The user's own assignment, when an answer row names one: an object of variables to truth values.
struct Ring {
    std::string label;
    std::vector<int> bits;
    uint64_t row = 0;
};

std::optional<std::string> boolean_answer(const FigureContext& context) {
    const OutputRow* primary = find_row(context.rows, context.primary);
    if (primary != nullptr && primary->value.is_bool()) return primary->name;
    for (const OutputRow& row : context.rows) {
        if (row.value.is_bool()) return row.name;
    }
    return std::nullopt;
}

NamedInputs with_formula_texts(NamedInputs inputs, const std::vector<FormulaInput>& formulas, std::string_view text) {
    for (const FormulaInput& formula : formulas) inputs = inputs_with_text(inputs, formula.input, text);
    return inputs;
}

std::vector<int> bits_of_row(uint64_t row, size_t n) {
    std::vector<int> bits;
    for (size_t i = 0; i < n; ++i) bits.push_back(row_bit(row, i, n));
    return bits;
}

std::optional<Ring> ringed_assignment(const std::vector<OutputRow>& rows, const std::vector<std::string>& variables) {
    const size_t n = variables.size();
    for (const OutputRow& row : rows) {
        if (!row.value.is_object() || row.value.members().empty() || row.value.members().size() > n) continue;
        Ring ring{row.name, std::vector<int>(n, 0), 0};
        bool qualifies = true;
        for (const auto& [key, value] : row.value.members()) {
            const auto found = std::find(variables.begin(), variables.end(), key);
            const std::optional<double> number = finite_number(value);
            if (found == variables.end() || (!value.is_bool() && !number)) {
                qualifies = false;
                break;
            }
            const bool set = value.is_bool() ? value.as_bool() : *number != 0;
            ring.bits[static_cast<size_t>(found - variables.begin())] = set ? 1 : 0;
        }
        if (!qualifies) continue;
        for (size_t i = 0; i < n; ++i) ring.row = 2 * ring.row + static_cast<uint64_t>(ring.bits[i]);
        return ring;
    }
    return std::nullopt;
}

std::string described(const std::vector<std::string>& variables, const std::vector<std::string>& inputs,
                      const std::vector<TruthColumn>& columns, const TruthAnswer& answer,
                      const std::optional<Ring>& ring) {
    const size_t n = variables.size();
    const uint64_t rows = uint64_t{1} << n;
    const std::string count = std::to_string(rows);
    std::string text = "Every assignment of true (1) and false (0) to " + join_texts(variables, ", ") + " (" + count +
                       " " + (n <= LARGEST_TABLE ? "rows" : "cells, ordered as a Karnaugh map") +
                       "), each computed with the variables of " + join_texts(inputs, " and ") +
                       " replaced by those values. ";
    std::vector<std::string> formula_columns;
    for (const TruthColumn& column : columns) {
        if (column.name != answer.name) formula_columns.push_back(column.name);
    }
    const TruthColumn& last = columns.back();
    const auto truths =
        std::count_if(last.values.begin(), last.values.end(), [](const auto& v) { return v && *v != 0; });
    if (formula_columns.size() == 1 && last.name != answer.name) {
        text += "Column " + formula_columns.front() + ": the formula's value in that row; " + std::to_string(truths) +
                " of " + count + " rows make it true.";
    } else {
        if (n <= LARGEST_TABLE && !formula_columns.empty()) {
            text += "Columns " + join_texts(formula_columns, ", ") + ": each formula's value in that row; ";
        }
        text += "column " + answer.name + " (" + lower_first_letter(answer.label) +
                "): the answer for that row's values alone; " + std::to_string(truths) + " of " + count +
                " rows give true.";
    }
    if (ring) {
        std::vector<std::string> bits;
        for (size_t i = 0; i < n; ++i) bits.push_back(variables[i] + " = " + std::to_string(ring->bits[i]));
        text += " Ringed: " + ring->label + " (" + join_texts(bits, ", ") + ").";
    }
    return text;
}

}  // namespace

std::optional<FigureDraft> formula_table(FigureBudget& budget, const FigureContext& context,
                                         const std::vector<std::pair<std::string, std::string>>& texts) {
    const std::optional<std::string> answer_name = boolean_answer(context);
    if (!answer_name) return std::nullopt;
    const TruthAnswer answer{*answer_name, output_label(context.rows, *answer_name)};
    const std::vector<FormulaInput> formulas = formula_inputs(texts, MAX_FORMULAS);
    if (formulas.empty()) return std::nullopt;
    std::vector<std::string> variables;
    for (const FormulaInput& formula : formulas) {
        for (const FormulaOccurrence& occurrence : formula.occurrences) variables.push_back(occurrence.name);
    }
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    if (variables.size() > MAX_VARIABLES) return std::nullopt;
    const size_t n = variables.size();
    const uint64_t rows = uint64_t{1} << n;
    if (evaluations_left(budget) < rows + 1) return std::nullopt;

    TruthTexts truth = DIGITS;
    std::optional<double> all_true =
        solved_value(budget, with_formula_texts(context.entered, formulas, truth.first), answer.name);
    if (!all_true) {
        truth = WORDS;
        all_true = solved_value(budget, with_formula_texts(context.entered, formulas, truth.first), answer.name);
    }
    if (!all_true) return std::nullopt;
    const NamedInputs base = with_formula_texts(context.entered, formulas, truth.first);

    std::vector<const FormulaInput*> live;
    for (const FormulaInput& formula : formulas) {
        const uint64_t left = evaluations_left(budget);
        if ((left > 0 ? left - 1 : 0) < (live.size() + 2) * rows) continue;
        const std::optional<double> v =
            solved_value(budget, inputs_with_text(base, formula.input, truth.second), answer.name);
        if (v && *v != *all_true) live.push_back(&formula);
    }
    std::vector<TruthColumn> columns;
    for (const FormulaInput* formula : live) {
        TruthColumn column{formula->input, {}};
        for (uint64_t r = 0; r < rows; ++r) {
            const std::string text =
                substitute_values(formula->text, formula->occurrences, variables, bits_of_row(r, n), truth);
            const std::optional<double> v =
                solved_value(budget, inputs_with_text(base, formula->input, text), answer.name);
            column.values.push_back(v ? std::optional<double>(*v == *all_true ? 1.0 : 0.0) : std::nullopt);
        }
        columns.push_back(std::move(column));
    }
    if (formulas.size() != 1 || live.size() != 1) {
        TruthColumn column{answer.name, {}};
        for (uint64_t r = 0; r < rows; ++r) {
            NamedInputs inputs = context.entered;
            for (const FormulaInput& formula : formulas) {
                inputs = inputs_with_text(
                    inputs, formula.input,
                    substitute_values(formula.text, formula.occurrences, variables, bits_of_row(r, n), truth));
            }
            column.values.push_back(solved_value(budget, inputs, answer.name));
        }
        columns.push_back(std::move(column));
    }
    const bool drawable = std::any_of(columns.begin(), columns.end(), [](const TruthColumn& column) {
        return std::count_if(column.values.begin(), column.values.end(), [](const auto& v) { return v.has_value(); }) >=
               2;
    });
    if (!drawable) return std::nullopt;
    const std::optional<Ring> ring = ringed_assignment(context.rows, variables);
    const RingedRow ringed = ring ? RingedRow(ring->row) : std::nullopt;
    std::vector<std::string> inputs;
    for (const FormulaInput& formula : formulas) inputs.push_back(formula.input);
    FigureDraft draft;
    draft.body = n <= LARGEST_TABLE ? draw_truth_table(variables, columns, ringed, context.answer_text)
                                    : draw_karnaugh_map(variables, columns.back().values, ringed, context.answer_text);
    draft.title = "Truth table of " + cut_text(join_texts(inputs, " and "), MAX_TITLE_PART) + " over " +
                  cut_text(join_texts(variables, ", "), MAX_TITLE_PART);
    draft.description = described(variables, inputs, columns, answer, ring);
    return draft;
}

}  // namespace ov

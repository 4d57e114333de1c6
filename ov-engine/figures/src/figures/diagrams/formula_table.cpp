/*
 * Draws the truth table of one or more logical formulas typed as inputs, without evaluating them
 * here: truth values are written in place of the variables and the capability is solved again. A
 * first solve with every formula written as true gives a baseline and settles which spelling of
 * truth values works. Formulas that move the answer away from that baseline when written as false
 * get a column of their own, and the answer gets a column unless one formula alone already tells
 * the story. These steps share one budget, so their order and the checks between them decide how
 * much can be drawn.
 */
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
// Six variables make 64 rows, which bounds both the solves per column and the shifts by the
// variable count.
constexpr size_t MAX_VARIABLES = 6;
constexpr size_t LARGEST_TABLE = 4;
constexpr size_t MAX_TITLE_PART = 30;
// The first text stands for true and the second for false.
constexpr TruthTexts DIGITS{"1", "0"};
constexpr TruthTexts WORDS{"true", "false"};

// The user's own assignment, when an answer row names one: an object of variables to truth values.
struct Ring {
    std::string label;
    // One entry per variable, in the order of the variable list; row holds the same bits as a
    // number, the first variable being the highest bit.
    std::vector<int> bits;
    uint64_t row = 0;
};

// Prefers the primary answer when it is a boolean, and otherwise takes the first boolean row.
// Without a boolean answer no table is drawn.
std::optional<std::string> boolean_answer(const FigureContext& context) {
    const OutputRow* primary = find_row(context.rows, context.primary);
    if (primary != nullptr && primary->value.is_bool()) return primary->name;
    for (const OutputRow& row : context.rows) {
        if (row.value.is_bool()) return row.name;
    }
    return std::nullopt;
}

// Replaces each whole formula by the same text, so a text of "1" makes all of them true at once.
// Inputs that hold no formula keep their values.
NamedInputs with_formula_texts(NamedInputs inputs, const std::vector<FormulaInput>& formulas, std::string_view text) {
    for (const FormulaInput& formula : formulas) inputs = inputs_with_text(inputs, formula.input, text);
    return inputs;
}

std::vector<int> bits_of_row(uint64_t row, size_t n) {
    std::vector<int> bits;
    for (size_t i = 0; i < n; ++i) bits.push_back(row_bit(row, i, n));
    return bits;
}

// Returns the first answer row that reads as an assignment of these variables. A key that is not a
// variable, or a value that is neither a boolean nor a finite number, rules the whole row out.
// Variables the object leaves out count as false: with A, B and C, an object of A = true and C = 1
// gives bits 1, 0, 1 and row 5.
std::optional<Ring> ringed_assignment(const std::vector<OutputRow>& rows, const std::vector<std::string>& variables) {
    const size_t n = variables.size();
    for (const OutputRow& row : rows) {
        // An empty object would otherwise pass as an assignment of all false, and one with more
        // members than there are variables must hold a foreign key.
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

// Needs at least one column, because the count of true rows is taken from the last one. The
// wording has to follow the same choices as the drawing: table or map by the number of variables,
// and a lone formula column or a closing answer column.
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
    // Rows without an answer are not counted as true, though the total in the text still covers
    // all rows.
    const auto truths =
        std::count_if(last.values.begin(), last.values.end(), [](const auto& v) { return v && *v != 0; });
    // Only a formula column is present here, so the count is about the formula's own truth and not
    // about the answer.
    if (formula_columns.size() == 1 && last.name != answer.name) {
        text += "Column " + formula_columns.front() + ": the formula's value in that row; " + std::to_string(truths) +
                " of " + count + " rows make it true.";
    } else {
        // The map shows just the last column, so formula columns are described for the table form
        // only.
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

std::vector<std::string> formula_variables(const std::vector<FormulaInput>& formulas) {
    std::vector<std::string> variables;
    for (const FormulaInput& formula : formulas) {
        for (const FormulaOccurrence& occurrence : formula.occurrences) variables.push_back(occurrence.name);
    }
    // Removing duplicates needs equal names side by side, hence the sort first. The sorted order
    // also becomes the order of the table's variables and of the bits in a row number.
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    return variables;
}

// The entered inputs with every formula written as true, in the truth texts the capability
// accepts, and the answer they give.
struct AllTrue {
    // The spelling that gave the baseline; later steps must write their truth values in it too.
    TruthTexts truth;
    double answer = 0;
    // Starting point for testing one formula: every other formula is already held at true.
    NamedInputs inputs;
};

std::optional<AllTrue> all_true_answer(FigureBudget& budget, const NamedInputs& entered,
                                       const std::vector<FormulaInput>& formulas, const std::string& answer) {
    // Tries digits first and words only when digits give no answer, so this step makes one or two
    // solves.
    TruthTexts truth = DIGITS;
    std::optional<double> all_true = solved_value(budget, with_formula_texts(entered, formulas, truth.first), answer);
    if (!all_true) {
        truth = WORDS;
        all_true = solved_value(budget, with_formula_texts(entered, formulas, truth.first), answer);
    }
    if (!all_true) return std::nullopt;
    return AllTrue{truth, *all_true, with_formula_texts(entered, formulas, truth.first)};
}

// The formulas whose falsity changes the answer, each tried while the budget still holds a
// column for it and those found before it.
std::vector<const FormulaInput*> live_formulas(FigureBudget& budget, const AllTrue& all_true,
                                               const std::vector<FormulaInput>& formulas, const std::string& answer,
                                               uint64_t rows) {
    // The pointers refer to elements of the formulas argument, so that vector must outlive the
    // result and stay unchanged.
    std::vector<const FormulaInput*> live;
    for (const FormulaInput& formula : formulas) {
        const uint64_t left = evaluations_left(budget);
        // Sets aside the trial solve itself, then room for the columns already found, this
        // formula's column and the answer column. With 4 variables and none found yet, that is 1 +
        // 2 * 16 = 33 evaluations. The test for zero keeps the unsigned subtraction from wrapping
        // round to a huge number.
        if ((left > 0 ? left - 1 : 0) < (live.size() + 2) * rows) continue;
        const std::optional<double> v =
            solved_value(budget, inputs_with_text(all_true.inputs, formula.input, all_true.truth.second), answer);
        // A failed solve shows no effect, so that formula gets no column.
        if (v && *v != all_true.answer) live.push_back(&formula);
    }
    return live;
}

// A formula's own value in each row: whether the answer is the all-true one with that
// formula alone written with the row's values.
TruthColumn formula_column(FigureBudget& budget, const AllTrue& all_true, const FormulaInput& formula,
                           const std::vector<std::string>& variables, const std::string& answer) {
    // Reading truth from the answer works only for a formula that passed live_formulas: there,
    // writing it as false is known to give a different answer from writing it as true. For any
    // other formula the comparison could come out as true in every row.
    const size_t n = variables.size();
    TruthColumn column{formula.input, {}};
    for (uint64_t r = 0; r < (uint64_t{1} << n); ++r) {
        const std::string text =
            substitute_values(formula.text, formula.occurrences, variables, bits_of_row(r, n), all_true.truth);
        const std::optional<double> v =
            solved_value(budget, inputs_with_text(all_true.inputs, formula.input, text), answer);
        // The comparison is with the baseline and not with 1. When the all-true answer is 0, a row
        // that answers 0 still means the formula is true there. A failed solve leaves the row
        // empty and does not count as false.
        column.values.push_back(v ? std::optional<double>(*v == all_true.answer ? 1.0 : 0.0) : std::nullopt);
    }
    return column;
}

// The answer in each row, every formula written with the row's values.
TruthColumn answer_column(FigureBudget& budget, const NamedInputs& entered, const std::vector<FormulaInput>& formulas,
                          const std::vector<std::string>& variables, TruthTexts truth, const std::string& answer) {
    const size_t n = variables.size();
    TruthColumn column{answer, {}};
    for (uint64_t r = 0; r < (uint64_t{1} << n); ++r) {
        // Each row starts again from the entered inputs, and all formulas take the same bits, so
        // the row describes one assignment shared by all of them.
        NamedInputs inputs = entered;
        for (const FormulaInput& formula : formulas) {
            inputs = inputs_with_text(
                inputs, formula.input,
                substitute_values(formula.text, formula.occurrences, variables, bits_of_row(r, n), truth));
        }
        column.values.push_back(solved_value(budget, inputs, answer));
    }
    return column;
}

// Some column has at least two answered rows.
bool drawable(const std::vector<TruthColumn>& columns) {
    return std::any_of(columns.begin(), columns.end(), [](const TruthColumn& column) {
        return std::count_if(column.values.begin(), column.values.end(), [](const auto& v) { return v.has_value(); }) >=
               2;
    });
}

FigureDraft truth_table_draft(const FigureContext& context, const std::vector<std::string>& variables,
                              const std::vector<FormulaInput>& formulas, const std::vector<TruthColumn>& columns,
                              const TruthAnswer& answer) {
    const std::optional<Ring> ring = ringed_assignment(context.rows, variables);
    // Without an assignment among the answers, nothing is ringed.
    const RingedRow ringed = ring ? RingedRow(ring->row) : std::nullopt;
    std::vector<std::string> inputs;
    for (const FormulaInput& formula : formulas) inputs.push_back(formula.input);
    FigureDraft draft;
    // A table can show every column, but a map holds one value per cell. It takes the last column,
    // which is why formula_table appends the answer after the formula columns.
    draft.body = variables.size() <= LARGEST_TABLE
                     ? draw_truth_table(variables, columns, ringed, context.answer_text)
                     : draw_karnaugh_map(variables, columns.back().values, ringed, context.answer_text);
    draft.title = "Truth table of " + cut_text(join_texts(inputs, " and "), MAX_TITLE_PART) + " over " +
                  cut_text(join_texts(variables, ", "), MAX_TITLE_PART);
    draft.description = described(variables, inputs, columns, answer, ring);
    return draft;
}

}  // namespace

// Runs the cheap checks before the first solve and gives up when one fails. Without any variables
// there is a single row, which the final check for two answered rows turns away.
std::optional<FigureDraft> formula_table(FigureBudget& budget, const FigureContext& context,
                                         const std::vector<std::pair<std::string, std::string>>& texts) {
    const std::optional<std::string> answer_name = boolean_answer(context);
    if (!answer_name) return std::nullopt;
    const TruthAnswer answer{*answer_name, output_label(context.rows, *answer_name)};
    const std::vector<FormulaInput> formulas = formula_inputs(texts, MAX_FORMULAS);
    if (formulas.empty()) return std::nullopt;
    const std::vector<std::string> variables = formula_variables(formulas);
    if (variables.size() > MAX_VARIABLES) return std::nullopt;
    const uint64_t rows = uint64_t{1} << variables.size();
    // The least that can lead to a figure is one baseline solve and one full column: 17
    // evaluations for 4 variables.
    if (evaluations_left(budget) < rows + 1) return std::nullopt;
    const std::optional<AllTrue> all_true = all_true_answer(budget, context.entered, formulas, answer.name);
    if (!all_true) return std::nullopt;

    const std::vector<const FormulaInput*> live = live_formulas(budget, *all_true, formulas, answer.name, rows);
    std::vector<TruthColumn> columns;
    for (const FormulaInput* formula : live) {
        columns.push_back(formula_column(budget, *all_true, *formula, variables, answer.name));
    }
    // With one formula that moves the answer, its own column is enough. In the other cases the
    // answer column is added last, which also keeps the list from being empty when no formula had
    // an effect.
    if (formulas.size() != 1 || live.size() != 1) {
        columns.push_back(answer_column(budget, context.entered, formulas, variables, all_true->truth, answer.name));
    }
    if (!drawable(columns)) return std::nullopt;
    return truth_table_draft(context, variables, formulas, columns, answer);
}

}  // namespace ov

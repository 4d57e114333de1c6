/*
 * Draws the truth table of an input that lists truth values for named variables. The place of each
 * value in the text is known, so every combination is made by rewriting just those places and
 * solving again with the other inputs untouched. The combination the user typed is not solved
 * again: its answer comes from the rows already computed, and its row is the one ringed. Row
 * numbers tie the steps together, since the rewriting, the ring and the drawing must agree on
 * which variable each bit belongs to.
 */
#include <algorithm>

#include "base/num/float_text.h"
#include "base/text/ascii_text.h"
#include "base/text/join_texts.h"
#include "figures/diagrams/truth_table_drawing.h"
#include "figures/diagrams/truth_table_figure.h"
#include "figures/diagrams/truth_table_kinds.h"
#include "figures/svg/label_text.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"

namespace ov {
namespace {

constexpr size_t LARGEST_TABLE = 4;
constexpr size_t MAX_NAMES_SHOWN = 40;
constexpr size_t MAX_LIST_SHOWN = 40;

// Compares without regard to case; a word other than true, 1 or t counts as false.
bool written_true(std::string_view value) {
    const std::string word = ascii_lowered(value);
    return word == "true" || word == "1" || word == "t";
}

// The truth value in the form it was written: 0/1, t/f or true/false.
std::string_view truth_word(std::string_view written, int bit) {
    if (written == "0" || written == "1") return bit == 1 ? "1" : "0";
    if (written.size() == 1) return bit == 1 ? "t" : "f";
    return bit == 1 ? "true" : "false";
}

// The truth value in the form and the case it was written.
std::string rewritten_value(std::string_view written, int bit) {
    // The form is chosen first in lower case and the case is applied after, so "TRUE" turns into
    // "FALSE", "True" into "False" and "T" into "F". An empty value passes the all_of test and
    // returns there, so front() is not reached on empty text.
    std::string word(truth_word(written, bit));
    if (std::all_of(written.begin(), written.end(), is_ascii_upper)) {
        for (char& c : word) c = ascii_upper(c);
        return word;
    }
    return is_ascii_upper(written.front()) ? capitalize_first(word) : word;
}

// Copies the text between the values unchanged and replaces only the values. The assignments must
// be in text order without overlap, because each copy starts where the last value ended. For "A=1,
// B=0" and the row with bits 0 and 1, the result is "A=0, B=1".
std::string list_for_row(std::string_view text, const std::vector<Assignment>& assignments, uint64_t row) {
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < assignments.size(); ++i) {
        const Assignment& a = assignments[i];
        out.append(text.substr(copied, a.value_start - copied));
        out += rewritten_value(text.substr(a.value_start, a.value_end - a.value_start),
                               row_bit(row, i, assignments.size()));
        copied = a.value_end;
    }
    return out.append(text.substr(copied));
}

}  // namespace

std::optional<FigureDraft> assignment_table(FigureBudget& budget, const FigureContext& context,
                                            const TruthAnswer& answer, const std::string& input,
                                            const std::string& text, const std::vector<Assignment>& assignments) {
    const size_t n = assignments.size();
    const uint64_t rows = uint64_t{1} << n;
    // The entered row needs no solve, so rows - 1 evaluations are enough: three variables make 8
    // rows and need 7.
    if (evaluations_left(budget) + 1 < rows) return std::nullopt;
    std::vector<std::string> names;
    uint64_t entered = 0;
    for (const Assignment& a : assignments) {
        names.push_back(a.name);
        // Builds the row number with the first variable as the highest bit: values 1, 0, 1 give 1,
        // then 2, then 5. This order has to match row_bit, or the ring would land on another row.
        entered = 2 * entered +
                  (written_true(std::string_view(text).substr(a.value_start, a.value_end - a.value_start)) ? 1 : 0);
    }
    TruthColumn column{answer.name, {}};
    size_t present = 0;
    size_t nonzero = 0;
    for (uint64_t r = 0; r < rows; ++r) {
        const std::optional<double> value =
            r == entered
                ? answer_value(context.rows, answer.name)
                : solved_value(budget, inputs_with_text(context.entered, input, list_for_row(text, assignments, r)),
                               answer.name);
        present += value ? 1 : 0;
        nonzero += value && *value != 0 ? 1 : 0;
        column.values.push_back(value);
    }
    // With fewer than two answered rows there is nothing to compare. Failed solves stay in the
    // column as empty values, so positions still equal row numbers.
    if (present < 2) return std::nullopt;
    const bool map = n > LARGEST_TABLE;
    const std::optional<double> own = column.values[entered];
    FigureDraft draft;
    draft.body = map ? draw_karnaugh_map(names, column.values, entered, context.answer_text)
                     : draw_truth_table(names, {column}, entered, context.answer_text);
    draft.title =
        "Truth table: " + answer.name + " for every value of " + cut_text(join_texts(names, ", "), MAX_NAMES_SHOWN);
    draft.description = capitalize_first(strip_parenthetical(answer.label)) + " for each of the " +
                        std::to_string(rows) + " assignments of 0 and 1 to " + join_texts(names, ", ") +
                        (map ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
                        input + " and your other inputs as entered; " + std::to_string(nonzero) + " of " +
                        std::to_string(rows) + " give a nonzero value. " + (map ? "Ringed cell" : "Ringed row") +
                        ": your " + input + " (" + cut_text(text, MAX_LIST_SHOWN) + ") gives " + answer.name + " = " +
                        (own ? readable_number(*own, 4) : "") + ".";
    return draft;
}

}  // namespace ov

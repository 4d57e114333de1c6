/*
 * Draws the first answer that reads as a matrix of at least two entries as a grid of shaded cells.
 * Rows are tried in answer order, and the search ends at the first that fits.
 */
#include "figures/diagrams/matrix_cells.h"

#include "figures/charts/answer_bars.h"
#include "figures/charts/painters.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

// Labels count from 1, so a size of 3 gives "1", "2" and "3".
std::vector<std::string> counted_labels(size_t n) {
    std::vector<std::string> labels;
    for (size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));
    return labels;
}

}  // namespace

std::optional<FigureDraft> matrix_cells_figure(const FigureContext& context) {
    for (const OutputRow& row : context.rows) {
        if (row.name.find("edge") != std::string::npos) continue;
        const std::optional<Matrix> matrix = matrix_from_value(row.value);
        // The test for a missing matrix must come first, as the size check reads through the
        // optional. A 1 x 1 matrix is a single number and is passed over.
        if (!matrix || matrix->size() * matrix->front().size() < 2) continue;
        const size_t rows = matrix->size();
        const size_t columns = matrix->front().size();
        FigureDraft draft;
        draft.body = heat_cells(*matrix, counted_labels(rows), counted_labels(columns), context.answer_text);
        draft.title = computed_title(cut_text(row.meaning.empty() ? row.name : row.meaning, 60)) + " (" +
                      std::to_string(rows) + " x " + std::to_string(columns) + ")";
        draft.description =
            "Each cell is one entry of " + row.name + " for your inputs (row by row; shade by size and sign).";
        return draft;
    }
    return std::nullopt;
}

}  // namespace ov

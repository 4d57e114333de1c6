#include "ask/readers/assign_values.h"

#include <algorithm>

namespace ov {

Assignment assign_values(const ScoreTable& scores, float margin) {
    const size_t rows = scores.size();
    const size_t columns = rows == 0 ? 0 : scores.front().size();
    std::vector<bool> row_free(rows, true), row_alive(rows, true);
    std::vector<bool> column_free(columns, true), column_alive(columns, true);
    Assignment assignment;

    for (size_t step = 0; step < rows + columns; ++step) {
        float best = 0.0f;
        size_t best_row = rows, best_column = columns;
        for (size_t r = 0; r < rows; ++r) {
            if (!row_free[r] || !row_alive[r]) continue;
            for (size_t c = 0; c < columns; ++c) {
                if (!column_free[c] || !column_alive[c]) continue;
                if (scores[r][c] > best) {
                    best = scores[r][c];
                    best_row = r;
                    best_column = c;
                }
            }
        }
        if (best_row == rows) break;
        float row_rival = 0.0f, column_rival = 0.0f;
        // An input that another value fits better than it fits this one's input is no rival for
        // this value when this value fits its own better: the two tell their inputs apart in
        // opposite ways ("wing zorb 4, tail zorb 3").
        const auto taken_elsewhere = [&](size_t c) {
            if (scores[best_row][best_column] <= scores[best_row][c]) return false;
            for (size_t r = 0; r < rows; ++r)
                if (r != best_row && row_free[r] && row_alive[r] && scores[r][c] > scores[r][best_column]) return true;
            return false;
        };
        // A value already placed on its own input, and an input already given its value, no
        // longer compete.
        for (size_t c = 0; c < columns; ++c)
            if (c != best_column && column_free[c] && !taken_elsewhere(c))
                row_rival = std::max(row_rival, scores[best_row][c]);
        // A value that fits another free input at least as well is no rival for this one
        // ("3 identical beds" fits the bed count as well as the beds' coefficient).
        const auto fits_elsewhere = [&](size_t r) {
            for (size_t c = 0; c < columns; ++c)
                if (c != best_column && column_free[c] && column_alive[c] && scores[r][c] >= scores[r][best_column])
                    return true;
            return false;
        };
        for (size_t r = 0; r < rows; ++r)
            if (r != best_row && row_free[r] && !fits_elsewhere(r))
                column_rival = std::max(column_rival, scores[r][best_column]);
        if (best < margin * row_rival) {
            row_alive[best_row] = false;
        } else if (best < margin * column_rival) {
            column_alive[best_column] = false;
        } else {
            assignment.pairs.emplace_back(best_row, best_column);
            row_free[best_row] = false;
            column_free[best_column] = false;
        }
    }
    for (size_t r = 0; r < rows; ++r)
        if (row_free[r]) assignment.free_rows.push_back(r);
    for (size_t c = 0; c < columns; ++c)
        if (column_free[c]) assignment.free_columns.push_back(c);
    return assignment;
}

}  // namespace ov

#include "ask/readers/reader_state.h"

#include <algorithm>
#include <tuple>

namespace ov {
namespace {

// Which values and inputs are still free, and which still compete.
struct Standing {
    std::vector<bool> row_free, row_alive, column_free, column_alive;
};

// The best score of the best cell's value on another input. A value already placed on its own
// input, and an input already given its value, no longer compete. An input that another value
// fits better than it fits this one's input is no rival for this value when this value fits its
// own better: the two tell their inputs apart in opposite ways ("upper zorb 4, lower zorb 3").
float row_rival(const ScoreTable& scores, const Standing& standing, size_t best_row, size_t best_column) {
    const auto taken_elsewhere = [&](size_t c) {
        if (scores[best_row][best_column] <= scores[best_row][c]) return false;
        for (size_t r = 0; r < scores.size(); ++r)
            if (r != best_row && standing.row_free[r] && standing.row_alive[r] && scores[r][c] > scores[r][best_column])
                return true;
        return false;
    };
    float rival = 0.0f;
    for (size_t c = 0; c < standing.column_free.size(); ++c)
        if (c != best_column && standing.column_free[c] && scores[best_row][c] > rival && !taken_elsewhere(c))
            rival = scores[best_row][c];
    return rival;
}

// The best score of another value on the best cell's input. A value that fits another free input at least as well is no
// rival for this one ("3 identical beds" fits the bed count as well as the beds' coefficient).
float column_rival(const ScoreTable& scores, const Standing& standing, size_t best_row, size_t best_column) {
    const auto fits_elsewhere = [&](size_t r) {
        for (size_t c = 0; c < standing.column_free.size(); ++c)
            if (c != best_column && standing.column_free[c] && standing.column_alive[c] &&
                scores[r][c] >= scores[r][best_column])
                return true;
        return false;
    };
    float rival = 0.0f;
    for (size_t r = 0; r < scores.size(); ++r)
        if (r != best_row && standing.row_free[r] && !fits_elsewhere(r))
            rival = std::max(rival, scores[r][best_column]);
    return rival;
}

}  // namespace

Assignment assign_values(const ScoreTable& scores, float margin) {
    const size_t rows = scores.size();
    const size_t columns = rows == 0 ? 0 : scores.front().size();
    Standing standing{std::vector<bool>(rows, true), std::vector<bool>(rows, true), std::vector<bool>(columns, true),
                      std::vector<bool>(columns, true)};
    Assignment assignment;

    for (size_t step = 0; step < rows + columns; ++step) {
        float best = 0.0f;
        size_t best_row = rows, best_column = columns;
        for (size_t r = 0; r < rows; ++r) {
            if (!standing.row_free[r] || !standing.row_alive[r]) continue;
            for (size_t c = 0; c < columns; ++c) {
                if (!standing.column_free[c] || !standing.column_alive[c]) continue;
                if (scores[r][c] > best) std::tie(best, best_row, best_column) = std::tuple{scores[r][c], r, c};
            }
        }
        if (best_row == rows) break;
        if (best < margin * row_rival(scores, standing, best_row, best_column)) {
            standing.row_alive[best_row] = false;
        } else if (best < margin * column_rival(scores, standing, best_row, best_column)) {
            standing.column_alive[best_column] = false;
        } else {
            assignment.pairs.emplace_back(best_row, best_column);
            standing.row_free[best_row] = false;
            standing.column_free[best_column] = false;
        }
    }
    for (size_t r = 0; r < rows; ++r)
        if (standing.row_free[r]) assignment.free_rows.push_back(r);
    for (size_t c = 0; c < columns; ++c)
        if (standing.column_free[c]) assignment.free_columns.push_back(c);
    return assignment;
}

}  // namespace ov

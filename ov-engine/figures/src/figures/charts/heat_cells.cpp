/*
 * Draws a matrix of numbers as SVG markup: one square per value, coloured by sign and shaded by
 * magnitude, with row labels to the left and column labels below. One cell size is settled first
 * from the shape of the data, and the cell positions and the fonts of values and labels follow
 * from it. A first pass over the values finds the largest finite magnitude, which must be known
 * before the second pass can shade a cell.
 */
#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "figures/charts/painters.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr double GRID_LEFT = 110;
constexpr double GRID_TOP = 52;
constexpr double GRID_WIDTH = 394;
constexpr double GRID_HEIGHT = 254;
constexpr size_t MAX_CELL_TEXTS = 144;
constexpr size_t LABELLED_LINES = 16;

// Rounds up, so that at most 16 labels are written along a side: 16 lines give a stride of 1, 17
// give 2 and 33 give 3.
size_t label_stride(size_t count) { return std::max<size_t>(1, (count + LABELLED_LINES - 1) / LABELLED_LINES); }

}  // namespace

std::string heat_cells(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                       const std::vector<std::string>& col_labels, std::string_view title) {
    std::string out;
    draw_title(out, title);
    // The first row sets the column count. Both counts are at least 1, so the divisions below hold
    // for an empty matrix too.
    const size_t c = std::max<size_t>(rows.empty() ? 1 : rows.front().size(), 1);
    const size_t r = std::max<size_t>(rows.size(), 1);
    // The tightest limit keeps the cells square and the grid inside its area: 20 columns by 10
    // rows give min(19.7, 25.4, 70) = 19.7.
    const double z = std::min({GRID_WIDTH / static_cast<double>(c), GRID_HEIGHT / static_cast<double>(r), 70.0});
    const double x0 = GRID_LEFT + (GRID_WIDTH - z * static_cast<double>(c)) / 2;
    const double value_font = std::clamp(0.32 * z, 8.0, 14.0);
    const double label_font = std::clamp(0.6 * z, 8.0, 12.0);
    double largest = 0;
    for (const std::vector<double>& row : rows) {
        for (const double v : row) {
            // An infinite maximum would push the share of every finite value down to zero.
            if (std::isfinite(v)) largest = std::max(largest, std::abs(v));
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t k = 0; k < rows[i].size(); ++k) {
            const double v = rows[i][k];
            const double x = x0 + static_cast<double>(k) * z;
            const double y = GRID_TOP + static_cast<double>(i) * z;
            // NaN and infinities have no shade or number: they get a class of their own and no
            // text.
            if (!std::isfinite(v)) {
                out += R"(<rect class="ovp-f" x=")" + fixed1(x) + R"(" y=")" + fixed1(y) + R"(" width=")" + fixed1(z) +
                       R"(" height=")" + fixed1(z) + R"("/>)";
                continue;
            }
            // Opacity runs from 0.12 for zero, still visible, to 0.90 for the largest magnitude. A
            // matrix of zeros stays at 0.12 instead of dividing by zero.
            const double opacity = largest > 0 ? 0.78 * std::abs(v) / largest + 0.12 : 0.12;
            out += R"(<rect class=")" + std::string(v < 0 ? "ovp-hn" : "ovp-hp") + R"(" x=")" + fixed1(x) + R"(" y=")" +
                   fixed1(y) + R"(" width=")" + fixed1(z - 1) + R"(" height=")" + fixed1(z - 1) +
                   R"(" fill-opacity=")" + fixed2(opacity) + R"("/>)";
            if (rows.size() * c <= MAX_CELL_TEXTS) {
                out += R"(<text class="ovp-ht" x=")" + fixed1(x + z / 2) + R"(" y=")" +
                       fixed1(y + z / 2 + 0.35 * value_font) + R"(" text-anchor="middle" font-size=")" +
                       plain_number(value_font) + R"(">)" + xml_escape(readable_number(v, 3)) + "</text>";
            }
        }
    }
    const std::string label_size = plain_number(label_font);
    for (size_t g = 0; g < row_labels.size(); g += label_stride(r)) {
        out += R"(<text class="ovp-lt" x=")" + fixed1(x0 - 5) + R"(" y=")" +
               fixed1(GRID_TOP + (static_cast<double>(g) + 0.5) * z + 4) + R"(" text-anchor="end" font-size=")" +
               label_size + R"(">)" + xml_escape(cut_text(row_labels[g], 10)) + "</text>";
    }
    const size_t sc = label_stride(c);
    // The room for a column label spans the columns its stride skips: with z = 19.7 and a stride
    // of 2, 39.4 / 7.5 gives 5 characters.
    const size_t length = std::clamp<size_t>(static_cast<size_t>(std::floor(z * static_cast<double>(sc) / 7.5)), 2, 8);
    for (size_t h = 0; h < col_labels.size(); h += sc) {
        out += R"(<text class="ovp-lt" x=")" + fixed1(x0 + (static_cast<double>(h) + 0.5) * z) + R"(" y=")" +
               fixed1(GRID_TOP + static_cast<double>(r) * z + 15) + R"(" text-anchor="middle" font-size=")" +
               label_size + R"(">)" + xml_escape(shorten_front(col_labels[h], length)) + "</text>";
    }
    return out;
}

}  // namespace ov

#include "figures/diagrams/truth_table_drawing.h"

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "base/text/join_texts.h"
#include "figures/charts/chart_axes.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

uint64_t gray_code(uint64_t i) { return i ^ (i >> 1); }

std::string cell_class(double v) { return v == 0 ? "ovp-b4" : "ovp-b"; }

std::string rect(std::string_view css, double x, double y, double width, double height) {
    return R"(<rect class=")" + std::string(css) + R"(" x=")" + fixed1(x) + R"(" y=")" + fixed1(y) + R"(" width=")" +
           fixed1(width) + R"(" height=")" + fixed1(height) + R"("/>)";
}

std::string sized_text(std::string_view css, double x, double y, double size, std::string_view text) {
    return R"(<text class=")" + std::string(css) + R"(" x=")" + fixed1(x) + R"(" y=")" + fixed1(y) +
           R"(" text-anchor="middle" font-size=")" + plain_number(size) + R"(">)" + xml_escape(text) + "</text>";
}

}  // namespace

std::string bit_text(uint64_t value, unsigned low, unsigned high) {
    std::string bits;
    for (unsigned position = high; position > low; --position) bits += ((value >> (position - 1)) & 1) != 0 ? '1' : '0';
    return bits;
}

int row_bit(uint64_t row, size_t index, size_t n) { return static_cast<int>((row >> (n - 1 - index)) & 1); }

std::string draw_truth_table(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                             RingedRow ring, std::string_view heading) {
    const size_t n = variables.size();
    const uint64_t rows = uint64_t{1} << n;
    const double count = static_cast<double>(n + columns.size());
    const double h = std::min(300.0 / static_cast<double>(rows + 1), 24.0);
    const double w = std::min(440.0 / count, 72.0);
    const double y0 = (300 - h * static_cast<double>(rows + 1)) / 2 + 34;
    const double x0 = (520 - count * w) / 2;
    const double b = 0.72 * h;
    const double f = std::clamp(0.72 * h, 8.0, 14.0);
    std::string out;
    draw_title(out, heading);
    const size_t header_length = std::max<size_t>(static_cast<size_t>(std::floor(w / 6.8)), 3);
    for (size_t j = 0; j < n + columns.size(); ++j) {
        const std::string& header = j < n ? variables[j] : columns[j - n].name;
        out +=
            sized_text("ovp-bt", x0 + (static_cast<double>(j) + 0.5) * w, y0 + b, f, cut_text(header, header_length));
    }
    const double s = x0 + static_cast<double>(n) * w;
    out += R"(<line class="ovp-g" x1=")" + fixed1(s) + R"(" y1=")" + fixed1(y0) + R"(" x2=")" + fixed1(s) +
           R"(" y2=")" + fixed1(y0 + h * static_cast<double>(rows + 1)) + R"("/><line class="ovp-g" x1=")" +
           fixed1(x0) + R"(" y1=")" + fixed1(y0 + h) + R"(" x2=")" + fixed1(x0 + count * w) + R"(" y2=")" +
           fixed1(y0 + h) + R"("/>)";
    for (uint64_t r = 0; r < rows; ++r) {
        const double y = y0 + static_cast<double>(r + 1) * h;
        for (size_t i = 0; i < n; ++i) {
            out += sized_text("ovp-t", x0 + (static_cast<double>(i) + 0.5) * w, y + b, f,
                              row_bit(r, i, n) == 1 ? "1" : "0");
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            const double m = s + static_cast<double>(c) * w;
            const std::vector<std::optional<double>>& values = columns[c].values;
            if (r < values.size() && values[r]) {
                out += rect(cell_class(*values[r]), m + 3, y + 1, w - 6, h - 2);
                out += sized_text("ovp-bt", m + w / 2, y + b, f, readable_number(*values[r], 4));
            } else {
                out += sized_text("ovp-t", m + w / 2, y + b, f, "-");
            }
        }
        if (ring == r) out += rect("ovp-k", x0 - 2, y, count * w + 4, h);
    }
    return out;
}

std::string draw_karnaugh_map(const std::vector<std::string>& variables,
                              const std::vector<std::optional<double>>& values, RingedRow ring,
                              std::string_view heading) {
    const size_t n = variables.size();
    const unsigned p = static_cast<unsigned>(n / 2);
    const unsigned q = static_cast<unsigned>(n) - p;
    const uint64_t row_count = uint64_t{1} << p;
    const uint64_t column_count = uint64_t{1} << q;
    const double c =
        std::min({380.0 / static_cast<double>(column_count), 240.0 / static_cast<double>(row_count), 48.0});
    const double f = std::clamp(0.4 * c, 8.0, 14.0);
    const double x0 = (380 - static_cast<double>(column_count) * c) / 2 + 120;
    std::string out;
    draw_title(out, heading);
    out += R"(<text class="ovp-l" x=")" + fixed1(x0 + static_cast<double>(column_count) * c / 2) +
           R"(" y="48" text-anchor="middle">)" + xml_escape(join_texts({variables.begin() + p, variables.end()}, " ")) +
           R"(</text><text class="ovp-l" x=")" + fixed1(x0 - 40) + R"(" y=")" + fixed1(68) + R"(" text-anchor="end">)" +
           xml_escape(join_texts({variables.begin(), variables.begin() + p}, " ")) + "</text>";
    for (uint64_t j = 0; j < column_count; ++j) {
        out += R"(<text class="ovp-lt" x=")" + fixed1(x0 + (static_cast<double>(j) + 0.5) * c) +
               R"(" y="68.0" text-anchor="middle">)" + bit_text(gray_code(j), 0, q) + "</text>";
    }
    for (uint64_t i = 0; i < row_count; ++i) {
        const double y = 74 + static_cast<double>(i) * c;
        out += R"(<text class="ovp-lt" x=")" + fixed1(x0 - 6) + R"(" y=")" + fixed1(y + c / 2 + 4) +
               R"(" text-anchor="end">)" + bit_text(gray_code(i), 0, p) + "</text>";
        for (uint64_t j = 0; j < column_count; ++j) {
            const double x = x0 + static_cast<double>(j) * c;
            const uint64_t row = (gray_code(i) << q) | gray_code(j);
            if (row < values.size() && values[row]) {
                out += rect(cell_class(*values[row]), x, y, c - 2, c - 2);
                out += sized_text("ovp-bt", x + c / 2 - 1, y + c / 2 + 0.35 * f, f, readable_number(*values[row], 4));
            } else {
                out += rect("ovp-f", x, y, c - 2, c - 2);
            }
            if (ring == row) out += rect("ovp-k", x - 2, y - 2, c + 2, c + 2);
        }
    }
    return out;
}

}  // namespace ov

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/charts/chart_axes.h"

namespace ov {

// One curve of a line chart.
struct Curve {
    std::string name;
    std::vector<ChartPoint> points;
};

// A position on the x axis; consecutive samples with the same label form one shaded band.
struct BandSample {
    double x = 0;
    std::optional<std::string> label;
};

// One series of a bar chart: a value per category, absent or missing entries draw no bar.
struct BarSeries {
    std::string name;
    std::vector<std::optional<double>> values;
};

// The stylesheet classes of the painters, by curve, series or band index modulo 4.
std::string_view curve_class(size_t index);
std::string_view dot_class(size_t index);
std::string_view band_class(size_t index);
std::string_view bar_class(size_t index);

struct LineChart {
    std::vector<Curve> curves;
    std::vector<BandSample> bands;
    std::string x_label;
    std::string y_label;
    ChartPoint marked;
    std::string marked_text;
    std::string title;
    bool discrete = false;  // x values are positions: the range gets a margin and every curve dots
    bool x_log = false;     // honoured only when 0 < x_min < x_max
    bool y_linear = false;  // a quantity read on a linear axis whatever its span (an angle)
    double x_min = 0;
    double x_max = 1;
};

std::string line_chart(const LineChart& chart);

// Bars over named categories; `highlighted` applies only to a single series. Empty text when
// there is nothing to draw.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_label, std::string_view y_label,
                      std::string_view title);
std::string bar_chart_one_series(const std::vector<std::string>& categories, const BarSeries& series,
                                 std::optional<size_t> highlight, std::string_view x_label, std::string_view y_label,
                                 std::string_view title);

// A grid of shaded cells (at least one row) with row and column labels.
std::string heat_cells(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                       const std::vector<std::string>& col_labels, std::string_view title);

}  // namespace ov

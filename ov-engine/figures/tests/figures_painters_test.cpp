// Painters: the line chart's ranges, dots, bands, poles and marked point; bars; heat cells.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/charts/marked_text.h"
#include "figures/charts/painters.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

size_t count_of(const std::string& text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

Curve curve_of(std::vector<double> ys, std::string name = "") {
    Curve curve{std::move(name), {}};
    for (size_t i = 0; i < ys.size(); ++i) curve.points.push_back(std::pair{static_cast<double>(i), ys[i]});
    return curve;
}

// The text beside the marked point of a chart whose curve is drawn, as (x, baseline, anchor, class).
struct PlacedText {
    double x = 0;
    double baseline = 0;
    std::string anchor;
    std::string css_class;
};

PlacedText marked_text_of(const std::string& svg) {
    const size_t at = svg.rfind("<text class=\"ovp-a");
    const auto attribute = [&](std::string_view name) {
        const size_t start = svg.find(std::string(name) + "=\"", at) + name.size() + 2;
        return svg.substr(start, svg.find('"', start) - start);
    };
    return {std::stod(attribute("x")), std::stod(attribute("y")), attribute("text-anchor"), attribute("class")};
}

TEST(LineChart, OutlierIsTrimmedAwayUnlessMarked) {
    // 1..10 and 1000: q1 = 2, q9 = 10, so the range is [1, 18] widened by 6 %: -0.02 .. 19.02,
    // with the ticks 0, 5, 10, 15.
    LineChart chart;
    chart.curves = {curve_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000})};
    chart.x_max = 10;
    const std::string trimmed = line_chart(chart);
    EXPECT_TRUE(has(trimmed, R"(y="98.4" text-anchor="end">15</text>)")) << trimmed;
    EXPECT_FALSE(has(trimmed, R"(>20</text>)"));
    EXPECT_TRUE(has(trimmed, R"(<circle class="ovp-d")"));  // 11 points get dots
    chart.marked = std::pair{10.0, 1000.0};
    chart.marked_text = "x = 10";
    const std::string marked = line_chart(chart);
    EXPECT_TRUE(has(marked, R"(>1000</text>)")) << marked;
    // Marked point at the right edge and the top: the text stays inside the frame, so left of it
    // and below it.
    EXPECT_TRUE(has(marked, R"(<circle class="ovp-m" cx="504.0" cy="56.5" r="6"/>)")) << marked;
    const PlacedText text = marked_text_of(marked);
    EXPECT_LE(text.x + text_width("x = 10", TITLE_STYLE), 504.0);
    EXPECT_GT(text.baseline, 56.5);
}

TEST(LineChart, LogYPoleBreakAndDots) {
    LineChart wide;
    wide.curves = {curve_of({1, 30, 2000})};
    wide.x_max = 2;
    const std::string log_chart = line_chart(wide);
    EXPECT_TRUE(has(log_chart, R"(>1</text>)"));
    EXPECT_TRUE(has(log_chart, R"(>1000</text>)"));
    EXPECT_TRUE(has(log_chart, R"(<path class="ovp-c" d="M96.0,270.4 L300.0,172.5 L504.0,51.6"/>)")) << log_chart;

    LineChart pole;
    pole.curves = {curve_of({1, 2, 4, 8, 16, 50, -50, -16, -8, -4, -2, -1, -0.5})};
    pole.x_max = 12;
    const std::string across = line_chart(pole);
    EXPECT_EQ(count_of(across, "M"), 2u) << across;  // one subpath each side of the pole
    EXPECT_EQ(count_of(across, "<circle"), 0u);      // 13 points: no dots
    pole.discrete = true;
    EXPECT_EQ(count_of(line_chart(pole), "<circle"), 13u);
}

TEST(LineChart, BandsAndCurveLegend) {
    LineChart chart;
    chart.curves = {curve_of({1, 2, 3, 4, 5}, "lift"), curve_of({2, 3, 4, 5, 6}, "drag")};
    chart.bands = {{0, "A"}, {1, "A"}, {2, std::nullopt}, {3, "B"}, {4, "A"}};
    chart.x_max = 4;
    const std::string out = line_chart(chart);
    EXPECT_TRUE(out.starts_with(
        R"(<rect class="ovp-s" x="96.0" y="44" width="153.0" height="234"/>)"
        R"(<rect class="ovp-s2" x="351.0" y="44" width="102.0" height="234"/>)"
        R"(<rect class="ovp-s" x="453.0" y="44" width="51.0" height="234"/>)"
        R"(<rect class="ovp-s" x="104" y="245.0" width="12" height="10"/><text class="ovp-lt" x="120" y="254.0">A</text>)"
        R"(<rect class="ovp-s2" x="104" y="261.0" width="12" height="10"/><text class="ovp-lt" x="120" y="270.0">B</text>)"))
        << out;
    EXPECT_TRUE(has(out, R"(<path class="ovp-c2")"));
    // The curves' swatches are filled in the curves' own colour, as bright as their strokes.
    EXPECT_TRUE(has(out, R"(<rect class="ovp-d2" x="452.2" y="28")")) << out;
    EXPECT_TRUE(has(out, R"(<clipPath id="CLIPID">)"));
}

TEST(LineChart, MarkedTextKeepsClearOfTheCurves) {
    // A rising line through the marked point runs through the text's first place (right, above).
    LineChart chart;
    chart.curves = {curve_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), curve_of({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})};
    chart.x_max = 10;
    chart.marked = std::pair{4.0, 4.0};
    chart.marked_text = "y = 4 at x = 4";
    const std::string out = line_chart(chart);
    const PlacedText text = marked_text_of(out);
    EXPECT_EQ(text.css_class, "ovp-at") << out;
    const Axis x_axis{0, 10, 96, 504};
    const Axis y_axis{-0.6, 10.6, 278, 44};  // 0..10 widened by 6 %
    std::vector<PixelRun> runs;
    for (const Curve& curve : chart.curves) {
        for (PixelRun& run : polyline_pixels(curve.points, x_axis, y_axis)) runs.push_back(std::move(run));
    }
    const double width = text_width(chart.marked_text, TITLE_STYLE);
    EXPECT_EQ(curve_length_inside(runs, marked_text_box(text.x, text.baseline, text.anchor, width)), 0.0) << out;
    // Where every place is crossed the text keeps the least crossed one, on a halo of the card's colour.
    LineChart dense;
    for (int k = 0; k < 60; ++k) dense.curves.push_back(curve_of({static_cast<double>(k), static_cast<double>(k)}));
    dense.curves.push_back(curve_of({0, 60}));
    dense.x_max = 1;
    dense.marked = std::pair{0.5, 30.0};
    dense.marked_text = "y = 30 at x = 0.5";
    EXPECT_EQ(marked_text_of(line_chart(dense)).css_class, "ovp-ah");
}

// Every line of the marked text, as (content, box).
std::vector<std::pair<std::string, TextBox>> marked_lines_of(const std::string& svg) {
    std::vector<std::pair<std::string, TextBox>> lines;
    for (size_t at = svg.find("<text class=\"ovp-a"); at != std::string::npos;
         at = svg.find("<text class=\"ovp-a", at + 1)) {
        const PlacedText placed = marked_text_of(svg.substr(0, svg.find("</text>", at)));
        const size_t start = svg.find('>', at) + 1;
        const std::string content = svg.substr(start, svg.find("</text>", start) - start);
        lines.emplace_back(content,
                           marked_text_box(placed.x, placed.baseline, placed.anchor, text_width(content, TITLE_STYLE)));
    }
    return lines;
}

TEST(LineChart, LongMarkedTextStaysInsideTheFrameAtEitherEdge) {
    // A marked point in each corner of the frame, on a rising and on a falling line; a text that
    // fits the frame on one line, and one wider than the frame, split before its " at " part.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } texts[] = {
        {"Stall speed = 26.76 m/s\nat area = 174 ft^2", {"Stall speed = 26.76 m/s at area = 174 ft^2"}},
        {"Argument of perigee rate = -0.04428 deg/day\nat apoapsis = 25512.5 km",
         {"Argument of perigee rate = -0.04428 deg/day", "at apoapsis = 25512.5 km"}},
    };
    const struct {
        std::vector<double> ys;
        double x;
    } corners[] = {{{0, 10}, 0}, {{0, 10}, 1}, {{10, 0}, 0}, {{10, 0}, 1}};
    for (const auto& text : texts) {
        for (const auto& corner : corners) {
            LineChart chart;
            chart.curves = {curve_of(corner.ys)};
            chart.x_max = 1;
            chart.marked = std::pair{corner.x, corner.ys[corner.x == 0 ? 0 : 1]};
            chart.marked_text = text.text;
            const std::string out = line_chart(chart);
            const std::vector<std::pair<std::string, TextBox>> lines = marked_lines_of(out);
            // Where the curve crosses both lines at a corner, the value's line is drawn alone.
            ASSERT_GE(lines.size(), 1u) << out;
            ASSERT_LE(lines.size(), text.lines.size()) << out;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto& [content, box] = lines[i];
                EXPECT_EQ(content, text.lines[i]);  // whole, units and all
                EXPECT_GE(box.left, PLOT_LEFT) << out;
                EXPECT_LE(box.right, PLOT_RIGHT) << out;
                EXPECT_GE(box.top, PLOT_TOP) << out;
                EXPECT_LE(box.bottom, PLOT_BOTTOM) << out;
            }
        }
    }
}

TEST(MarkedText, CurveLengthInsideABox) {
    const TextBox box{10, 10, 20, 20};
    const struct {
        PixelRun run;
        double length;
    } cases[] = {
        {{{0, 15}, {30, 15}}, 10},                  // straight across
        {{{12, 12}, {18, 12}}, 6},                  // wholly inside
        {{{0, 0}, {30, 30}}, 10 * std::sqrt(2.0)},  // corner to corner
        {{{0, 25}, {30, 25}}, 0},                   // below it
        {{{15, 0}, {15, 5}, {15, 30}}, 10},         // a run of two segments
    };
    for (const auto& c : cases) EXPECT_NEAR(curve_length_inside({c.run}, box), c.length, 1e-9);
    EXPECT_EQ(marked_text_box(100, 50, "end", 40).left, 60);
    EXPECT_EQ(marked_text_box(100, 50, "middle", 40).right, 120);
}

TEST(LineChart, CoincidentCurvesAreDrawnOnceAndNamedTogether) {
    LineChart chart;
    chart.curves = {curve_of({1, 2, 3}, "V_stall"), curve_of({1, 2, 3.0000001}, "EAS_stall"), curve_of({3, 2, 1}, "q")};
    chart.x_max = 2;
    const std::string out = line_chart(chart);
    EXPECT_EQ(count_of(out, "<path class="), 2u) << out;
    EXPECT_TRUE(has(out, R"(<path class="ovp-c3")"));  // the third keeps its own colour
    EXPECT_TRUE(has(out, ">V_stall = EAS_stall</text>")) << out;
    EXPECT_FALSE(has(out, ">EAS_stall</text>"));
    chart.curves[1] = curve_of({1, 2, 3.1}, "EAS_stall");  // a pixel and more apart: both drawn
    EXPECT_EQ(count_of(line_chart(chart), "<path class="), 3u);
}

TEST(LineChart, FlatCurvesArePadded) {
    LineChart flat;
    flat.curves = {curve_of({5, 5, 5})};
    flat.x_max = 2;
    EXPECT_TRUE(has(line_chart(flat), R"(>4.6</text>)"));  // 4.5 .. 5.5 widened by 6 %
    LineChart zero;
    zero.curves = {curve_of({0, 0})};
    zero.x_max = 1;
    EXPECT_TRUE(has(line_chart(zero), R"(>-1</text>)"));
    LineChart nothing;
    EXPECT_FALSE(has(line_chart(nothing), "<clipPath"));
}

TEST(BarChart, HighlightStridesAndValueTexts) {
    const std::string one = bar_chart_one_series({"a", "b", "c"}, {"", {4.0, -2.0, 1.0}}, 2, "", "Value", "");
    // The range -2 .. 4 widened to -2.36 .. 4.36; bars 60 wide in slots of 136.
    EXPECT_TRUE(has(one, R"(<rect class="ovp-b4" x="134.0" y="56.5" width="59.0" height="139.3"/>)")) << one;
    // A negative value's text sits below its bar.
    EXPECT_TRUE(has(one, R"(<text class="ovp-bt" x="300.0" y="278.5" text-anchor="middle">-2</text>)")) << one;
    EXPECT_TRUE(has(one, R"(<rect class="ovp-b" x="406.0" y="161.0" width="59.0" height="34.8"/>)")) << one;
    // A few categories keep their whole names where their slots hold them.
    EXPECT_TRUE(has(bar_chart_one_series({"prandtl-glauert", "karman-tsien"}, {"", {1.0, 2.0}}, 0, "", "", ""),
                    ">prandtl-glauert</text>"));

    std::vector<std::string> thirty;
    BarSeries values;
    for (int i = 0; i < 30; ++i) {
        thirty.push_back("category" + std::to_string(i));
        values.values.push_back(i + 1.0);
    }
    const std::string many = bar_chart(thirty, {values}, {}, "", "", "");
    // Labels of six characters need five slots of 13.6 each to keep their gap: every fifth.
    EXPECT_EQ(count_of(many, R"(class="ovp-t" x=")") - count_of(many, "text-anchor=\"end\""), 6u);
    EXPECT_TRUE(has(many, ">cat...<"));
    EXPECT_FALSE(has(many, "ovp-bt"));

    const std::vector<BarSeries> five(5, BarSeries{"s", {1.0, 2.0, 3.0, 4.0}});
    EXPECT_FALSE(has(bar_chart({"a", "b", "c", "d"}, five, {1}, "", "", ""), "ovp-bt"));  // 20 > 16
    EXPECT_EQ(bar_chart({}, {values}, {}, "", "", ""), "");
    EXPECT_EQ(bar_chart({"a"}, {BarSeries{"s", {std::nullopt}}}, {}, "", "", ""), "");
}

TEST(BarChart, WideRangeOnlyPastTenThousandIsLogarithmic) {
    const std::string linear = bar_chart({"a", "b"}, {BarSeries{"", {1.0, 2000.0}}}, {}, "", "", "");
    EXPECT_TRUE(has(linear, ">0</text>"));
    const std::string log = bar_chart({"a", "b"}, {BarSeries{"", {1.0, 20000.0}}}, {}, "", "", "");
    EXPECT_TRUE(has(log, ">10⁴</text>")) << log;  // a power of ten, never 1e+04
}

TEST(HeatCells, OpacityTextsAndLabelStrides) {
    const std::string small = heat_cells({{1, -2}, {0, NAN}}, {"first row label", "r2"}, {"column one", "c2"}, "Grid");
    EXPECT_TRUE(small.starts_with(R"(<text class="ovp-mt" x="96" y="20">Grid</text>)"));
    EXPECT_TRUE(
        has(small, R"(<rect class="ovp-hp" x="237.0" y="52.0" width="69.0" height="69.0" fill-opacity="0.51"/>)"))
        << small;
    EXPECT_TRUE(
        has(small, R"(<rect class="ovp-hn" x="307.0" y="52.0" width="69.0" height="69.0" fill-opacity="0.90"/>)"));
    EXPECT_TRUE(has(small, R"(<rect class="ovp-f" x="307.0" y="122.0" width="70.0" height="70.0"/>)"));
    EXPECT_TRUE(has(small, R"(text-anchor="middle" font-size="14">-2</text>)"));
    EXPECT_TRUE(has(small, R"(text-anchor="end" font-size="12">first r...</text>)"));
    EXPECT_TRUE(has(small, R"(font-size="12">..mn one</text>)")) << small;

    const std::vector<std::vector<double>> grid(13, std::vector<double>(12, 0.0));
    std::vector<std::string> labels(40, "x");
    const std::string big = heat_cells(grid, labels, labels, "");
    EXPECT_FALSE(has(big, "ovp-ht"));  // 156 cells: no texts
    EXPECT_EQ(count_of(big, R"(fill-opacity="0.12")"), 156u);
    EXPECT_EQ(count_of(big, R"(text-anchor="end")"), 40u);  // 13 rows: every row label below 40
}

}  // namespace
}  // namespace ov

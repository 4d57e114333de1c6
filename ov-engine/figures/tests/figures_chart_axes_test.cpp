// Chart primitives: tick values, polyline paths with gaps and poles, axes and the legend.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "figures/charts/chart_axes.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

std::string ticks_text(const std::vector<double>& ticks) {
    std::string text;
    for (const double t : ticks) text += (text.empty() ? "" : " ") + std::to_string(t);
    return text;
}

TEST(NiceTicks, LinearAndLogRanges) {
    const struct {
        Axis axis;
        std::vector<double> expected;
    } cases[] = {
        {{0, 10}, {0, 2, 4, 6, 8, 10}},
        {{-0.7, 0.5}, {-0.6, -0.4, -0.2, 0, 0.2, 0.4}},
        {{-0.3, 0.3}, {-0.2, -0.1, 0, 0.1, 0.2, 0.3}},  // -0.3 / 0.1 rounds up to -2
        {{3, 3}, {3}},
        {{0, NAN}, {0}},
        {{0.5, 5000, 96, 504, true}, {1, 10, 100, 1000}},
        {{1, 1e13, 96, 504, true}, {1, 1e3, 1e6, 1e9, 1e12}},
        {{2, 8, 96, 504, true}, {4}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = nice_ticks(c.axis);
        ASSERT_EQ(ticks.size(), c.expected.size()) << c.axis.min << ".." << c.axis.max << ": " << ticks_text(ticks);
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.expected[i], 1e-12) << c.axis.min << " " << i;
    }
    // The accumulated tick closest to zero is written as exactly 0; the last one keeps its rounding.
    EXPECT_EQ(nice_ticks({-0.7, 0.5})[3], 0.0);
    EXPECT_EQ(nice_ticks({-0.3, 0.3}).back(), 0.30000000000000004);
}

TEST(PolylinePath, GapsAndPolesLiftThePen) {
    const Axis x{0, 4};
    const Axis y{-10, 10, 278, 44};
    EXPECT_EQ(polyline_path({std::pair{0.0, 0.0}, std::pair{1.0, 10.0}, std::nullopt, std::pair{2.0, -10.0},
                             std::pair{3.0, 9.0}, std::pair{4.0, -1.0}},
                            x, y),
              "M96.0,161.0 L198.0,44.0 M300.0,278.0 M402.0,55.7 L504.0,172.7");
    const Axis log_y{1, 100, 278, 44, true};
    EXPECT_EQ(polyline_path({std::pair{0.0, 0.0}, std::pair{1.0, 10.0}, std::pair{2.0, 100.0}}, x, log_y),
              "M198.0,161.0 L300.0,44.0");
    EXPECT_EQ(polyline_path({std::nullopt}, x, y), "");
}

TEST(DrawAxes, WithoutXAxisOnlyRowsOfTheGrid) {
    std::string out;
    draw_axes(out, std::nullopt, Axis{0, 1, 278, 44}, "", "Lift & drag", "T");
    EXPECT_TRUE(out.starts_with(R"(<line class="ovp-g" x1="96" y1="278.0" x2="504" y2="278.0"/>)")) << out;
    EXPECT_EQ(out.find("y2=\"278\""), std::string::npos);
    EXPECT_NE(out.find(R"(<rect class="ovp-f" x="96" y="44" width="408" height="234"/>)"), std::string::npos);
    EXPECT_NE(out.find(R"x(rotate(-90)" text-anchor="middle">Lift &amp; drag</text>)x"), std::string::npos);
    EXPECT_TRUE(out.ends_with(R"(<text class="ovp-mt" x="96" y="20">T</text>)"));
}

// The texts of the tick labels of one axis, in order.
std::vector<std::string> tick_labels(const std::string& svg, std::string_view anchor) {
    std::vector<std::string> labels;
    const std::string start = R"(<text class="ovp-t" )";
    for (size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        const size_t close = svg.find('>', at);
        if (svg.substr(at, close - at).find(anchor) == std::string::npos) continue;
        labels.push_back(svg.substr(close + 1, svg.find('<', close) - close - 1));
    }
    return labels;
}

std::string axis_label_of(const std::string& svg, std::string_view place) {
    size_t at = svg.find(R"(<text class="ovp-l")");
    while (at != std::string::npos && svg.substr(at, svg.find('>', at) - at).find(place) == std::string::npos) {
        at = svg.find(R"(<text class="ovp-l")", at + 1);
    }
    const size_t close = svg.find('>', at);
    return svg.substr(close + 1, svg.find('<', close) - close - 1);
}

TEST(DrawAxes, TickLabelsTellNeighboursApart) {
    const struct {
        Axis axis;
        std::vector<std::string> labels;
    } cases[] = {
        // Density over a metre of altitude: four digits would read 1.225 five times.
        {{1.22488, 1.22512, 278, 44}, {"1.2249", "1.22495", "1.225", "1.22505", "1.2251"}},
        {{0, 10, 278, 44}, {"0", "2", "4", "6", "8", "10"}},
    };
    for (const auto& c : cases) {
        std::string out;
        draw_axes(out, std::nullopt, c.axis, "", "Density (kg/m^3)", "");
        EXPECT_EQ(tick_labels(out, R"(text-anchor="end")"), c.labels) << out;
    }
}

// A step too small for the tolerance that clears zero leaves a negative zero tick (wing loading
// of a 1e-319 kN aircraft): it reads "0".
TEST(DrawAxes, AZeroTickReadsZero) {
    for (const Axis& axis : {Axis{-3e-320, 2e-319, 278, 44}, Axis{-0.3, 2, 278, 44}}) {
        std::string out;
        draw_axes(out, std::nullopt, axis, "", "", "");
        const std::vector<std::string> labels = tick_labels(out, R"(text-anchor="end")");
        ASSERT_FALSE(labels.empty()) << out;
        EXPECT_EQ(labels.front(), "0") << out;
    }
}

TEST(DrawAxes, ACommonPowerOfTenIsWrittenOnceInTheAxisLabel) {
    std::string out;
    draw_axes(out, Axis{1.9e7, 2.5e7}, Axis{4e5, 1.6e6, 278, 44}, "Chamber pressure (Pa)", "Thrust (N)", "");
    EXPECT_EQ(tick_labels(out, R"(y="298")"),
              (std::vector<std::string>{"1.9", "2", "2.1", "2.2", "2.3", "2.4", "2.5"}));
    EXPECT_EQ(tick_labels(out, R"(text-anchor="end")"),
              (std::vector<std::string>{"0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6"}));
    EXPECT_EQ(axis_label_of(out, R"(x="300.0")"), "Chamber pressure (Pa) × 10⁷");
    EXPECT_EQ(axis_label_of(out, "transform"), "Thrust (N) × 10⁶");
}

TEST(DrawAxes, XTickLabelsKeepAGapAndStayInsideTheFigure) {
    // Seven ticks 58.3 apart cannot all carry labels 50.6 wide with a gap of 8: every other one does.
    std::string out;
    draw_axes(out, Axis{-0.0136, -0.0066}, std::nullopt, "", "", "");
    const std::vector<std::string> labels = tick_labels(out, R"(y="298")");
    EXPECT_EQ(labels, (std::vector<std::string>{"-0.013", "-0.011", "-0.009", "-0.007"})) << out;
    EXPECT_EQ(out.find(">-0.012<"), std::string::npos);
    EXPECT_NE(out.find(R"(<line class="ovp-g" x1="189.3")"), std::string::npos) << out;  // its grid line stays
    // The last label, at the frame's right edge, is moved in so that it ends inside the figure.
    std::string edge;
    draw_axes(edge, Axis{0.005, 0.035}, std::nullopt, "", "", "");
    const size_t last = edge.rfind(R"(<text class="ovp-t" x=")");
    const double centre = std::stod(edge.substr(last + 23));
    EXPECT_LE(centre + text_width("0.035", TICK_STYLE) / 2, 520.0) << edge;
    EXPECT_TRUE(edge.find(R"(<line class="ovp-g" x1="504.0")") != std::string::npos);  // the grid line stays
}

TEST(DrawAxes, LongTextsAreCutToTheFigureKeepingTheUnit) {
    std::string out;
    draw_axes(out, Axis{0, 1}, Axis{0, 1, 278, 44},
              "Geometric altitude above mean sea level, -1 km to 47 km, standard day (m)", "Density (kg/m^3)",
              "wing_loading = 625 Pa;  wing_loading_kg_m2 = 63.73");
    // Too long even at the smallest size: cut before the unit, which is kept.
    const std::string x_label = axis_label_of(out, R"(x="300.0")");
    EXPECT_TRUE(x_label.ends_with("... (m)")) << x_label;
    EXPECT_TRUE(out.find(R"(<text class="ovp-l" style="font-size:11.0px" x="300.0")") != std::string::npos) << out;
    EXPECT_LE(text_width(x_label, TextStyle{AXIS_LABEL_STYLE.face, 11}), 436.0);
    // A label a little too long for the full size is drawn smaller, whole.
    std::string smaller;
    draw_axes(smaller, std::nullopt, Axis{0, 1, 278, 44}, "", "Thrust-specific fuel consumption (kg/(N*s))", "");
    const std::string y_label = axis_label_of(smaller, "transform");
    EXPECT_EQ(y_label, "Thrust-specific fuel consumption (kg/(N*s))");
    const size_t size_at = smaller.find(R"(style="font-size:)");
    ASSERT_NE(size_at, std::string::npos) << smaller;
    const double size = std::stod(smaller.substr(size_at + 17));
    EXPECT_LT(size, 15.0);
    EXPECT_LE(text_width(y_label, TextStyle{AXIS_LABEL_STYLE.face, size}), 318.0 + 0.5);
    // The answer text keeps its first value whole rather than both cut.
    EXPECT_TRUE(out.ends_with(R"(<text class="ovp-mt" x="96" y="20">wing_loading = 625 Pa</text>)")) << out;
}

// Each entry takes its text's width in the legend face and 22 more for the swatch and gaps.
// Powers of ten below about 1e-308 come out as 0, which a logarithmic axis maps to no pixel.
TEST(DrawAxes, TicksWithoutAFinitePixelAreLeftOut) {
    for (const auto& [min, max] : {std::pair{1e-320, 1e-300}, std::pair{5e-324, 1.0}, std::pair{5e-324, 1e-310}}) {
        std::string out;
        draw_axes(out, Axis{min, max, 96, 504, true}, Axis{min, max, 278, 44, true}, "x", "y", "");
        EXPECT_EQ(out.find("inf"), std::string::npos) << out;
        EXPECT_EQ(out.find("nan"), std::string::npos) << out;
    }
}

TEST(DrawLegend, LastFourNamedEntries) {
    std::string out;
    draw_legend(out,
                {{"a", "ovp-b"}, {"b", "ovp-b2"}, {"c", "ovp-b3"}, {"", "ovp-b4"}, {"d", "ovp-b"}, {"e", "ovp-b2"}});
    EXPECT_EQ(out.find(">a<"), std::string::npos);
    EXPECT_EQ(
        out,
        R"(<rect class="ovp-b2" x="474.0" y="28" width="12" height="10"/><text class="ovp-lt" x="490.0" y="37">e</text>)"
        R"(<rect class="ovp-b" x="443.8" y="28" width="12" height="10"/><text class="ovp-lt" x="459.8" y="37">d</text>)"
        R"(<rect class="ovp-b3" x="414.6" y="28" width="12" height="10"/><text class="ovp-lt" x="430.6" y="37">c</text>)"
        R"(<rect class="ovp-b2" x="384.4" y="28" width="12" height="10"/><text class="ovp-lt" x="400.4" y="37">b</text>)");
}

}  // namespace
}  // namespace ov

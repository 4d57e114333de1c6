// Chart primitives: tick values, polyline paths with gaps and poles, axes and the legend.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "figures/chart_axes.h"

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
    draw_legend(out, {{"a", "ovp-b"}, {"b", "ovp-b2"}, {"c", "ovp-b3"}, {"", "ovp-b4"}, {"d", "ovp-b"}, {"e", "ovp-b2"}});
    EXPECT_EQ(out.find(">a<"), std::string::npos);
    EXPECT_EQ(out,
              R"(<rect class="ovp-b2" x="475.0" y="28" width="12" height="10"/><text class="ovp-lt" x="491.0" y="37">e</text>)"
              R"(<rect class="ovp-b" x="446.0" y="28" width="12" height="10"/><text class="ovp-lt" x="462.0" y="37">d</text>)"
              R"(<rect class="ovp-b3" x="417.0" y="28" width="12" height="10"/><text class="ovp-lt" x="433.0" y="37">c</text>)"
              R"(<rect class="ovp-b2" x="388.0" y="28" width="12" height="10"/><text class="ovp-lt" x="404.0" y="37">b</text>)");
}

}  // namespace
}  // namespace ov

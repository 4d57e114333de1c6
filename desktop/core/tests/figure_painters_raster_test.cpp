// The figure painters' documents, hostile texts included, are drawn by librsvg.
#include <gtest/gtest.h>

#include <cmath>

#include "core/compute/rasterize_svg.h"
#include "figures/charts/painters.h"
#include "figures/plane/plane_figure.h"
#include "figures/svg/svg_document.h"

namespace desktop {
namespace {

// Markup characters and controls that XML cannot hold, as a capability's texts might carry them.
const std::string HOSTILE = std::string("Lift <&\"> drag \x01\x1b") + "'";

size_t opaque_pixels(const Raster& raster) {
    size_t count = 0;
    for (size_t i = 3; i < raster.pixels.size(); i += 4) count += raster.pixels[i] != 0;
    return count;
}

std::string document(std::string body) {
    std::vector<ov::Figure> figures;
    ov::finish_figure(" Your inputs: " + HOSTILE + ".", "aero-test", figures,
                      ov::FigureDraft{HOSTILE, std::move(body), HOSTILE});
    return figures.front().svg;
}

TEST(FigurePaintersRaster, EveryPainterIsDrawn) {
    ov::LineChart line;
    line.curves = {{HOSTILE, {}}, {"drag", {}}};
    for (int i = 0; i <= 20; ++i) {
        const double x = i * 0.1;
        line.curves[0].points.push_back(std::pair{x, 1 / (x - 1.05)});
        line.curves[1].points.push_back(i == 7 ? ov::ChartPoint{} : ov::ChartPoint{std::pair{x, x * x}});
    }
    line.bands = {{0, HOSTILE}, {1, "subsonic"}, {2, "subsonic"}};
    line.x_label = HOSTILE;
    line.y_label = HOSTILE;
    line.marked = std::pair{1.0, 1.0};
    line.marked_text = HOSTILE;
    line.title = HOSTILE;
    line.x_max = 2;
    const std::string bars =
        ov::bar_chart({HOSTILE, "b", "c"}, {{HOSTILE, {3.0, -1.0, std::nullopt}}, {"s2", {1.0, 2.0, 4.0}}}, {}, HOSTILE,
                      HOSTILE, HOSTILE);
    const std::string cells =
        ov::heat_cells({{1, -2, NAN}, {0.5, 3, -1}}, {HOSTILE, "r2"}, {HOSTILE, "c2", "c3"}, HOSTILE);
    for (const std::string& body : {ov::line_chart(line), bars, cells}) {
        const auto raster = rasterize_svg(document(body), false, 1.0f);
        ASSERT_TRUE(raster) << body;
        EXPECT_GT(opaque_pixels(*raster), 5000u);
    }
}

ov::InputInfo declared(const std::string& symbol, const std::string& type) {
    ov::InputSpec spec;
    spec.symbol = symbol;
    spec.kind = "number";
    spec.type = type;
    return {std::nullopt, std::nullopt, spec, symbol, "", type, "", {}, {}};
}

// Points with their clip path, colours, squares, a star and the dashed line; then vectors.
TEST(FigurePaintersRaster, PlanePlotsAreDrawn) {
    ov::FigureContext points;
    points.answer_text = HOSTILE;
    points.inputs = {declared("X", "matrix"), declared("S", "matrix"), declared("w", "vector"), declared("b", "number"),
                     declared("q", "vector")};
    points.entered = {{"X", std::string("0 0; 2 0; 0 2; 1.5 1.5")},
                      {"S", std::string("0.5 0.5; 3 3")},
                      {"w", std::string("1, 1")},
                      {"b", std::string("-1")},
                      {"q", std::string("1, 0.2")}};
    points.rows = {{HOSTILE, "", "", *ov::parse_json(R"(["x", "y", "x", "z"])")}};
    ov::FigureContext vectors;
    vectors.answer_text = HOSTILE;
    vectors.rows = {{HOSTILE, "N", "", *ov::parse_json("[3, -4]")}, {"F2", "N", "", *ov::parse_json("[1, 2]")}};
    for (const ov::FigureContext& context : {points, vectors}) {
        const std::optional<ov::FigureDraft> draft = ov::plane_figure(context);
        ASSERT_TRUE(draft);
        const auto raster = rasterize_svg(document(draft->body), false, 1.0f);
        ASSERT_TRUE(raster) << draft->body;
        EXPECT_GT(opaque_pixels(*raster), 5000u);
    }
}

}  // namespace
}  // namespace desktop

// The figures of every kind that only other models reach, hostile texts included, are drawn by
// librsvg.
#include <gtest/gtest.h>

#include "core/compute/rasterize_svg.h"
#include "entry/engine_entries.h"
#include "figures_test/figure_kinds_pack.h"

namespace desktop {
namespace {

// The request with every text input followed by `tail`.
std::string with_text_tail(const std::string& request, const std::string& tail) {
    ov::JsonValue parsed = *ov::parse_json(request);
    for (auto& [key, inputs] : parsed.members()) {
        if (key != "inputs") continue;
        for (auto& [name, value] : inputs.members()) {
            if (value.is_string()) value = ov::JsonValue::string(value.as_string() + tail);
        }
    }
    return ov::write_json(parsed);
}

TEST(FigureKindsRaster, EveryFigureIsDrawn) {
    const ov::ModelPack pack = ov::test::figure_kinds_pack();
    std::vector<std::string> tails{""};
    for (const std::string& hostile : ov::test::hostile_texts()) tails.push_back(hostile);
    size_t drawn = 0;
    for (const ov::test::FigureKindRequest& kind : ov::test::figure_kind_requests()) {
        for (const std::string& tail : tails) {
            const std::string request = with_text_tail(kind.request, tail);
            ov::solve_json(pack, request);
            const auto answer = ov::parse_json(ov::figures_json(pack, request, [] { return uint64_t{0}; }));
            ASSERT_TRUE(answer && answer->is_array()) << request;
            for (const ov::JsonValue& figure : answer->items()) {
                EXPECT_TRUE(rasterize_svg(figure.find("svg")->as_string(), false, 1.0f))
                    << figure.find("title")->as_string() << " of " << request;
                ++drawn;
            }
        }
    }
    EXPECT_GT(drawn, 15u);
}

}  // namespace
}  // namespace desktop

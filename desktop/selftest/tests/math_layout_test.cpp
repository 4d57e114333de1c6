// Formula layout with the application's fonts in a hidden GUI context: the geometry that is a
// fixed fraction of the size (independent of the font), every node kind, and stable output.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "base/lib/json_value.h"
#include "desktop_test/json_text.h"
#include "math/math_layout.h"
#include "notation/math_notation.h"
#include "selftest/formula_check.h"
#include "selftest/hidden_gui_context.h"

namespace desktop {
namespace {

constexpr float TOLERANCE = 1e-3f;
constexpr ImU32 WHITE = IM_COL32(255, 255, 255, 255);

class MathLayoutTest : public testing::Test {
protected:
    static void SetUpTestSuite() { gui_ = std::make_unique<HiddenGuiContext>(); }
    static void TearDownTestSuite() { gui_.reset(); }

    static MathBox layout(const std::string& tree, float size, bool display = true, float base = 0.0f) {
        const MathContext context{gui_->fonts(), WHITE, WHITE};
        const ov::JsonValue node = json(tree);
        EXPECT_FALSE(check_node(node)) << tree;
        return layout_node(context, node, {size, base > 0.0f ? base : size, display});
    }

    static std::vector<const TextItem*> texts(const MathBox& box) {
        std::vector<const TextItem*> found;
        for (const DrawItem& item : box.items) {
            if (const auto* text = std::get_if<TextItem>(&item)) found.push_back(text);
        }
        return found;
    }

    static std::unique_ptr<HiddenGuiContext> gui_;
};

std::unique_ptr<HiddenGuiContext> MathLayoutTest::gui_;

// Extents come from the kinds of characters, never from the font.
TEST_F(MathLayoutTest, TextLeavesTakeTheirExtentsFromTheirCharacters) {
    struct Leaf {
        const char* tree;
        float ascent, descent;
        bool single;
    };
    const Leaf leaves[] = {
        {R"j(["n", "1"])j", 14.8f, 0.4f, false}, {R"j(["i", "x"])j", 10.8f, 0.4f, true},
        {R"j(["i", "y"])j", 10.8f, 4.4f, true},  {R"j(["i", "Δ"])j", 14.8f, 0.4f, true},
        {R"j(["i", "γ"])j", 10.8f, 4.4f, true},  {R"j(["i", "xy"])j", 10.8f, 4.4f, false},
        {R"j(["i", ""])j", 10.8f, 0.4f, false},  {R"j(["g", [["i", "x"]]])j", 10.8f, 0.4f, false},
    };
    for (const Leaf& leaf : leaves) {
        const MathBox box = layout(leaf.tree, 20.0f);
        EXPECT_NEAR(box.ascent, leaf.ascent, TOLERANCE) << leaf.tree;
        EXPECT_NEAR(box.descent, leaf.descent, TOLERANCE) << leaf.tree;
        EXPECT_EQ(box.single_glyph, leaf.single) << leaf.tree;
    }
}

// A text's first baseline lies on y = 0; a prose leaf is set at 0.94 of the size.
TEST_F(MathLayoutTest, TextSitsOnTheBaseline) {
    const MathBox x = layout(R"j(["i", "x"])j", 20.0f);
    const TextItem& item = *texts(x)[0];
    EXPECT_NEAR(item.position.y, -item.font->Ascent * 20.0f / item.font->FontSize, TOLERANCE);
    EXPECT_GT(x.width, 0.0f);
    EXPECT_NEAR(texts(layout(R"j(["t", "air"])j", 20.0f))[0]->size, 18.8f, TOLERANCE);
}

TEST_F(MathLayoutTest, RowsSpaceOperatorsWordsAndPunctuation) {
    const float s = 21.0f;
    const float minus = layout(R"j(["o", "−"])j", s).width;
    const float one = layout(R"j(["n", "1"])j", s).width;
    const float a = layout(R"j(["i", "a"])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["o", "−"], ["n", "1"]]])j", s).width, minus + one, TOLERANCE);
    EXPECT_NEAR(layout(R"j(["g", [["i", "a"], ["o", "−"], ["n", "1"]]])j", s).width, a + minus + one + 0.44f * s,
                TOLERANCE);
    const float equals = layout(R"j(["o", "="])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["o", "="]]])j", s).width, equals + 0.56f * s, TOLERANCE);
    // In a script row (below the base size, text style) the gaps are 0.6 as wide.
    EXPECT_NEAR(layout(R"j(["g", [["o", "="]]])j", 15.0f, false, s).width,
                layout(R"j(["o", "="])j", 15.0f).width + 0.6f * 0.56f * 15.0f, TOLERANCE);
    const float comma = layout(R"j(["p", ","])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["p", ","]]])j", s).width, comma + 0.17f * s, TOLERANCE);
    const float two = layout(R"j(["n", "2"])j", s).width;
    const float sin = layout(R"j(["r", "sin"])j", s).width;
    const float x = layout(R"j(["i", "x"])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["n", "2"], ["r", "sin"], ["i", "x"]]])j", s).width, two + sin + x + 0.4f * s,
                TOLERANCE);
    // A one-letter unit stands apart from its number as a word does: "2 K", "1000 m".
    const float k = layout(R"j(["r", "K"])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["n", "2"], ["r", "K"]]])j", s).width, two + k + 0.2f * s, TOLERANCE);
    EXPECT_NEAR(layout(R"j(["g", [["i", "x"], ["r", "K"]]])j", s).width, x + k, TOLERANCE);
    // A sentence's comma is followed by a sentence's space: "no gravity or lift, ρ = …".
    const float lift = layout(R"j(["t", "lift"])j", s).width;
    const float rho = layout(R"j(["i", "ρ"])j", s).width;
    EXPECT_NEAR(layout(R"j(["g", [["t", "lift"], ["p", ","], ["i", "ρ"]]])j", s).width, lift + comma + 0.33f * s + rho,
                TOLERANCE);
}

TEST_F(MathLayoutTest, SpaceIsItsEmsTimesTheSize) {
    const MathBox space = layout(R"j(["s", 1.0])j", 21.0f);
    EXPECT_NEAR(space.width, 21.0f, TOLERANCE);
    EXPECT_EQ(space.ascent + space.descent, 0.0f);
    EXPECT_TRUE(space.items.empty());
    EXPECT_EQ(layout(R"j(["s", 0])j", 21.0f).width, 0.0f);
}

// A display fraction at 21: parts at full size, gaps of 3.36, a bar 1.155 thick on the axis,
// overhanging the wider part by 0.06 of the size on each side.
TEST_F(MathLayoutTest, DisplayFractionStacksAroundItsBar) {
    const float s = 21.0f;
    const MathBox box = layout(R"j(["f", ["n", "1"], ["n", "2"]])j", s);
    const float half = 1.155f / 2.0f;
    EXPECT_NEAR(box.ascent, 6.3f + half + 3.36f + 0.42f + 15.54f, TOLERANCE);
    EXPECT_NEAR(box.descent, 3.36f + half - 6.3f + 15.54f + 0.42f, TOLERANCE);
    ASSERT_EQ(texts(box).size(), 2u);
    EXPECT_NEAR(texts(box)[0]->size, s, TOLERANCE);
    const auto* bar = std::get_if<RuleItem>(&box.items.back());
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->min.x, 1.26f, TOLERANCE);
    EXPECT_NEAR(bar->max.x, box.width - 1.26f, TOLERANCE);
    EXPECT_NEAR(bar->min.y, -6.3f - half, TOLERANCE);
    EXPECT_NEAR(bar->max.y, -6.3f + half, TOLERANCE);
    EXPECT_NEAR(box.width, layout(R"j(["n", "1"])j", s).width + 2.0f * 0.12f * s, TOLERANCE);

    // Text style at 15.5: parts at the script size, here its 12-point floor; the bar at its 1-point floor.
    const MathBox text_style = layout(R"j(["f", ["n", "1"], ["n", "2"]])j", 15.5f, false);
    EXPECT_NEAR(texts(text_style)[0]->size, SMALLEST_SCRIPT_SIZE, TOLERANCE);
    const auto* thin = std::get_if<RuleItem>(&text_style.items.back());
    ASSERT_NE(thin, nullptr);
    EXPECT_NEAR(thin->max.y - thin->min.y, 1.0f, TOLERANCE);
}

// Only an integer 0 leaves the bar out; 0.0 and "0" keep it.
TEST_F(MathLayoutTest, FractionBarFlag) {
    const auto has_bar = [](const MathBox& box) { return std::holds_alternative<RuleItem>(box.items.back()); };
    EXPECT_FALSE(has_bar(layout(R"j(["f", ["n", "1"], ["n", "2"], 0])j", 21.0f)));
    EXPECT_TRUE(has_bar(layout(R"j(["f", ["n", "1"], ["n", "2"], 0.0])j", 21.0f)));
    EXPECT_TRUE(has_bar(layout(R"j(["f", ["n", "1"], ["n", "2"], 1])j", 21.0f)));
    EXPECT_TRUE(has_bar(layout(R"j(["f", ["n", "1"], ["n", "2"], "0"])j", 21.0f)));
    EXPECT_NEAR(layout(R"j(["f", ["n", "1"], ["n", "2"], 0])j", 21.0f).ascent,
                layout(R"j(["f", ["n", "1"], ["n", "2"]])j", 21.0f).ascent, TOLERANCE);
}

TEST_F(MathLayoutTest, SuperscriptSizeRaiseAndOffset) {
    const float s = 21.0f;
    const float x_width = layout(R"j(["i", "x"])j", s).width;
    const MathBox box = layout(R"j(["^", ["i", "x"], ["n", "2"]])j", s);
    const TextItem& two = *texts(box)[1];
    EXPECT_NEAR(two.size, 14.91f, TOLERANCE);
    EXPECT_NEAR(two.position.x, x_width + 0.06f * s, TOLERANCE);
    EXPECT_NEAR(two.position.y, -8.82f - two.font->Ascent * two.size / two.font->FontSize, TOLERANCE);
    EXPECT_NEAR(box.width, x_width + 0.06f * s + layout(R"j(["n", "2"])j", 14.91f).width + 0.04f * s, TOLERANCE);
    // Not a single italic letter: 0.02 of the size.
    const float two_width = layout(R"j(["n", "2"])j", s).width;
    EXPECT_NEAR(texts(layout(R"j(["^", ["n", "2"], ["n", "2"]])j", s))[1]->position.x, two_width + 0.02f * s,
                TOLERANCE);
}

// Scripts shrink to half the base size, and never below the 13 points at which their digits
// stay readable, unless the whole formula is smaller.
TEST_F(MathLayoutTest, ScriptSizesShrinkToHalfTheBaseAndStayReadable) {
    const char* nested = R"j(["^", ["i", "x"], ["^", ["i", "x"], ["^", ["i", "x"], ["^", ["i", "x"], ["n", "2"]]]]])j";
    const struct {
        float base;
        std::vector<float> sizes;
    } cases[] = {
        {21.0f, {21.0f, 14.91f, 13.0f, 13.0f, 13.0f}},
        {32.0f, {32.0f, 22.72f, 16.1312f, 16.0f, 16.0f}},
        {12.5f, {12.5f, 12.5f, 12.5f, 12.5f, 12.5f}},
        {9.0f, {9.0f, 9.0f, 9.0f, 9.0f, 9.0f}},
    };
    for (const auto& c : cases) {
        const MathBox box = layout(nested, c.base);
        const std::vector<const TextItem*> items = texts(box);
        ASSERT_EQ(items.size(), c.sizes.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_NEAR(items[i]->size, c.sizes[i], TOLERANCE) << c.base << " " << i;
    }
    const MathBox root = layout(R"j(["q", ["i", "x"], ["n", "3"]])j", 21.0f);
    EXPECT_NEAR(texts(root)[0]->size, 13.0f, TOLERANCE);
}

TEST_F(MathLayoutTest, PrimeFollowsTheLetter) {
    const float s = 21.0f;
    const float f_width = layout(R"j(["i", "f"])j", s).width;
    const MathBox box = layout(R"j(["^", ["i", "f"], ["r", "′"]])j", s);
    const TextItem& prime = *texts(box)[1];
    EXPECT_NEAR(prime.size, 0.92f * s, TOLERANCE);
    EXPECT_NEAR(prime.position.x, f_width + 0.17f * s, TOLERANCE);
    EXPECT_NEAR(box.width, f_width + 0.17f * s + layout(R"j(["r", "′"])j", 0.92f * s).width, TOLERANCE);
    EXPECT_EQ(texts(layout(R"j(["^", ["i", "f"], ["g", [["r", "″"], ["n", "2"]]]])j", s)).size(), 3u);
}

// Around a display fraction the delimiters are drawn 0.45 of the size wide, 0.08 beyond the
// body, with a 1.575-point stroke at 21 and gaps of 0.1 of the size.
TEST_F(MathLayoutTest, TallDelimitersAreDrawnAroundADisplayFraction) {
    const float s = 21.0f;
    const MathBox fraction = layout(R"j(["f", ["n", "1"], ["n", "2"]])j", s);
    const MathBox box = layout(R"j(["d", "(", ")", ["g", [["f", ["n", "1"], ["n", "2"]]]]])j", s);
    EXPECT_NEAR(box.ascent, fraction.ascent + 0.08f * s, TOLERANCE);
    EXPECT_NEAR(box.descent, fraction.descent + 0.08f * s, TOLERANCE);
    EXPECT_NEAR(box.width, fraction.width + 2.0f * 0.45f * s + 2.0f * 0.1f * s, TOLERANCE);
    const auto* open = std::get_if<PolylineItem>(&box.items.front());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->points.size(), 17u);
    EXPECT_NEAR(open->width, 1.575f, TOLERANCE);
    EXPECT_NEAR(open->points.front().y, -box.ascent, TOLERANCE);
    EXPECT_NEAR(open->points.back().y, box.descent, TOLERANCE);
    // Around one line the font's own glyphs are used, with gaps of 0.04 of the size.
    const MathBox small = layout(R"j(["d", "(", ")", ["i", "x"]])j", s);
    EXPECT_EQ(texts(small).size(), 3u);
    EXPECT_NEAR(small.width,
                layout(R"j(["r", "("])j", s).width + layout(R"j(["r", ")"])j", s).width +
                    layout(R"j(["i", "x"])j", s).width + 0.08f * s,
                TOLERANCE);
    // A stroke never thinner than 1.3 points.
    const MathBox thin = layout(R"j(["d", "[", "]", ["f", ["n", "1"], ["n", "2"]]])j", 12.0f);
    EXPECT_NEAR(std::get<PolylineItem>(thin.items.front()).width, 1.3f, TOLERANCE);
}

TEST_F(MathLayoutTest, EmptyGroupFailsTheFormulaCheck) {
    const auto checked = check_formula(gui_->fonts(), json(R"j(["g", []])j"), 21.0f);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error(), "empty or not finite: 0 x 0+0");
    EXPECT_EQ(check_formula(gui_->fonts(), json(R"j(["q"])j"), 21.0f).error(), "unknown node q with 0 arguments");
    EXPECT_TRUE(check_formula(gui_->fonts(), json(R"j(["i", "x"])j"), 21.0f));
}

// Every kind of node but the space (tested above), in both styles, lays out to a finite box
// that is not empty.
TEST_F(MathLayoutTest, EveryNodeKindLaysOut) {
    const char* trees[] = {
        R"j(["g", [["i", "x"]]])j",
        R"j(["i", "x"])j",
        R"j(["k", "v"])j",
        R"j(["n", "1.4"])j",
        R"j(["o", "≤"])j",
        R"j(["p", ","])j",
        R"j(["r", "ln"])j",
        R"j(["t", "for air"])j",
        R"j(["q", ["g", [["i", "x"]]]])j",
        R"j(["q", ["i", "x"], ["g", [["n", "123"]]]])j",
        R"j(["f", ["i", "a"], ["i", "b"]])j",
        R"j(["^", ["i", "x"], ["n", "2"]])j",
        R"j(["_", ["i", "V"], ["r", "md"]])j",
        R"j(["^_", ["i", "x"], ["g", [["f", ["n", "1"], ["n", "2"]]]], ["n", "2"]])j",
        R"j(["a", "dot", ["i", "m"]])j",
        R"j(["a", "ddot", ["i", "x"]])j",
        R"j(["a", "hat", ["i", "x"]])j",
        R"j(["a", "bar", ["i", "c"]])j",
        R"j(["a", "vec", ["i", "r"]])j",
        R"j(["a", "ring", ["i", "A"]])j",
        R"j(["a", "tilde", ["i", "x"]])j",
        R"j(["d", "{", "}", ["f", ["n", "1"], ["n", "2"]]])j",
        R"j(["d", "⟨", "‖", ["f", ["n", "1"], ["n", "2"]]])j",
        R"j(["d", "⌈", "⌋", ["f", ["n", "1"], ["n", "2"]]])j",
        R"j(["d", "", "/", ["f", ["n", "1"], ["n", "2"]]])j",
        R"j(["L", "∑", ["g", [["i", "k"]]], ["n", "10"]])j",
        R"j(["L", "∫", ["n", "0"], ["i", "T"]])j",
        R"j(["L", "lim", ["i", "x"], null])j",
        R"j(["_", ["L", "∑", null, null], ["i", "k"]])j",
        R"j(["m", [[["i", "a"], ["i", "b"]], [["i", "c"]]], "(", ")"])j",
        R"j(["m", [[["i", "a"], ["i", "b"], ["i", "c"], ["i", "d"]]], "", "|", "rl"])j",
        R"j(["m", [[["i", "a"]], []], "[", "]", "l"])j",
    };
    for (const char* tree : trees) {
        for (const bool display : {true, false}) {
            const MathBox box = layout(tree, 15.5f, display);
            EXPECT_TRUE(std::isfinite(box.width) && box.width > 0.0f) << tree;
            EXPECT_TRUE(std::isfinite(box.ascent) && std::isfinite(box.descent)) << tree;
            EXPECT_GT(box.ascent + box.descent, 0.0f) << tree;
            EXPECT_FALSE(box.items.empty()) << tree;
        }
    }
}

std::string dump(const MathBox& box) {
    std::ostringstream out;
    out << "box " << box.width << ' ' << box.ascent << ' ' << box.descent << '\n';
    for (const DrawItem& item : box.items) {
        std::visit(
            [&](const auto& drawn) {
                using T = std::decay_t<decltype(drawn)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    out << "text " << drawn.text << ' ' << drawn.size << ' ' << drawn.position.x << ' '
                        << drawn.position.y;
                } else if constexpr (std::is_same_v<T, RuleItem>) {
                    out << "rule " << drawn.min.x << ' ' << drawn.min.y << ' ' << drawn.max.x << ' ' << drawn.max.y;
                } else if constexpr (std::is_same_v<T, PolylineItem>) {
                    out << "path " << drawn.width;
                    for (const ImVec2& point : drawn.points) out << ' ' << point.x << ',' << point.y;
                } else if constexpr (std::is_same_v<T, DotItem>) {
                    out << "dot " << drawn.centre.x << ' ' << drawn.centre.y << ' ' << drawn.radius;
                } else {
                    out << "ring " << drawn.centre.x << ' ' << drawn.centre.y << ' ' << drawn.radius << ' '
                        << drawn.width;
                }
            },
            item);
        out << '\n';
    }
    return out.str();
}

// The absolute ceiling's equation: the same items at the same places in a fresh context.
TEST_F(MathLayoutTest, DrawItemsAreStable) {
    const std::string tree =
        R"j(["g", [["_", ["i", "T"], ["n", "0"]], ["i", "σ"], ["o", "="], ["_", ["i", "D"], ["r", "min"]], ["o", "="],)j"
        R"j( ["n", "2"], ["i", "W"], ["q", ["g", [["i", "K"], ["_", ["i", "C"], ["g", [["i", "D"], ["n", "0"]]]]]]],)j"
        R"j( ["p", ","], ["s", 1.0], ["i", "K"], ["o", "="], ["f", ["n", "1"], ["g", [["i", "π"], ["i", "e"], ["r", "AR"]]]],)j"
        R"j( ["a", "dot", ["i", "m"]]]])j";
    const std::string first = dump(layout(tree, 21.0f));
    gui_.reset();
    gui_ = std::make_unique<HiddenGuiContext>();
    const std::string second = dump(layout(tree, 21.0f));
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("rule "), std::string::npos);
    EXPECT_NE(first.find("path "), std::string::npos);
    EXPECT_NE(first.find("dot "), std::string::npos);
}

}  // namespace
}  // namespace desktop

// How an equation too wide for the page is broken and packed into lines, how lines and
// conditions shrink, and which trees the page typesets at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/formula_widgets.h"
#include "base/lib/json_value.h"
#include "desktop_test/json_text.h"
#include "headless_window.h"
#include "math/formula_lines.h"
#include "math/math_box.h"
#include "math/math_layout.h"

namespace desktop {
namespace {

// Each piece written as JSON, with "| " in front of a piece that follows a full-em space.
std::vector<std::string> written(const std::vector<EquationPiece>& pieces) {
    std::vector<std::string> texts;
    for (const EquationPiece& piece : pieces)
        texts.push_back((piece.after_space ? "| " : "") + ov::write_json(piece.tree));
    return texts;
}

using Lines = std::vector<std::vector<std::size_t>>;

TEST(FormulaLinesTest, PiecesAreCutAtFullEmSpacesCommasAndFor) {
    struct Case {
        const char* tree;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        // Three equations: cut at each comma's full-em space, never at the thin space.
        {R"j(["g",[["i","a"],["p",","],["s",1.0],["i","b"],["s",0.17],["i","c"],["p",","],["s",1],["i","d"]]])j",
         {R"j(["g",[["i","a"],["p",","]]])j", R"j(| ["g",[["i","b"],["s",0.17],["i","c"],["p",","]]])j",
          R"j(| ["g",[["i","d"]]])j"}},
        // Of two adjacent full-em spaces the first cuts and is dropped, the second opens the next piece.
        {R"j(["g",[["i","x"],["s",1.0],["s",1.0],["i","y"]]])j",
         {R"j(["g",[["i","x"]]])j", R"j(| ["g",[["s",1.0],["i","y"]]])j"}},
        // A space at the start stays; a root that is not a row is one piece.
        {R"j(["g",[["s",2],["i","x"]]])j", {R"j(["g",[["s",2],["i","x"]]])j"}},
        {R"j(["f",["i","x"],["i","y"]])j", {R"j(["f",["i","x"],["i","y"]])j"}},
        // The pitot equation's shape: a comma with no space after it, and "for" clauses, cut too;
        // the comma stays at the end of its piece, "for" opens its piece.
        {R"j(["g",[["i","p"],["o","="],["i","a"],["t"," for "],["i","M"],["o",">"],["n","1"],["p",","],["i","q"],["t","for b"]]])j",
         {R"j(["g",[["i","p"],["o","="],["i","a"]]])j",
          R"j(["g",[["t"," for "],["i","M"],["o",">"],["n","1"],["p",","]]])j", R"j(["g",[["i","q"]]])j",
          R"j(["g",[["t","for b"]]])j"}},
        // Prose that does not begin with the word "for", a leading "for" and a closing comma cut nothing.
        {R"j(["g",[["t","for x"],["i","a"],["t"," forward"],["t"," if "],["i","b"],["p",","]]])j",
         {R"j(["g",[["t","for x"],["i","a"],["t"," forward"],["t"," if "],["i","b"],["p",","]]])j"}},
    };
    for (const Case& c : cases) EXPECT_EQ(written(equation_pieces(json(c.tree))), c.pieces) << c.tree;
}

TEST(FormulaLinesTest, PiecesPackGreedilyWithAFullEmWhereOneWasCut) {
    const std::vector<float> two{100.0f, 150.0f};
    const std::vector<float> em_gaps{21.0f, 21.0f};
    EXPECT_EQ(pack_pieces(two, em_gaps, 271.0f), (Lines{{0, 1}}));  // 21 + a + b = W fits exactly
    EXPECT_EQ(pack_pieces(two, em_gaps, 270.9f), (Lines{{0}, {1}}));
    // A piece cut at a comma or before "for" joins without the em.
    const std::vector<float> no_gaps{0.0f, 0.0f};
    EXPECT_EQ(pack_pieces(two, no_gaps, 250.0f), (Lines{{0, 1}}));
    // A piece wider than the limit takes a line of its own; its neighbours pack normally.
    const std::vector<float> wide{10.0f, 20.0f, 500.0f, 10.0f, 30.0f};
    const std::vector<float> wide_gaps{21.0f, 21.0f, 21.0f, 21.0f, 21.0f};
    EXPECT_EQ(pack_pieces(wide, wide_gaps, 100.0f), (Lines{{0, 1}, {2}, {3, 4}}));
    EXPECT_EQ(pack_pieces({}, {}, 100.0f), Lines{});
    const std::vector<EquationPiece> pieces{{json(R"j(["g",[["i","a"]]])j"), false},
                                            {json(R"j(["g",[["i","b"]]])j"), true},
                                            {json(R"j(["g",[["t","for c"]]])j"), false}};
    const std::vector<std::size_t> all{0, 1, 2};
    EXPECT_EQ(ov::write_json(line_row(pieces, all)),
              R"j(["g",[["g",[["i","a"]]],["s",1.0],["g",[["i","b"]]],["g",[["t","for c"]]]]])j");
    EXPECT_EQ(piece_gap(pieces[0]), 0.0f);
    EXPECT_EQ(piece_gap(pieces[1]), 21.0f);
}

TEST(FormulaLinesTest, LinesAndConditionsShrinkToTheirFloors) {
    EXPECT_EQ(width_limit(50.0f), 80.0f);  // below 80 points counts as 80
    EXPECT_EQ(width_limit(300.0f), 300.0f);
    EXPECT_EQ(equation_line_size(300.0f, 300.0f), 21.0f);
    EXPECT_FLOAT_EQ(equation_line_size(400.0f, 300.0f), 15.75f);
    EXPECT_FLOAT_EQ(equation_line_size(500.0f, 100.0f), 14.7f);  // never below 0.7 of 21
    EXPECT_EQ(condition_size(80.0f, 80.0f), 15.5f);
    EXPECT_FLOAT_EQ(condition_size(110.0f, 100.0f), 15.5f * 100.0f / 110.0f);
    EXPECT_EQ(condition_size(400.0f, 100.0f), 13.5f);  // shrunk by more than an eighth: the floor
}

// A 4 stands a little apart from the digit after it, so that "44" never reads as one glyph.
TEST(FormulaLinesTest, NumbersBreakAfterEachFourADigitFollows) {
    using Runs = std::vector<std::string_view>;
    EXPECT_EQ(number_runs("44"), (Runs{"4", "4"}));
    EXPECT_EQ(number_runs("1.4142"), (Runs{"1.4", "14", "2"}));
    EXPECT_EQ(number_runs("340.4"), (Runs{"34", "0.4"}));
    EXPECT_EQ(number_runs("4.5"), (Runs{"4.5"}));
    EXPECT_EQ(number_runs("1234"), (Runs{"1234"}));
    EXPECT_EQ(number_runs(""), (Runs{""}));
}

// An exponent or a fraction's digits in a condition shrunk to its floor stay 8 pixels tall.
TEST(FormulaLinesTest, ScriptDigitsOfTheSmallestConditionAreEightPixelsTall) {
    HeadlessWindow window(760.0f, 520.0f, false);
    const float script = script_size(MathStyle{CONDITION_SMALLEST_SIZE, CONDITION_SMALLEST_SIZE, false});
    EXPECT_LT(script, CONDITION_SMALLEST_SIZE) << "scripts stay smaller than the condition's text";
    const ImFont* font = window.app().fonts.family("math", script);
    for (ImWchar digit = '1'; digit <= '9'; ++digit) {
        const ImFontGlyph* glyph = font->FindGlyph(digit);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GE(glyph->Y1 - glyph->Y0, 8.0f) << static_cast<char>(digit);
    }
}

// A refused tree is never typeset: the equation falls back to its runs, the condition to its text.
TEST(FormulaLinesTest, OnlyAcceptedTreesAreTypeset) {
    CapData cap;
    cap.eq = {{"E = mc", 0}, {"2", 1}};
    EXPECT_EQ(equation_tree(cap), nullptr);
    cap.math = json(R"j(["g",[["i","x"],["q"]]])j");
    EXPECT_EQ(equation_tree(cap), nullptr);
    cap.math = json(R"j(["g",[["i","x"]]])j");
    EXPECT_EQ(equation_tree(cap), &*cap.math);

    cap.conditions = {"a", "b", "c", "d"};
    cap.cond_math = {json(R"j(["i","a"])j"), std::nullopt, json(R"j(["i"])j")};
    EXPECT_EQ(condition_tree(cap, 0), &*cap.cond_math[0]);
    EXPECT_EQ(condition_tree(cap, 1), nullptr);
    EXPECT_EQ(condition_tree(cap, 2), nullptr);
    EXPECT_EQ(condition_tree(cap, 3), nullptr);  // beyond the list
}

}  // namespace
}  // namespace desktop

// The label grid over two entered numbers, on the figure-kinds pack's "regime" capability.
#include <gtest/gtest.h>

#include "figure_kinds_fixture.h"
#include "figures/charts/input_grid.h"
#include "figures/sweeps/sweep_candidates.h"

namespace ov {
namespace {

using InputGridTest = testing::FigureKindsTest;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(InputGrid, SideFollowsTheBudget) {
    EXPECT_EQ(input_grid_side(30), 5u);
    EXPECT_EQ(input_grid_side(120), 8u);
    EXPECT_EQ(input_grid_side(400), 11u);
    EXPECT_EQ(input_grid_side(24), std::nullopt);
}

TEST_F(InputGridTest, CellsColouredByTheLabelWithTheUserRinged) {
    FigureContext c = context("regime", {{"x", int64_t{5}}, {"y", int64_t{9}}});
    FigureBudget b = budget(30);
    std::vector<SweepCandidate> candidates = sweep_candidates(c, b);
    ASSERT_EQ(candidates.size(), 2u);
    candidates[0].shade_output = "regime";
    const std::optional<FigureDraft> draft = input_grid_figure(b, c, candidates[0], candidates[1]);
    ASSERT_TRUE(draft);
    EXPECT_EQ(calls_, 25);
    EXPECT_EQ(draft->title, "The flow regime over speed and load");
    EXPECT_EQ(draft->description,
              "The flow regime for 25 5 x 5 combinations of speed and load around your inputs (the other inputs as "
              "entered); the "
              "ring marks your inputs, which give calm. Blank cells admit no answer.");
    // The first cell met (smallest x and y) is calm: the first class; rough takes the second.
    EXPECT_TRUE(draft->body.starts_with(R"(<rect class="ovp-b" )")) << draft->body.substr(0, 80);
    EXPECT_TRUE(contains(draft->body, R"(<rect class="ovp-b2" )"));
    EXPECT_TRUE(contains(draft->body, R"(>calm</text>)"));
    EXPECT_TRUE(contains(draft->body, R"(<circle class="ovp-k" cx=")"));

    c.rows.pop_back();  // the user's own answer without its label
    FigureBudget again = budget(30);
    const std::optional<FigureDraft> unlabelled = input_grid_figure(again, c, candidates[0], candidates[1]);
    ASSERT_TRUE(unlabelled);
    EXPECT_TRUE(contains(unlabelled->description, "which give . Blank cells"));

    FigureBudget short_budget = budget(24);
    EXPECT_FALSE(input_grid_figure(short_budget, c, candidates[0], candidates[1]));
    candidates[0].shade_output.reset();
    FigureBudget plenty = budget(400);
    EXPECT_FALSE(input_grid_figure(plenty, c, candidates[0], candidates[1]));
}

TEST_F(InputGridTest, OneLabelEverywhereGivesNoGrid) {
    const FigureContext c = context("regime", {{"x", int64_t{1}}, {"y", int64_t{1}}});
    FigureBudget b = budget(120);
    std::vector<SweepCandidate> candidates = sweep_candidates(c, b);
    candidates[0].shade_output = "regime";
    EXPECT_FALSE(input_grid_figure(b, c, candidates[0], candidates[1]));
    EXPECT_EQ(calls_, 49);  // 7 samples a side: the entered 1 is among them, so none is appended
}

}  // namespace
}  // namespace ov

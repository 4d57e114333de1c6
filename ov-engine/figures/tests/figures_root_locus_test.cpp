// Root loci: markers at the answer's complex values and traces over the best candidate.
#include <gtest/gtest.h>

#include "figure_kinds_fixture.h"
#include "figures/plane/root_locus.h"
#include "figures/sweeps/sweep_candidates.h"

namespace ov {
namespace {

using RootLocusTest = testing::FigureKindsTest;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Builds an answer row whose value is an object with "re" and "im", the shape that is read as a
// complex root. Unit and meaning stay empty.
OutputRow complex_row(std::string name, double re, double im) {
    return {std::move(name), "", "", JsonValue::object({{"re", JsonValue::number(re)}, {"im", JsonValue::number(im)}})};
}

TEST(RootLocus, MarkersAloneWithoutACandidate) {
    FigureContext context;
    context.rows = {complex_row("z", 1, 2)};
    FigureBudget budget;
    // The empty candidate list leaves nothing to vary, so only the markers are drawn and there are
    // no traces.
    const std::optional<FigureDraft> draft = root_locus_figure(budget, context, {});
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->title, "The roots in the complex plane");
    EXPECT_EQ(draft->description, "Your inputs give z = 1 + 2i.");
    EXPECT_TRUE(contains(draft->body, ">z = 1 + 2i</text>"));
    EXPECT_FALSE(contains(draft->body, "stroke-dasharray"));

    // Makes six complex rows, of which the description names the first four. Negating the integer
    // i gives a plain 0 for w0, not a negative zero.
    for (int i = 0; i < 5; ++i) context.rows.push_back(complex_row("w" + std::to_string(i), i, -i));
    // A plain number among the rows is passed over and does not appear in the description.
    context.rows.push_back({"radius", "", "", JsonValue::number(3.0)});
    const std::optional<FigureDraft> five = root_locus_figure(budget, context, {});
    EXPECT_EQ(five->description,
              "Your inputs give z = 1 + 2i, w0 = 0, w1 = 1 - 1i, w2 = 2 - 2i. Dashed: the unit circle.");
    EXPECT_TRUE(contains(five->body, R"(<circle class="ovp-c4" stroke-dasharray="5 4")"));

    context.rows = {{"z", "", "", JsonValue::object({{"re", JsonValue::string("x")}, {"im", JsonValue::number(1.0)}})}};
    EXPECT_EQ(root_locus_figure(budget, context, {})->description, "Your inputs give .");
    context.rows = {complex_row("z", 1e308, 0), complex_row("w", -1e308, 0)};
    EXPECT_FALSE(root_locus_figure(budget, context, {}));  // no pixel can show both
    // Without a single complex value there is nothing to mark, so no figure is made.
    context.rows = {{"z", "", "", JsonValue::number(1.0)}};
    EXPECT_FALSE(root_locus_figure(budget, context, {}));
}

TEST(RootLocus, SampleCountFollowsTheBudget) {
    // Each pair is the number of solves left and the samples expected. The count never falls below
    // 2 here, even with 1 left, since a trace needs two ends.
    const std::pair<uint64_t, size_t> cases[] = {{20, 9}, {100, 30}, {200, 31}, {1, 2}, {2, 2}, {3, 3}};
    for (const auto& [left, count] : cases) EXPECT_EQ(locus_sample_count(left), count) << left;
}

TEST_F(RootLocusTest, TracesTheRootsAsTheCandidateVaries) {
    const FigureContext c = context("roots", {{"c", int64_t{2}}});
    FigureBudget b = budget(20);
    const std::vector<SweepCandidate> candidates = sweep_candidates(c, b);
    ASSERT_FALSE(candidates.empty());
    const std::optional<FigureDraft> draft = root_locus_figure(b, c, candidates);
    ASSERT_TRUE(draft);
    // Nine is the sample count for a budget of 20, as in the table of the test above.
    EXPECT_EQ(calls_, 9);
    EXPECT_EQ(draft->title, "The roots in the complex plane as coupling varies");
    EXPECT_EQ(
        draft->description,
        "Your inputs give z = 1 + 2i. The lines trace each root as coupling runs from 0.5 to 3.5 (the other inputs as "
        "entered). Dashed: the unit circle.");
    EXPECT_TRUE(contains(draft->body, R"(<path class="ovp-c" d="M)"));
    EXPECT_TRUE(contains(draft->body, R"(<clipPath id="CLIPID">)"));

    // The one solve of this budget is used up first. The candidate is still there, but nothing is
    // left to trace it with, so the figure falls back to markers.
    FigureBudget spent = budget(1);
    budgeted_solve(spent, c.entered);
    const std::optional<FigureDraft> markers = root_locus_figure(spent, c, candidates);
    ASSERT_TRUE(markers);
    EXPECT_FALSE(contains(markers->body, "<path"));
}

}  // namespace
}  // namespace ov

// Sweep candidates, probing and the sweep study on the test pack, with a dispatcher whose
// answer is a function of the inputs it gets and a clock that never moves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/capability/solve.h"
#include "engine_test/engine_test_pack.h"
#include "figures/charts/sweep_figure.h"
#include "figures/context/figure_context.h"
#include "figures/sweeps/sweep_candidates.h"
#include "runtime/py/work_budget.h"

namespace ov {
namespace {

// "k" answers L and A from its inputs a (in metres) and n; the test chooses how, and sees every
// n (or a, without n) it is given.
class SweepStudyTest : public ::testing::Test {
protected:
    SweepStudyTest() : pack_(testing::load_test_pack()) {
        pack_.native = [this](std::string_view, const TypedInputs& inputs) -> NativeOutcome {
            const double b = number(inputs, "a");
            const double n = number(inputs, "n");
            seen_.push_back(inputs.contains("n") ? n : b);
            if (steps_for && steps_for(b) > 0) {
                for (uint64_t i = 0; i < steps_for(b); ++i) {
                    if (work_step()) return NativeInvalid{"work limit"};
                }
            }
            const std::optional<double> a = answer(b, n);
            if (!a) return NativeInvalid{"no answer here"};
            return NativeOk{{{"L", JsonValue::number(1.5)}, {"A", JsonValue::number(*a)}}, 0.0};
        };
    }

    static double number(const TypedInputs& inputs, const char* name) {
        const auto found = inputs.find(name);
        if (found == inputs.end()) return NAN;
        if (const auto* x = std::get_if<double>(&found->second)) return *x;
        if (const auto* n = std::get_if<int64_t>(&found->second)) return static_cast<double>(*n);
        return NAN;
    }

    FigureContext context(NamedInputs entered) {
        const SolveResult own = solve(pack_, "k", entered, std::nullopt);
        return figure_context(pack_, "k", own, output_rows(pack_, "k", own), std::move(entered));
    }
    FigureBudget budget(std::optional<uint64_t> cap = std::nullopt) {
        FigureBudget b = start_figure_budget(pack_, "k", std::nullopt, cap, std::nullopt, [] { return uint64_t{0}; });
        calibrate_from_cache(b, 2000);
        return b;
    }

    ModelPack pack_;
    std::function<std::optional<double>(double b, double n)> answer = [](double b, double) { return 2 * b; };
    std::function<uint64_t(double b)> steps_for;
    std::vector<double> seen_;
};

const NamedInputs ENTERED{{"a", std::string("12 m")}, {"b", int64_t{2}}, {"n", int64_t{3}}};

TEST_F(SweepStudyTest, CandidatesKeepTheUnitAsTyped) {
    FigureContext c = context({{"a", std::string("3 m")}, {"b", int64_t{12}}, {"p", std::string("1, 2")}, {"n", 3.5}});
    FigureBudget b = budget();
    const std::vector<SweepCandidate> candidates = sweep_candidates(c, b);
    ASSERT_EQ(candidates.size(), 4u);  // a, b, then both entries of p; n = 3.5 is no whole number
    EXPECT_EQ(candidates[0].unit_text, "m");
    EXPECT_EQ(candidates[1].unit_text, "");
    EXPECT_EQ(candidates[1].unit, "");
    EXPECT_EQ(candidates[3].label, "point, 2");  // by its number: the model says not what it is
    EXPECT_EQ(candidates[3].entries, (std::vector<double>{1, 2}));
    c.entered[1].second = std::string("12 kN");  // read as typed; the solve would judge the unit
    EXPECT_EQ(sweep_candidates(c, b)[1].unit, "kN");
}

TEST_F(SweepStudyTest, WholeCandidateProbesInsideItsRangeUntilTheAnswerMoves) {
    answer = [](double b, double n) -> std::optional<double> { return n == 7 ? 2 * b + 1 : 2 * b; };
    const FigureContext c = context(ENTERED);
    FigureBudget b = budget();
    std::vector<SweepCandidate> candidates = sweep_candidates(c, b);
    candidates.erase(candidates.begin(), candidates.begin() + 2);  // n alone
    seen_.clear();
    const std::vector<SweepCandidate> ranked = probe_candidates(b, c, candidates);
    // d = 1 and the range [0, 6] (n's maximum): 2 4, 2 4, 1 5, 0 6, then -1 and 7 lie outside.
    EXPECT_EQ(seen_, (std::vector<double>{2, 4, 2, 4, 1, 5, 0, 6}));
    EXPECT_TRUE(ranked.empty());  // the answer never moved inside the range
}

TEST_F(SweepStudyTest, WalkStaysInsideTheBounds) {
    const FigureContext c = context(ENTERED);
    FigureBudget b = budget();
    SweepCandidate walk;
    walk.input = "n";
    walk.label = "panels";
    walk.value = 3;
    walk.whole = walk.walk = true;
    walk.min = 1;
    walk.max = 6;
    walk.refs = {{"A", std::nullopt}};
    answer = [](double, double n) -> std::optional<double> { return n * n; };
    seen_.clear();
    const std::optional<FigureDraft> draft = sweep_figure(b, c, walk, 9);
    EXPECT_EQ(seen_, (std::vector<double>{2, 4, 1, 5, 6}));
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->title, "The plate area as panels varies");
}

TEST_F(SweepStudyTest, ZoomGapsAndTooLongPoints) {
    const FigureContext c = context(ENTERED);
    FigureBudget first = budget();
    SweepCandidate candidate = sweep_candidates(c, first)[0];
    candidate.refs = {{"A", std::nullopt}};
    // Answers only for 10 <= a <= 14: the samples 3 .. 21 find two and the entered one, so a
    // second pass samples between their neighbours; bisecting towards both edges then brings
    // the answered range within 0.02 of them.
    answer = [](double a, double) -> std::optional<double> {
        if (a < 10 || a > 14) return std::nullopt;
        return 2 * a;
    };
    const std::optional<FigureDraft> zoomed = sweep_figure(first, c, candidate, 9);
    ASSERT_TRUE(zoomed);
    EXPECT_TRUE(
        zoomed->description.starts_with("The plate area as span runs from 10.02 to 13.98 m, every other input as you "
                                        "entered it (25 solutions). Marked:"))
        << zoomed->description;

    // Of the samples 3, 5.25, ..., 21, none between 5 and 8 has an answer and those between 16
    // and 19 run out of fuel: gaps are points of the chart, too-long samples are not.
    answer = [](double a, double) -> std::optional<double> {
        if (a > 5 && a < 8) return std::nullopt;
        return 2 * a;
    };
    steps_for = [](double a) -> uint64_t { return a > 16 && a < 19 ? 1'000'000 : 0; };
    FigureBudget second = budget();
    const std::optional<FigureDraft> holes = sweep_figure(second, c, candidate, 9);
    ASSERT_TRUE(holes);
    EXPECT_EQ(
        holes->description,
        "The plate area as span runs from 3 to 21 m, every other input as you entered it (5 solutions). Values in "
        "this range where the inputs admit no answer (2 of 7) are left out. 2 values that would take too long to "
        "compute here are left out. Marked: your span = 12 m gives the plate area = 24 m^2.");
    EXPECT_NE(holes->body.find(R"(<path class="ovp-c" d="M)"), std::string::npos);
}

// A value that jumps to another branch, however finely the jump is looked at, is no curve to
// draw; a steep but continuous one is.
TEST_F(SweepStudyTest, AJumpIsNoCurve) {
    const FigureContext c = context(ENTERED);
    FigureBudget b = budget();
    SweepCandidate candidate = sweep_candidates(c, b)[0];
    candidate.refs = {{"A", std::nullopt}};
    answer = [](double a, double) -> std::optional<double> { return a < 13.3 ? 2 * a : 2 * a + 500; };
    EXPECT_FALSE(sweep_figure(b, c, candidate, 9));
    answer = [](double a, double) -> std::optional<double> { return 2 * a + 500 / (1 + std::exp(-8 * (a - 13.3))); };
    EXPECT_TRUE(sweep_figure(b, c, candidate, 9));
}

// Towards the end of the inputs' domain, the answer rising past ten times the user's is cut.
TEST_F(SweepStudyTest, APoleAtTheDomainsEndIsCut) {
    answer = [](double a, double) -> std::optional<double> {
        if (a <= 4) return std::nullopt;
        return 100 / (a - 4);
    };
    const FigureContext c = context(ENTERED);  // a = 12 answers 12.5
    FigureBudget b = budget();
    SweepCandidate candidate = sweep_candidates(c, b)[0];
    candidate.refs = {{"A", std::nullopt}};
    const std::optional<FigureDraft> drawn = sweep_figure(b, c, candidate, 9);
    ASSERT_TRUE(drawn);
    // 125 is passed below a = 4.8: the sweep starts at the first sample above it, not at the
    // pole the bisection towards the domain's end came close to.
    EXPECT_TRUE(drawn->description.starts_with("The plate area as span runs from 5.25 to 21 m")) << drawn->description;
}

TEST_F(SweepStudyTest, FlatAnswerGivesNoFigure) {
    answer = [](double, double) -> std::optional<double> { return 5; };
    const FigureContext c = context(ENTERED);
    FigureBudget b = budget();
    SweepCandidate candidate = sweep_candidates(c, b)[0];
    candidate.refs = {{"A", std::nullopt}};
    EXPECT_FALSE(sweep_figure(b, c, candidate, 9));
    candidate.refs.clear();
    EXPECT_FALSE(sweep_figure(b, c, candidate, 9));
}

}  // namespace
}  // namespace ov

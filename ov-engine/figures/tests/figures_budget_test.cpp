// The evaluation budget with an injected clock: calibration, allowance, cap, fuel and the time gate.
#include <gtest/gtest.h>

#include "base/lib/fatal.h"
#include "engine_test/engine_test_pack.h"
#include "figures/context/figure_budget.h"
#include "runtime/py/work_budget.h"

namespace ov {
namespace {

using testing::TestDispatcher;

const NamedInputs K_INPUTS{{"a", std::string("3 m")}, {"b", int64_t{2}}};

// Wraps the test dispatcher so that each solve burns a chosen number of work steps first, which
// makes its cost exact. The lambda reads solve_steps_ and fatal_ through this at call time, so a
// test can change them between solves.
class FigureBudgetTest : public ::testing::Test {
protected:
    FigureBudgetTest() : pack_(testing::load_test_pack()) {
        pack_.native = [this](std::string_view key, const TypedInputs& inputs) {
            // work_step() returning true means the step limit is exceeded; the solve then ends as
            // invalid without reaching the dispatcher.
            for (uint64_t i = 0; i < solve_steps_; ++i) {
                if (work_step()) return NativeOutcome{NativeInvalid{"work limit"}};
            }
            if (fatal_) fatal_stop("broken");
            return dispatcher_.slot()(key, inputs);
        };
    }

    // The budget's clock reads now_, in microseconds, so time passes only when a test changes it.
    FigureBudget budget(std::optional<uint64_t> cap = std::nullopt, std::optional<double> ms = std::nullopt) {
        return start_figure_budget(pack_, "k", std::nullopt, cap, ms, [this] { return now_; });
    }

    ModelPack pack_;
    TestDispatcher dispatcher_;
    uint64_t solve_steps_ = 500;
    bool fatal_ = false;
    // Starts above zero so that a test can also move the clock to before the budget's start.
    uint64_t now_ = 1'000'000;
};

TEST_F(FigureBudgetTest, CalibrationSolveSetsTheCostAndTheFuelOfTheNext) {
    FigureBudget b = budget();
    ASSERT_TRUE(budgeted_solve(b, K_INPUTS));
    EXPECT_TRUE(b.calibrated);
    EXPECT_EQ(b.cost, 2000u);  // 500 steps, raised to the minimum cost
    EXPECT_EQ(b.used_steps, 2000u);
    EXPECT_EQ(step_allowance(b), 1'200'000u);
    EXPECT_EQ(b.limited_solves, 0u);

    // The next evaluation gets min(max(3000, 150000), 1198000) steps: a solve of 149,999 fits.
    solve_steps_ = 149'999;
    EXPECT_TRUE(budgeted_solve(b, K_INPUTS));
    EXPECT_FALSE(b.out_of_fuel);
    solve_steps_ = 150'001;
    EXPECT_FALSE(budgeted_solve(b, K_INPUTS));
    EXPECT_TRUE(b.out_of_fuel);
    EXPECT_EQ(b.used_steps, 2000u + 149'999u + 150'001u);  // the steps of a run-out solve still count
    // The step limit is global state: after a solve runs out it must be back at its maximum with
    // the flag cleared, or later solves would inherit it.
    EXPECT_EQ(WORK_LIMIT, std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(WORK_EXCEEDED);
    // out_of_fuel describes the latest evaluation only, so a small solve that fits clears it.
    solve_steps_ = 10;
    EXPECT_TRUE(budgeted_solve(b, K_INPUTS));
    EXPECT_FALSE(b.out_of_fuel);
}

// A cached answer supplies the cost without a solve, so no steps are used and the single
// evaluation allowed is still available afterwards.
TEST_F(FigureBudgetTest, CachedAnswerCalibratesWithoutSpending) {
    FigureBudget b = budget(0);
    calibrate_from_cache(b, 25'000);
    EXPECT_EQ(b.cost, 25'000u);
    EXPECT_EQ(b.used_steps, 0u);
    EXPECT_EQ(evaluation_cap(b), 1u);  // budget 0 allows one evaluation
    EXPECT_TRUE(can_start(b));
    EXPECT_TRUE(budgeted_solve(b, K_INPUTS));
    EXPECT_FALSE(can_start(b));
    EXPECT_FALSE(budgeted_solve(b, K_INPUTS));
}

// In the first two rows the allowance is 400 times the cached steps, 25,000 × 400 and 10,000 ×
// 400, even where the evaluation cap stays at 10.
TEST_F(FigureBudgetTest, TimedRequestsBoxTheAllowance) {
    const struct {
        std::optional<uint64_t> cap;
        double ms;
        uint64_t cached_steps;
        uint64_t expected_cap;
        uint64_t expected_allowance;
    } cases[] = {
        {10, 1, 25'000, 400, 10'000'000},  // a costly solve lifts the cap to 400
        {10, 1, 10'000, 10, 4'000'000},
        {1000, 900, 4000, 400, 2000},  // 0.5 solves' worth: the calibration already spent it
    };
    for (const auto& c : cases) {
        FigureBudget b = budget(c.cap, c.ms);
        calibrate_from_cache(b, c.cached_steps);
        EXPECT_EQ(evaluation_cap(b), c.expected_cap) << c.ms;
        EXPECT_EQ(step_allowance(b), c.expected_allowance) << c.ms;
    }
    // Calibrating with a real solve spends steps, unlike the cached rows above, so at 900 ms
    // nothing is left for a second evaluation.
    FigureBudget slow = budget(std::nullopt, 900);
    ASSERT_TRUE(budgeted_solve(slow, K_INPUTS));
    EXPECT_FALSE(can_start(slow));
    EXPECT_EQ(evaluations_left(slow), 0u);
}

TEST_F(FigureBudgetTest, NoEvaluationStartsAfterTheTimeLimit) {
    FigureBudget b = budget();
    calibrate_from_cache(b, 2000);
    EXPECT_EQ(evaluations_left(b), 400u);
    // The clock moves before the solve, yet the time per evaluation is total elapsed time over
    // evaluations started: 50 ms / 1.
    now_ += 50'000;
    ASSERT_TRUE(budgeted_solve(b, K_INPUTS));
    // 50 ms for one evaluation, 200 ms left: four more.
    EXPECT_EQ(evaluations_left(b), 4u);
    // Elapsed time is now 249.999 ms, just inside the 250 ms limit; the next microsecond reaches
    // it and closes the gate.
    now_ += 199'999;
    EXPECT_TRUE(can_start(b));
    now_ += 1;
    EXPECT_EQ(evaluations_left(b), 0u);
    EXPECT_FALSE(budgeted_solve(b, K_INPUTS));
    // The refused solve did not count as started.
    EXPECT_EQ(b.started, 1u);
    now_ = 0;  // a clock reading before the start counts as no time at all
    EXPECT_EQ(elapsed_microseconds(b), 0u);
}

// An invalid answer yields no result, but the evaluation still counts as started and still
// calibrates the budget.
TEST_F(FigureBudgetTest, OnlyExactlySolvedCounts) {
    FigureBudget b = budget();
    dispatcher_.answer = NativeInvalid{"no"};
    EXPECT_FALSE(budgeted_solve(b, K_INPUTS));
    EXPECT_TRUE(b.calibrated);
    EXPECT_EQ(b.started, 1u);
}

// Calibrating first puts the solve under a step limit. The fatal stop leaves it by exception, so
// the global limit has to be restored on that path too.
TEST_F(FigureBudgetTest, FatalStopInsideALimitedSolveLiftsTheLimit) {
    FigureBudget b = budget();
    calibrate_from_cache(b, 2000);
    fatal_ = true;
    EXPECT_THROW(budgeted_solve(b, K_INPUTS), FatalStop);
    EXPECT_EQ(WORK_LIMIT, std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(WORK_EXCEEDED);
}

}  // namespace
}  // namespace ov

// The per-thread work budget: which operations count, the limit, and threads apart.
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "runtime/py/work_budget.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

bool is_work_limit(const PyResult& r) {
    return !r && r.error().kind == PyErrKind::Unsupported && r.error().message == "work limit";
}

TEST(WorkBudget, TheLimitStopsCountedOperationsOnly) {
    begin_work_allowance(2);
    EXPECT_TRUE(binary_add(i(1), i(2)));
    EXPECT_TRUE(binary_add(i(1), i(2)));
    EXPECT_TRUE(is_work_limit(binary_add(i(1), i(2))));
    EXPECT_TRUE(WORK_EXCEEDED);
    EXPECT_TRUE(is_work_limit(binary_div(i(1), i(2))));
    EXPECT_EQ(less_than(i(1), i(2)).error().message, "work limit");
    EXPECT_EQ(less_equal(i(1), i(2)).error().message, "work limit");
    EXPECT_TRUE(unary_neg(i(1)));
    EXPECT_TRUE(binary_pow(i(2), i(3)));
    EXPECT_TRUE(binary_mod(i(7), i(3)));
    EXPECT_TRUE(values_equal(i(1), i(1)));
    EXPECT_TRUE(end_work_allowance());
    EXPECT_FALSE(WORK_EXCEEDED);
    EXPECT_TRUE(binary_add(i(1), i(2)));
}

TEST(WorkBudget, AHugeAllowanceSaturatesToUnlimited) {
    EXPECT_TRUE(binary_add(i(1), i(1)));  // at least one step counted, so the sum wraps
    begin_work_allowance(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(WORK_LIMIT, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(binary_mul(i(2), i(3)));
    EXPECT_FALSE(end_work_allowance());
}

TEST(WorkBudget, EachThreadHasItsOwnBudget) {
    begin_work_allowance(0);
    bool other_ran = false;
    std::uint64_t other_steps = 0;
    std::thread other([&] {
        other_ran = binary_add(i(1), i(1)).has_value() && binary_sub(i(1), i(1)).has_value();
        other_steps = WORK_STEPS;
    });
    other.join();
    EXPECT_TRUE(other_ran);
    EXPECT_EQ(other_steps, 2u);
    EXPECT_TRUE(is_work_limit(binary_add(i(1), i(1))));
    EXPECT_TRUE(end_work_allowance());
}

TEST(WorkBudget, MeasuringAComputation) {
    const std::uint64_t before = WORK_STEPS;
    PyValue total = i(0);
    for (int k = 0; k < 10; ++k) total = *binary_add(total, i(k));
    EXPECT_EQ(total.as_int(), 45);
    EXPECT_EQ(WORK_STEPS - before, 10u);
}

}  // namespace
}  // namespace ov

// The procedure support layer: checks with their messages, rounding to 12 significant
// digits, bisection, shifted function values and the module constants.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <thread>
#include <vector>

#include "model/support/checks.h"
#include "model/support/find_root.h"
#include "model/support/module_constants.h"
#include "model/support/push_value.h"
#include "model/support/rounding.h"
#include "model/support/shifted_callable.h"
#include "runtime/py/function.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using namespace ov::test;

// A one-argument function value from a plain function of doubles, counting its calls.
PyValue function_of(double (*fn)(double), int* calls = nullptr) {
    return ov::new_function_value([fn, calls](std::span<const PyValue> args) -> PyResult {
        if (calls != nullptr) ++*calls;
        return f(fn(args[0].as_float()));
    });
}

void expect_value_error(const PyResult& r, const std::string& message) {
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, PyErrKind::Value);
    EXPECT_EQ(r.error().message, message);
}

TEST(Require, FailsForFalsyConditionsWithTheMessageItself) {
    for (const PyValue& falsy :
         {PyValue::from_bool(false), PyValue(), i(0), f(0.0), s(""), list({}), tuple({}), ov::new_dict_value({})}) {
        expect_value_error(require(falsy, s("the mass must be small")), "the mass must be small");
    }
    for (const PyValue& truthy : {PyValue::from_bool(true), i(-1), f(NaN), s(" "), list({PyValue()})}) {
        const PyResult r = require(truthy, s("never"));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->is(ov::PyTag::None));
    }
}

TEST(RequirePositive, RejectsEveryValueThatIsNotAFinitePositiveNumber) {
    const std::string message = "the weight and the wing area must be a positive number";
    for (const PyValue& bad :
         {i(0), f(-0.0), f(-2.0), f(NaN), f(INF), f(-INF), PyValue(), s("3"), PyValue::from_bool(false)}) {
        expect_value_error(require_positive(s("the weight and the wing area"), tuple({f(1.0), bad})), message);
    }
    EXPECT_TRUE(require_positive(s("x"), tuple({PyValue::from_bool(true), i(3), f(1e-300)})));
    EXPECT_TRUE(require_positive(s("x"), tuple({})));
    EXPECT_TRUE(require_positive(s("x"), list({f(2.0)})));
    // The first failure ends the walk: None after it is never looked at.
    expect_value_error(require_positive(s("v"), tuple({f(2.0), f(-1.0), PyValue()})), "v must be a positive number");
    const PyResult not_iterable = require_positive(s("v"), f(2.0));
    ASSERT_FALSE(not_iterable);
    EXPECT_EQ(not_iterable.error().kind, PyErrKind::Type);
}

TEST(InRange, BoundsInclusiveAndNaNOutside) {
    EXPECT_TRUE(*in_range(f(0.9), f(0.0), f(0.9)));
    EXPECT_TRUE(*in_range(i(0), f(0.0), f(0.9)));
    EXPECT_FALSE(*in_range(f(0.9000000000000001), f(0.0), f(0.9)));
    EXPECT_FALSE(*in_range(f(NaN), f(0.0), f(0.9)));
    EXPECT_FALSE(*in_range(s("0.5"), f(0.0), f(0.9)));
}

TEST(RoundValue, TwelveSignificantDigitsAndTheKindsItKeeps) {
    const struct {
        PyValue in;
        std::string repr;
    } cases[] = {
        {f(0.30000000000000004), "0.3"},
        {f(2.0 / 3.0), "0.666666666667"},
        {f(1.0 / 3.0 * 1e20), "3.33333333333e+19"},
        {f(9.80665), "9.80665"},
        {f(-0.0), "0.0"},
        {i(0), "0"},
        {PyValue::from_bool(true), "True"},
        {f(NaN), "nan"},
        {f(INF), "inf"},
        {s("weak"), "'weak'"},
        {tuple({f(2.0 / 3.0), f(-0.0)}), "[0.666666666667, 0.0]"},
        {list({list({f(0.1 + 0.2)}), i(7)}), "[[0.3], 7]"},
    };
    for (const auto& c : cases) {
        const PyResult r = round_value(c.in);
        ASSERT_TRUE(r) << c.repr;
        EXPECT_EQ(ov::repr_value(*r), c.repr);
    }
    const PyResult none = round_value(PyValue());
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, PyErrKind::Type);
    EXPECT_EQ(none.error().message, "a number is required");
}

TEST(RoundResults, KeepsTheOrderLeavesTheArgumentAndFailsWhole) {
    const PyValue result = ov::new_dict_value({{s("b"), f(2.0 / 3.0)}, {s("a"), f(-0.0)}});
    const PyResult rounded = round_results(result);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(ov::repr_value(*rounded), "{'b': 0.666666666667, 'a': 0.0}");
    EXPECT_EQ(ov::repr_value(result), "{'b': 0.6666666666666666, 'a': -0.0}");
    const PyResult failed = round_results(ov::new_dict_value({{s("a"), f(1.0)}, {s("b"), PyValue()}}));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "a number is required");
}

double cubic(double x) { return x * x * x - 2.0; }
double linear(double x) { return x - 1.0; }
double parabola(double x) { return x * x - 1.0; }
double zero_at_zero(double x) { return x; }

TEST(FindRoot, BisectsToTheRootWithinItsPasses) {
    int calls = 0;
    const PyResult root = find_root(function_of(cubic, &calls), f(0.0), f(2.0), i(200));
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->as_float(), std::cbrt(2.0), 1e-15);
    EXPECT_LE(calls, 202);
    // Ends unordered.
    const PyResult reversed = find_root(function_of(cubic), f(2.0), f(0.0), i(200));
    ASSERT_TRUE(reversed);
    EXPECT_NEAR(reversed->as_float(), std::cbrt(2.0), 1e-15);
}

TEST(FindRoot, EdgeCases) {
    // An exact zero at lo wins even when hi is a zero too.
    EXPECT_EQ(find_root(function_of(linear), f(1.0), f(1.0), i(200))->as_float(), 1.0);
    EXPECT_EQ(find_root(function_of(parabola), f(-1.0), f(1.0), i(200))->as_float(), -1.0);
    EXPECT_EQ(find_root(function_of(zero_at_zero), f(-0.0), f(3.0), i(200))->as_float(), -0.0);
    // Equal ends off the root, and two roots inside a same-sign bracket.
    expect_value_error(find_root(function_of(linear), f(3.0), f(3.0), i(200)), "no root in the interval");
    expect_value_error(find_root(function_of(parabola), f(-2.0), f(2.0), i(200)), "no root in the interval");
    // No passes: the midpoint after the sign test.
    EXPECT_EQ(find_root(function_of(linear), f(0.0), f(3.0), i(0))->as_float(), 1.5);
    // Adjacent ends: the first midpoint is an end, so f is called at the ends only.
    int calls = 0;
    const PyValue step = ov::new_function_value([&calls](std::span<const PyValue> args) -> PyResult {
        ++calls;
        return f(args[0].as_float() <= 1.0 ? -1.0 : 1.0);
    });
    const double hi = std::nextafter(1.0, 2.0);
    const PyResult adjacent = find_root(step, f(1.0), f(hi), i(200));
    ASSERT_TRUE(adjacent);
    EXPECT_EQ(adjacent->as_float(), 0.5 * (1.0 + hi));
    EXPECT_EQ(calls, 2);
}

TEST(FindRoot, ErrorsArePassedOn) {
    const PyResult not_callable = find_root(f(1.0), f(0.0), f(1.0), i(200));
    ASSERT_FALSE(not_callable);
    EXPECT_EQ(not_callable.error().kind, PyErrKind::Type);
    EXPECT_EQ(not_callable.error().message, "object is not callable");
    // f(lo) is 0 but f(hi) fails: the error, since both are evaluated first.
    const PyValue fails_above_one = ov::new_function_value([](std::span<const PyValue> args) -> PyResult {
        if (args[0].as_float() > 1.0) return ov::fail(PyErrKind::ZeroDivision);
        return f(args[0].as_float());
    });
    const PyResult failed = find_root(fails_above_one, f(0.0), f(2.0), i(200));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, PyErrKind::ZeroDivision);
    const PyResult bad_count = find_root(function_of(linear), f(0.0), f(3.0), f(200.0));
    ASSERT_FALSE(bad_count);
    EXPECT_EQ(bad_count.error().message, "an integer is required");
}

TEST(ShiftedCallable, SubtractsTheTargetAndFailsOnlyWhenCalled) {
    const PyValue shifted = shifted_callable(function_of(cubic), f(6.0));
    const PyValue x[] = {f(2.0)};
    EXPECT_EQ(shifted.box_as<ov::FunctionBox>().callable(x)->as_float(), 0.0);
    const PyResult root = find_root(shifted, f(0.0), f(3.0), i(200));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->as_float(), 2.0);

    const PyValue broken = shifted_callable(f(1.0), f(6.0));
    const PyResult called = broken.box_as<ov::FunctionBox>().callable(x);
    ASSERT_FALSE(called);
    EXPECT_EQ(called.error().message, "object is not callable");
    // Without an argument the inner function receives None.
    const PyValue none_test = ov::new_function_value(
        [](std::span<const PyValue> args) -> PyResult { return f(args[0].is(ov::PyTag::None) ? 1.0 : 0.0); });
    EXPECT_EQ(shifted_callable_shim(none_test, f(6.0), {})->as_float(), -5.0);
}

TEST(PushValue, CollectsItemsForANewList) {
    std::vector<PyValue> items;
    ASSERT_TRUE(push_value(items, f(1.0)));
    ASSERT_TRUE(push_value(items, s("a")));
    EXPECT_EQ(ov::repr_value(ov::new_list_value(std::move(items))), "[1.0, 'a']");
}

TEST(ModuleConstants, ValuesAndOneCellPerThread) {
    EXPECT_EQ(G0().as_float(), 9.80665);
    EXPECT_EQ(R_AIR().as_float(), 287.05307204706463);
    EXPECT_EQ(FT().as_float(), 0.3048);
    EXPECT_EQ(KT().as_float(), 1852.0 / 3600.0);
    EXPECT_EQ(LBF().as_float(), 0.45359237 * 9.80665);
    EXPECT_EQ(DEG().as_float(), 3.141592653589793 / 180.0);
    EXPECT_EQ(GAMMA_AIR().as_float(), 1.4);
    EXPECT_EQ(default_g().as_float(), 9.80665);
    EXPECT_EQ(default_r().as_float(), 287.05307204706463);
    double on_other_thread = 0.0;
    std::thread([&] { on_other_thread = G0().as_float(); }).join();
    EXPECT_EQ(on_other_thread, 9.80665);
}

}  // namespace
}  // namespace aero

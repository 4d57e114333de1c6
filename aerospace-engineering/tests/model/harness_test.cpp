// The self-check harness: outcomes of the first run, the residual of the second, the
// comparison of output values and the OV_DEBUG lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "model/harness/debug_lines.h"
#include "model/harness/result_difference.h"
#include "model/harness/run_checked.h"
#include "runtime/py/work_budget.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using namespace ov::test;

// What the scripted compute function answers on its next calls.
std::deque<PyResult> script;

PyResult scripted(std::vector<PyValue>&) {
    PyResult next = std::move(script.front());
    script.pop_front();
    return next;
}

// Echoes its two arguments, so that the second run shows what it was given.
PyResult echo(std::vector<PyValue>& args) { return dict({{s("x"), args[0]}, {s("g"), args[1]}}); }

PyResult default_ten() { return f(10.0); }

const Capability SCRIPTED{"aero_scripted", {}, scripted, 0};
const Capability ECHO{"aero_echo", {{"x"}, {"g", default_ten}}, echo, 2};

class Harness : public ::testing::Test {
protected:
    void SetUp() override {
        script.clear();
        unsetenv("OV_DEBUG");
    }
    void TearDown() override { unsetenv("OV_DEBUG"); }

    // Runs the scripted capability: the first result given, the second from the script.
    ov::NativeOutcome run(PyResult first, PyResult second = ov::PyValue()) {
        script.clear();
        script.push_back(std::move(second));
        return run_procedure_checked(SCRIPTED, std::move(first), {});
    }
    double residual(PyResult first, PyResult second) {
        const ov::NativeOutcome outcome = run(std::move(first), std::move(second));
        const auto* ok = std::get_if<ov::NativeOk>(&outcome);
        if (ok == nullptr) ADD_FAILURE() << "not Ok";
        return ok != nullptr ? ok->residual : -1.0;
    }
    // The debug lines written while running.
    std::string lines(PyResult first, PyResult second = ov::PyValue()) {
        setenv("OV_DEBUG", "", 1);
        ::testing::internal::CaptureStderr();
        run(std::move(first), std::move(second));
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(Harness, FirstRunOutcomes) {
    const ov::NativeOutcome invalid = run(ov::fail(PyErrKind::Value, "the mass must be positive"));
    ASSERT_TRUE(std::holds_alternative<ov::NativeInvalid>(invalid));
    EXPECT_EQ(std::get<ov::NativeInvalid>(invalid).message, "the mass must be positive");
    EXPECT_TRUE(
        std::holds_alternative<ov::NativeNotHandled>(run(ov::fail(PyErrKind::Type, "unsupported operand for +"))));
    EXPECT_TRUE(std::holds_alternative<ov::NativeNotHandled>(run(list({f(1.0)}))));
    EXPECT_TRUE(std::holds_alternative<ov::NativeNotHandled>(run(PyValue())));

    const ov::NativeOutcome ok = run(dict({{s("b"), f(-0.0)}, {s("a"), PyValue()}}), dict({{s("b"), f(0.0)}}));
    ASSERT_TRUE(std::holds_alternative<ov::NativeOk>(ok));
    const auto& outputs = std::get<ov::NativeOk>(ok).outputs;
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].first, "b");
    EXPECT_EQ(ov::write_json(outputs[0].second), "0.0");
    EXPECT_EQ(outputs[1].first, "a");
    EXPECT_TRUE(outputs[1].second.is_null());
}

TEST_F(Harness, NonFiniteOutputIsOutOfRange) {
    for (const PyValue& output : {f(INF), f(-INF), f(NaN), list({f(1.0), list({f(NaN)})}), tuple({f(INF)})}) {
        const ov::NativeOutcome outcome = run(dict({{s("a"), f(1.0)}, {s("b"), output}}));
        ASSERT_TRUE(std::holds_alternative<ov::NativeInvalid>(outcome));
        EXPECT_EQ(std::get<ov::NativeInvalid>(outcome).message, "these inputs give a result out of range");
    }
}

// Arithmetic that overflows or divides by zero answers like a non-finite output: the
// inputs are out of range, the procedure is not at fault.
TEST_F(Harness, OverflowAndZeroDivisionAreOutOfRange) {
    for (PyErrKind kind : {PyErrKind::Overflow, PyErrKind::ZeroDivision}) {
        const ov::NativeOutcome outcome = run(ov::fail(kind));
        ASSERT_TRUE(std::holds_alternative<ov::NativeInvalid>(outcome));
        EXPECT_EQ(std::get<ov::NativeInvalid>(outcome).message, "these inputs give a result out of range");
    }
}

TEST_F(Harness, ResidualOfTheSecondRun) {
    EXPECT_EQ(residual(dict({{s("a"), f(2.0)}}), dict({{s("a"), f(2.0)}})), 0.0);
    EXPECT_EQ(residual(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(1.25)}})), 0.2);
    EXPECT_EQ(residual(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(1.0)}, {s("b"), f(1.0)}})), INF);
    EXPECT_EQ(residual(dict({{s("a"), f(1.0)}, {s("b"), f(1.0)}}), dict({{s("a"), f(1.0)}})), 0.0);
    EXPECT_EQ(residual(dict({}), dict({})), 0.0);
    EXPECT_EQ(residual(dict({{s("a"), PyValue()}}), dict({{s("a"), PyValue()}})), INF);
    // A finite value against an infinite one goes unnoticed (the difference is NaN).
    EXPECT_EQ(residual(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(INF)}})), 0.0);
    EXPECT_EQ(residual(dict({{s("a"), f(1.0)}}), ov::fail(PyErrKind::ZeroDivision)), INF);
    EXPECT_TRUE(std::isnan(residual(dict({{s("a"), f(1.0)}}), ov::fail(PyErrKind::Unsupported, "work limit"))));
    EXPECT_TRUE(std::isnan(residual(dict({{s("a"), f(1.0)}}), list({}))));
}

TEST_F(Harness, SecondRunReadsTheInputMapWithTheDefaults) {
    const ov::TypedInputs inputs{{"x", 3.0}, {"unused", std::string("text")}};
    const ov::NativeOutcome outcome = run_procedure_checked(ECHO, dict({{s("x"), f(3.0)}, {s("g"), f(10.0)}}), inputs);
    ASSERT_TRUE(std::holds_alternative<ov::NativeOk>(outcome));
    EXPECT_EQ(std::get<ov::NativeOk>(outcome).residual, 0.0);
    // A required input missing from the map fails the second run's subscript: +inf.
    const ov::NativeOutcome missing = run_procedure_checked(ECHO, dict({{s("x"), f(3.0)}}), {});
    EXPECT_EQ(std::get<ov::NativeOk>(missing).residual, INF);
}

TEST_F(Harness, DebugLines) {
    EXPECT_EQ(lines(ov::fail(PyErrKind::ZeroDivision)), "");
    EXPECT_EQ(lines(ov::fail(PyErrKind::Index)), "internal error: Index\n");
    EXPECT_EQ(lines(ov::fail(PyErrKind::Key, "'T'")), "internal error: Key(\"'T'\")\n");
    EXPECT_EQ(lines(ov::fail(PyErrKind::Value, "bad")), "");
    EXPECT_EQ(lines(list({})), "");
    EXPECT_EQ(lines(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(1.0)}})), "");
    EXPECT_EQ(lines(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(1.25)}})), "check failed: residual 0.2\n");
    EXPECT_EQ(lines(dict({{s("a"), f(1.0)}}), dict({{s("b"), f(1.0)}})), "check failed: residual inf\n");
    EXPECT_EQ(lines(dict({{s("a"), f(1.0)}}), ov::fail(PyErrKind::ZeroDivision)), "check failed: residual inf\n");
    EXPECT_EQ(lines(dict({{s("a"), f(1.0)}}), ov::fail(PyErrKind::Unsupported, "work limit")),
              "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");

    unsetenv("OV_DEBUG");
    ::testing::internal::CaptureStderr();
    run(ov::fail(PyErrKind::Index));
    run(dict({{s("a"), f(1.0)}}), dict({{s("b"), f(1.0)}}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A budget that runs out during the check fails it: NaN, never an answer that passes.
TEST_F(Harness, WorkBudgetSpentDuringTheCheck) {
    const std::uint64_t limit = ov::WORK_LIMIT;
    ov::WORK_LIMIT = ov::WORK_STEPS;
    EXPECT_TRUE(std::isnan(residual(dict({{s("a"), f(1.0)}}), dict({{s("a"), f(1.0)}}))));
    ov::WORK_LIMIT = limit;
    ov::WORK_EXCEEDED = false;
}

TEST(ResultDifference, ComparesOutputValues) {
    const struct {
        PyValue a;
        PyValue b;
        double expected;
        std::uint64_t steps;  // of the work budget
    } cases[] = {
        {f(0.0), f(-0.0), 0.0, 1},
        {f(1.0), f(1.25), 0.2, 4},
        {f(-2.0), f(2.0), 2.0, 4},
        {list({f(1.0), f(2.0)}), tuple({f(1.0), f(2.0)}), 0.0, 5},
        {list({}), tuple({}), 0.0, 1},
        {list({f(1.0)}), list({f(1.0), f(1.0)}), INF, 0},
        {list({f(1.0)}), f(1.0), INF, 0},
        {list({list({f(1.0)}), f(2.0)}), list({list({f(1.25)}), f(2.0)}), 0.2, 10},
        {s("weak"), s("weak"), 0.0, 0},
        {s("weak"), s("strong"), INF, 0},
        {PyValue::from_bool(true), PyValue::from_bool(false), INF, 0},
        {PyValue(), PyValue(), INF, 0},
        {f(NaN), f(NaN), INF, 3},
        {f(NaN), f(1.0), INF, 3},
        {f(0.0), f(NaN), INF, 3},
        {list({f(NaN), f(1.0)}), list({f(1.0), f(1.0)}), INF, 7},
        {ov::PyValue::from_int(3), f(3.0), 0.0, 1},
    };
    for (const auto& c : cases) {
        const std::uint64_t steps_before = ov::WORK_STEPS;
        const PyResult d = result_difference(c.a, c.b);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->as_float(), c.expected) << ov::write_json(ov::JsonValue::number(c.expected));
        EXPECT_EQ(ov::WORK_STEPS - steps_before, c.steps) << ov::write_json(ov::JsonValue::number(c.expected));
    }
    // Differences that come out NaN, which the running maximum then ignores.
    EXPECT_TRUE(std::isnan(result_difference(f(INF), f(INF))->as_float()));
    EXPECT_TRUE(std::isnan(result_difference(f(1.0), f(INF))->as_float()));
    EXPECT_TRUE(std::isnan(result_difference(f(1.0), f(NaN))->as_float()));
    // A NaN difference first in a sequence is its result; later it is ignored.
    EXPECT_TRUE(std::isnan(result_difference(list({f(1.0), f(2.0)}), list({f(NaN), f(2.0)}))->as_float()));
    EXPECT_EQ(result_difference(list({f(1.0), f(1.0)}), list({f(1.0), f(NaN)}))->as_float(), 0.0);
}

TEST(DebugForms, ErrorsAndResiduals) {
    EXPECT_EQ(error_debug_form({PyErrKind::ZeroDivision, ""}), "ZeroDivision");
    EXPECT_EQ(error_debug_form({PyErrKind::Overflow, ""}), "Overflow");
    EXPECT_EQ(error_debug_form({PyErrKind::Other, "TypeError"}), "Other(\"TypeError\")");
    EXPECT_EQ(error_debug_form({PyErrKind::Type, "a \"b\" \\ c\nd\re\tf"}), "Type(\"a \\\"b\\\" \\\\ c\\nd\\re\\tf\")");
    EXPECT_EQ(error_debug_form({PyErrKind::Value, std::string("x\0y\x01z\x7f\xc2\x85", 8)}),
              "Value(\"x\\0y\\u{1}z\\u{7f}\\u{85}\")");
    EXPECT_EQ(error_debug_form({PyErrKind::Value, "é"}), "Value(\"é\")");
    EXPECT_EQ(residual_decimal_form(2.5e-9), "0.0000000025");
    EXPECT_EQ(residual_decimal_form(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(residual_decimal_form(0.2), "0.2");
    EXPECT_EQ(residual_decimal_form(0.0), "0");
    EXPECT_EQ(residual_decimal_form(INF), "inf");
    EXPECT_EQ(residual_decimal_form(NaN), "NaN");
}

}  // namespace
}  // namespace aero

// solve on a fixture pack: reading inputs, the checks before a procedure runs, the native
// dispatcher's answers, formula procedures, and the facts every result carries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/capability/solve.h"
#include "engine_test/engine_test_pack.h"

namespace ov {
namespace {

using testing::TestDispatcher;

class Solve : public ::testing::Test {
protected:
    Solve() : pack_(testing::load_test_pack()) { pack_.native = dispatcher_.slot(); }

    SolveResult run(std::string_view key, NamedInputs inputs, std::optional<std::string> target = std::nullopt) {
        return solve(pack_, key, inputs, target);
    }
    // The SI value `a` or `b` of k read from the given value, or the message.
    std::string read_as(const std::string& symbol, InputValue value) {
        NamedInputs inputs{{"a", std::string("1 m")}, {"b", int64_t{1}}};
        inputs.emplace_back(symbol, std::move(value));
        const SolveResult result = run("k", inputs);
        if (result.outcome != Outcome::Solved) return result.message;
        for (const auto& [name, si] : result.si) {
            if (name == symbol) return std::to_string(si);
        }
        return "<missing>";
    }

    ModelPack pack_;
    TestDispatcher dispatcher_;
};

const NamedInputs K_INPUTS{{"a", std::string("3 m")}, {"b", int64_t{2}}};

TEST_F(Solve, UnknownKeyGivesOnlyOutcomeAndMessage) {
    const SolveResult result = run("x", {});
    EXPECT_EQ(result.outcome, Outcome::InvalidInput);
    EXPECT_EQ(result.message, "unknown capability 'x'");
    EXPECT_FALSE(result.unit || result.value || result.solved_for || result.target);
    EXPECT_TRUE(result.si.empty() && result.values.empty() && result.assumptions.empty() && result.name.empty());
}

TEST_F(Solve, UndeclaredInputListsEveryDeclaredInputBeforeOtherFaults) {
    const SolveResult result = run("k", {{"q", int64_t{1}}, {"a", std::string("3 kg")}});
    EXPECT_EQ(result.outcome, Outcome::InvalidInput);
    EXPECT_EQ(result.message,
              "'q' is not an input of k. It takes: a (span), b (count), rule (rule), n (panels), t (temperature), "
              "dt (rise), m (mass), p (point).");
}

TEST_F(Solve, ReadsQuantitiesWithTheirUnits) {
    const struct {
        InputValue value;
        std::string expected;
    } cases[] = {
        {std::string("3 m"), "3.000000"},
        {std::string("3m"), "3.000000"},
        {std::string(" 3 m "), "3.000000"},
        {std::string("3"), "3.000000"},
        {int64_t{3}, "3.000000"},
        {2.5, "2.500000"},
        {std::string(".5 m"), "0.500000"},
        {std::string("3. m"), "3.000000"},
        {std::string("250 cm"), "2.500000"},
        {std::string("-0 m"), "0.000000"},
        {std::string("3 kg"), "a is a length: its unit must be like m, not 'kg'."},
        {std::string("m 3"), "cannot read a='m 3': give a number and a unit of length (e.g. '3 m')."},
        {std::string("-"), "cannot read a='-': give a number and a unit of length (e.g. '3 m')."},
        {std::string("3 furlongs"), "cannot read a='3 furlongs': give a number and a unit of length (e.g. '3 m')."},
        {std::string("1,5 m"), "cannot read a='1,5 m': give a number and a unit of length (e.g. '3 m')."},
        {JsonValue(), "cannot read a=None: give a number and a unit of length (e.g. '3 m')."},
    };
    for (const auto& c : cases) EXPECT_EQ(read_as("a", c.value), c.expected) << c.expected;
    EXPECT_FALSE(std::signbit(run("k", {{"a", std::string("-0 m")}, {"b", int64_t{1}}}).si[0].second));
}

TEST_F(Solve, OffsetUnitsConvertWithoutTheOffsetForADifference) {
    EXPECT_EQ(read_as("t", std::string("20 degC")), "293.150000");
    EXPECT_EQ(read_as("dt", std::string("20 degC")), "20.000000");
    EXPECT_EQ(read_as("t", std::string("1 m")), "t is a thermodynamic temperature: its unit must be like K, not 'm'.");
}

TEST_F(Solve, ReadsPlainNumbers) {
    const struct {
        InputValue value;
        std::string expected;
    } cases[] = {
        {std::string("1/4"), "0.250000"},
        {std::string(" 1 / 4 "), "0.250000"},
        {std::string("1 000"), "1000.000000"},
        {std::string("1,000"), "1000.000000"},
        {std::string("12,345,678"), "12345678.000000"},
        {std::string("1e3"), "1000.000000"},
        {std::string("inf/1"), "inf"},
        {JsonValue::boolean(true), "1.000000"},
        {std::string("2/0"), "b='2/0' is not a number."},
        {std::string("inf"), "b='inf' is not a number."},
        {std::string("x"), "b='x' is not a number."},
        {std::string(""), "b='' is not a number."},
        {JsonValue::array(), "b=[] is not a number."},
        // Separate numbers are not joined into one.
        {std::string("3 4"), "b='3 4' is not a number."},
        {std::string("1,5"), "b='1,5' is not a number."},
        {std::string("1 00"), "b='1 00' is not a number."},
        {std::string("1/2 3"), "b='1/2 3' is not a number."},
    };
    for (const auto& c : cases) EXPECT_EQ(read_as("b", c.value), c.expected) << c.expected;
    EXPECT_EQ(read_as("m", std::string("5")), "5.000000");  // a kind the pack does not list reads plainly
}

TEST_F(Solve, MissingRequiredInputsAreNamedTogetherWithTheExample) {
    const SolveResult result = run("k", {{"n", int64_t{2}}});
    EXPECT_EQ(result.outcome, Outcome::NeedsInput);
    EXPECT_EQ(result.message, "k needs a, b (span; count). Example: solve('k', a='3 m', b=2).");
    EXPECT_EQ(dispatcher_.calls, 0);
}

TEST_F(Solve, CoercionFailuresAreWordedWithAPeriod) {
    const struct {
        std::string key;
        NamedInputs inputs;
        std::string expected;
    } cases[] = {
        {"k", {{"n", int64_t{7}}}, "n: must be at most 6, got 7."},
        {"k", {{"rule", std::string("foo")}}, "rule: one of prandtl-glauert, karman-tsien; got 'foo'."},
        {"k", {{"p", int64_t{5}}}, "p: expected a vector, got 5."},
        {"f", {{"v", std::string("1 2")}}, "v: a vector input is not supported by this build."},
        // The article follows the word it stands before.
        {"f", {{"i", std::string("2")}}, "i: an integer input is not supported by this build."},
        {"f", {{"theta", std::string("3 m")}}, "theta is an angle: its unit must be like rad, not 'm'."},
        {"c", {{"n", 2.5}}, "Count: n must be a whole number."},
    };
    for (const auto& c : cases) {
        const SolveResult result = run(c.key, c.inputs);
        EXPECT_EQ(result.outcome, Outcome::InvalidInput);
        EXPECT_EQ(result.message, c.expected);
    }
}

TEST_F(Solve, HandsTheDispatcherTypedInputsInSi) {
    NamedInputs inputs = K_INPUTS;
    inputs.emplace_back("rule", std::string(" Karman-Tsien "));
    inputs.emplace_back("n", std::string("4"));
    inputs.emplace_back("p", std::string("[1, 2]"));
    inputs.emplace_back("a", std::string("250 cm"));  // given twice: the later value, the first place
    const SolveResult result = run("k", inputs);
    ASSERT_EQ(result.outcome, Outcome::Solved) << result.message;
    EXPECT_EQ(dispatcher_.last_key, "k");
    const TypedInputs expected{{"a", TypedInput{2.5}},
                               {"b", TypedInput{2.0}},
                               {"rule", TypedInput{std::string("karman-tsien")}},
                               {"n", TypedInput{int64_t{4}}},
                               {"p", TypedInput{std::vector<double>{1.0, 2.0}}}};
    EXPECT_EQ(dispatcher_.last_inputs, expected);
    EXPECT_EQ(result.si, (SiValues{{"a", 2.5}, {"b", 2.0}}));
    ASSERT_EQ(result.quantities.size(), 3u);
    EXPECT_EQ(result.quantities[0].unit, "m");
    EXPECT_EQ(result.quantities[2].symbol, "rule");
    EXPECT_EQ(result.quantities[2].text, "karman-tsien");
    EXPECT_TRUE(std::isnan(result.quantities[2].value));
}

TEST_F(Solve, SolvedResultTakesPrimaryFactsAndTheDispatchersOrder) {
    const SolveResult result = run("k", K_INPUTS, std::string("L"));
    EXPECT_EQ(result.outcome, Outcome::Solved);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.value, 6.0);
    EXPECT_EQ(result.unit, "m^2");
    EXPECT_EQ(result.solved_for, "A");
    EXPECT_EQ(result.target, "A");  // the target asked for plays no part for a procedure
    EXPECT_EQ(result.phrase, "the plate area");
    EXPECT_EQ(result.values,
              (std::vector<AnswerValue>{{"L", JsonValue::number(1.5), "m"}, {"A", JsonValue::number(6.0), "m^2"}}));
    EXPECT_EQ(result.assumptions, (std::vector<std::string>{"flat plate", "steady flow"}));
    EXPECT_EQ(result.name, "Test area");
    EXPECT_EQ(result.equation, "A = a*b");
}

TEST_F(Solve, ResidualAboveOneInABillionOrNanIsNotShown) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [residual, solved] :
         std::vector<std::pair<double, bool>>{{1e-9, true}, {1.1e-9, false}, {nan, false}, {INFINITY, false}}) {
        dispatcher_.answer = NativeOk{{{"A", JsonValue::number(6.0)}}, residual};
        const SolveResult result = run("k", K_INPUTS);
        EXPECT_EQ(result.outcome, solved ? Outcome::Solved : Outcome::InternalError) << residual;
        EXPECT_EQ(result.message,
                  solved ? "" : "I computed a value but it did not pass the checks, so I am not showing it.");
        EXPECT_EQ(result.value.has_value(), solved);
        EXPECT_EQ(result.values.empty(), !solved);
        EXPECT_EQ(result.unit, "m^2");
        EXPECT_EQ(result.solved_for, "A");
        EXPECT_EQ(result.name, "Test area");
        EXPECT_EQ(result.phrase, "the plate area");
        EXPECT_EQ(result.si.size(), 2u);
    }
}

TEST_F(Solve, DispatcherRefusalsAndAPrimaryThatIsNoNumber) {
    dispatcher_.answer = NativeInvalid{"a must be a positive number"};
    SolveResult result = run("k", K_INPUTS);
    EXPECT_EQ(result.outcome, Outcome::InvalidInput);
    EXPECT_EQ(result.message, "Test area: a must be a positive number.");
    EXPECT_EQ(result.solved_for, "A");
    EXPECT_EQ(result.si.size(), 2u);

    const std::string internal =
        "Internal error: this is a defect in the engine, not a property of your question. Please report it with the "
        "question.";
    dispatcher_.answer = NativeNotHandled{};
    result = run("k", K_INPUTS);
    EXPECT_EQ(result.outcome, Outcome::InternalError);
    EXPECT_EQ(result.message, internal);
    EXPECT_FALSE(result.unit.has_value());

    dispatcher_.answer = NativeOk{{{"A", JsonValue::string("big")}}, 0.0};
    result = run("k", K_INPUTS);
    EXPECT_EQ(result.outcome, Outcome::Solved);
    EXPECT_FALSE(result.value.has_value());
    EXPECT_EQ(result.values.size(), 1u);

    pack_.native = nullptr;
    result = run("k", K_INPUTS);
    EXPECT_EQ(result.outcome, Outcome::InternalError);
    EXPECT_EQ(result.message, internal);
}

TEST_F(Solve, FormulaProcedures) {
    SolveResult result = run("f", {{"x", int64_t{2}}, {"y", std::string("3")}});
    EXPECT_EQ(result.outcome, Outcome::Solved);
    EXPECT_EQ(result.values, (std::vector<AnswerValue>{{"z", JsonValue::number(6.0), "m^2"}}));

    result = run("f", {{"x", int64_t{2}}, {"y", -0.0}});
    ASSERT_EQ(result.values.size(), 1u);
    EXPECT_EQ(write_json(result.values[0].value), "0.0");

    result = run("f", {{"x", int64_t{-1}}, {"y", int64_t{3}}});
    EXPECT_EQ(result.message, "Product: the condition x > 0 does not hold for these inputs.");

    result = run("g", {{"x", int64_t{-4}}});
    EXPECT_EQ(result.outcome, Outcome::InvalidInput);
    EXPECT_EQ(result.message, "Root: r has no real value for these inputs.");
}

TEST_F(Solve, AnEquationCheckThatComesOutNanFails) {
    const SolveResult result = run("h", {{"x", int64_t{2}}});
    EXPECT_EQ(result.outcome, Outcome::InternalError);
    EXPECT_EQ(result.message, "I computed a value but it did not pass the checks, so I am not showing it.");
}

}  // namespace
}  // namespace ov

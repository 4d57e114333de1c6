// Relation solving: names and targets mapped onto symbols, defaults, the choice of the
// symbol to compute, worded failures and the check of the computed value.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/lib/input_value.h"
#include "engine/capability/solve.h"
#include "engine/relations/relation_answer.h"
#include "engine/relations/relation_messages.h"
#include "engine/relations/relation_request.h"
#include "engine/relations/resolve_target.h"
#include "engine_test/relation_fixture.h"
#include "figures/planning/solve_json.h"

namespace ov {
namespace {

using relation_fixture::pack;
using relation_fixture::relation_named;

// Inputs as a request gives them: texts with their units, or bare numbers.
using Inputs = std::vector<std::pair<std::string, InputValue>>;

SolveResult answer(const std::string& key, const Inputs& inputs,
                   const std::optional<std::string>& target = std::nullopt) {
    return solve(pack(), key, inputs, target);
}

// A request whose inputs are read: the symbols with their SI values, in order.
RelationRequest given(const RelationSpec& relation, const std::vector<std::pair<std::string, double>>& values) {
    RelationRequest request(relation);
    for (const auto& [symbol, value] : values) request.give(symbol, value, given_quantity_text(value, "m"));
    return request;
}

std::optional<std::string> resolved(const std::string& key, const std::string& text) {
    return resolve_target(relation_named(key).symbols, pack(), text);
}

TEST(RelationSolving, NamesResolveThroughTheRulesInOrder) {
    const struct {
        std::string key;
        std::string text;
        std::optional<std::string> symbol;
    } cases[] = {
        {"uniform_motion", "v", "v"},                       // the symbol's name
        {"uniform_motion", "Speed", "v"},                   // a kind in any letter case
        {"uniform_motion", " TIME ", "t"},                  // trimmed
        {"uniform_motion", "Distance_Travelled", "d"},      // a description, "_" read as a space
        {"uniform_motion", "speed/plain", "v"},             // a kind and role
        {"uniform_motion", "speed/", "v"},                  // an empty role is plain
        {"uniform_motion", "speed/initial", std::nullopt},  // no such role, and no further rule
        {"uniform_motion", "mass", std::nullopt},
        {"heating", "temperature", std::nullopt},  // two symbols of one kind, no label
        {"heating", "temperature/initial", "T1"},
        {"heating", "Starting temperature", "T1"},  // a label with its kind and role
        {"heating", "heat", "dT"},
        {"heating", "rise", "dT"},                    // a label whose role no symbol has: its kind
        {"heating", "temperature difference", "dT"},  // a kind written with a space
        {"heating", "final temperature", "T2"},
        {"weight", "acceleration/gravity", "g"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolved(c.key, c.text), c.symbol) << c.key << " " << c.text;
}

TEST(RelationSolving, InputsAreReadAsQuantitiesOfTheirSymbolsKinds) {
    // Celsius keeps its offset for a temperature and loses it for a temperature difference.
    const SolveResult heated = answer("heating", {{"T1", "20 degC"}, {"heat", "20 degC"}});
    EXPECT_EQ(heated.outcome, Outcome::Solved);
    EXPECT_DOUBLE_EQ(*heated.value, 313.15);
    ASSERT_EQ(heated.si.size(), 2u);
    EXPECT_DOUBLE_EQ(heated.si[0].second, 293.15);
    EXPECT_EQ(heated.si[1], (std::pair<std::string, double>{"dT", 20.0}));
    EXPECT_EQ(heated.quantities[0].text, "20 degC");

    const struct {
        Inputs inputs;
        std::string message;
    } refused[] = {
        {{{"T1", "3 kg"}}, "T1 is a temperature: its unit must be like K, not 'kg'."},
        {{{"rise", "3 m"}}, "rise is a temperature difference: its unit must be like K, not 'm'."},
        {{{"T1", "K 3"}}, "cannot read T1='K 3': give a number and a unit of temperature (e.g. '3 K')."},
        {{{"T1", "3 furlong"}}, "cannot read T1='3 furlong': give a number and a unit of temperature (e.g. '3 K')."},
        // The first input that fails ends the request, before any target is looked at.
        {{{"T3", "3 K"}, {"T1", "3 kg"}},
         "'T3' is not an input of heating. It takes: T2 (temperature/final, K), T1 (temperature/initial, K), dT "
         "(temperature difference, K)."},
    };
    for (const auto& c : refused) {
        const SolveResult result = answer("heating", c.inputs, "nothing");
        EXPECT_EQ(result.outcome, Outcome::InvalidInput);
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(result.solved_for.has_value());
    }

    // A bare number is read in the kind's unit; a later value replaces an earlier one but
    // keeps its place.
    const SolveResult repeated =
        answer("uniform_motion", {{"d", "1 km"}, {"v", int64_t{4}}, {"distance travelled", 6.0}});
    EXPECT_EQ(repeated.si, (std::vector<std::pair<std::string, double>>{{"d", 6.0}, {"v", 4.0}}));
    EXPECT_EQ(repeated.quantities[0].text, "6 m");
    EXPECT_EQ(repeated.value, 1.5);

    // A symbol whose kind the pack lacks is a broken pack: an internal error.
    const SolveResult broken = answer("undefined_kind", {{"x", "3"}});
    EXPECT_EQ(broken.outcome, Outcome::InternalError);
    EXPECT_EQ(broken.message,
              "Internal error: this is a defect in the engine, not a property of your question. Please report it "
              "with the question.");
}

TEST(RelationSolving, LinearRelationIsSolvedWithEveryField) {
    const SolveResult solved = answer("uniform_motion", {{"d", "100 m"}, {"speed", "4 m/s"}});
    EXPECT_EQ(solved.outcome, Outcome::Solved);
    EXPECT_EQ(solved.message, "");
    EXPECT_EQ(solved.value, 25.0);
    EXPECT_EQ(solved.unit, "s");
    EXPECT_EQ(solved.solved_for, "t");
    EXPECT_EQ(solved.target, "t");
    EXPECT_EQ(solved.si, (std::vector<std::pair<std::string, double>>{{"d", 100.0}, {"v", 4.0}}));
    EXPECT_EQ(solved.phrase, "time");
    EXPECT_TRUE(solved.assumptions.empty());
    EXPECT_EQ(solved.name, "Uniform motion");
    EXPECT_EQ(solved.equation, "Uniform motion equation");
    ASSERT_EQ(solved.quantities.size(), 2u);
    EXPECT_EQ(solved.quantities[1].symbol, "v");
    EXPECT_EQ(solved.quantities[1].unit, "m/s");
    EXPECT_EQ(solved.quantities[1].value, 4.0);
    EXPECT_EQ(solved.quantities[1].text, "4 m/s");

    // Units convert to SI before solving.
    EXPECT_DOUBLE_EQ(*answer("uniform_motion", {{"v", "36.0 km/h"}, {"t", "2.0 min"}}).value, 1200.0);
    // An asked target picks the symbol to compute.
    EXPECT_EQ(answer("uniform_motion", {{"d", "6.0 m"}, {"t", "2.0 s"}}, "Speed").value, 3.0);
}

TEST(RelationSolving, DefaultFillsASymbolWithItsAssumption) {
    const SolveResult solved = answer("weight", {{"m", "2.0 kg"}});
    EXPECT_EQ(solved.outcome, Outcome::Solved);
    EXPECT_DOUBLE_EQ(*solved.value, 19.6133);
    EXPECT_EQ(solved.unit, "N");
    EXPECT_EQ(solved.si, (std::vector<std::pair<std::string, double>>{{"m", 2.0}, {"g", 9.80665}}));
    EXPECT_EQ(solved.assumptions,
              (std::vector<std::string>{"rigid body", "standard gravity", "the situation is: near earth, still air"}));
    ASSERT_EQ(solved.quantities.size(), 2u);
    EXPECT_EQ(solved.quantities[1].text, "default: standard gravity");

    // The target takes no default: g is computed from W and m.
    const SolveResult gravity = answer("weight", {{"W", "10.0 N"}, {"m", "2.0 kg"}}, "g");
    EXPECT_EQ(gravity.value, 5.0);
    EXPECT_EQ(gravity.assumptions, (std::vector<std::string>{"rigid body", "the situation is: near earth, still air"}));
    // A given value takes the place of the default.
    EXPECT_EQ(answer("weight", {{"m", "2.0 kg"}, {"g", "1.62 m/s^2"}}).value, 3.24);
}

TEST(RelationSolving, TargetErrors) {
    EXPECT_EQ(answer("uniform_motion", {{"d", "1.0 m"}, {"v", "1.0 m/s"}}, "d").message,
              "d is given as an input and asked for as the target.");
    const SolveResult unknown = answer("uniform_motion", {{"d", "1.0 m"}}, "mass");
    EXPECT_EQ(unknown.outcome, Outcome::InvalidInput);
    EXPECT_EQ(unknown.message,
              "target 'mass' is not a quantity of uniform_motion. It has: d (length, m), v (speed, m/s), t (time, s).");
    EXPECT_FALSE(unknown.solved_for.has_value());
    EXPECT_EQ(symbol_list_text(relation_named("weight"), pack()),
              "W (force, N), m (mass, kg), g (acceleration/gravity, m/s^2)");

    const SolveResult all_given = answer("uniform_motion", {{"d", "6.0 m"}, {"v", "3.0 m/s"}, {"t", "2.0 s"}});
    EXPECT_EQ(all_given.outcome, Outcome::InvalidInput);
    EXPECT_EQ(all_given.message,
              "every quantity of uniform_motion is given; leave out the one to compute (or pass target=).");
}

TEST(RelationSolving, MissingSymbolsNeedInput) {
    const struct {
        std::string key;
        Inputs inputs;
        std::optional<std::string> target;
        std::string message;
    } cases[] = {
        // Two left out with the lhs among them: the other one is needed.
        {"uniform_motion",
         {{"v", "1.0 m/s"}},
         std::nullopt,
         "uniform_motion needs t (time, s). Example: solve('uniform_motion', v='... m/s', t='... s')."},
        // Two left out without the lhs: both are needed; the example leaves out the lhs.
        {"uniform_motion",
         {{"d", "1.0 m"}},
         std::nullopt,
         "uniform_motion needs v (speed, m/s), t (time, s). Example: solve('uniform_motion', v='... m/s', t='... "
         "s')."},
        {"uniform_motion",
         {{"d", "1.0 m"}},
         "t",
         "uniform_motion needs v (speed, m/s). Example: solve('uniform_motion', d='... m', v='... m/s')."},
        // The default fills g; the mass is still needed.
        {"weight", {}, std::nullopt, "weight needs m (mass, kg). Example: solve('weight', m='... kg', g='... m/s^2')."},
        // A default whose unit does not parse is skipped, so dT is needed.
        {"heating",
         {{"T1", "300.0 K"}},
         std::nullopt,
         "heating needs dT (temperature rise, K). Example: solve('heating', T1='... K', dT='... K')."},
    };
    for (const auto& c : cases) {
        const SolveResult needs = answer(c.key, c.inputs, c.target);
        EXPECT_EQ(needs.outcome, Outcome::NeedsInput);
        EXPECT_EQ(needs.message, c.message);
    }
    // The lhs is solved for when the other missing symbol has a default.
    EXPECT_EQ(answer("weight", {{"m", "1.0 kg"}}).solved_for, "W");
}

TEST(RelationSolving, RootFinderFailuresAreWorded) {
    const struct {
        std::string key;
        Inputs inputs;
        Outcome outcome;
        std::string message;
    } cases[] = {
        {"quadratic_root",
         {{"b", "2.1 1"}, {"c", "1.1 1"}},
         Outcome::Ambiguous,
         "Quadratic root: these inputs allow 2 values of root (x): 1.1, 1. The formula alone cannot choose between "
         "them; use a capability or a condition that tells them apart."},
        {"growth",
         {{"k", "1000.0 1"}},
         Outcome::OutOfScope,
         "Exponential growth: with these inputs, growth factor (y) comes out at about 1e434, larger than the "
         "largest number this program can represent (about 1e308)."},
        {"inverted_growth",
         {{"k", "1000.0 1"}},
         Outcome::InvalidInput,
         "Inverted growth: with these inputs, growth factor (y) would come out at about -1e434, which is "
         "impossible: it must be greater than zero. These inputs cannot all hold at once: check each value and "
         "its unit."},
        {"uniform_motion",
         {{"d", "5.0 m"}, {"v", "0.0 km/h"}},
         Outcome::InvalidInput,
         "Uniform motion: speed (v) must be greater than zero, but it was given as 0 km/h. Check this input."},
        {"positive_root",
         {{"b", "-3.0 1"}, {"c", "2.0 1"}},
         Outcome::InvalidInput,
         "Quadratic root: with these inputs, root (x) would come out as -1, which is impossible: it must be greater "
         "than zero. These inputs cannot all hold at once: check each value and its unit."},
        {"quadratic_root",
         {{"b", "6.0 1"}, {"c", "13.0 1"}},
         Outcome::InvalidInput,
         "Quadratic root: with these inputs, no real value of root (x) satisfies the formula (it would need, for "
         "example, the square root or logarithm of a negative number, or a division by zero). These inputs cannot "
         "all hold at once: check each value and its unit."},
        {"cancelling_log",
         {{"a", "1e16 1"}, {"b", "-1e16 1"}},
         Outcome::OutOfScope,
         "Cancelling logarithm: with these inputs log ratio (z) cannot be computed reliably: nearly equal "
         "quantities cancel in the formula and no digit of the result survives in double precision. Check each "
         "value and its unit."},
    };
    for (const auto& c : cases) {
        const SolveResult failed = answer(c.key, c.inputs);
        EXPECT_EQ(failed.outcome, c.outcome) << c.key;
        EXPECT_EQ(failed.message, c.message);
        EXPECT_EQ(failed.solved_for, c.key == "uniform_motion" ? "t" : relation_named(c.key).lhs);
        EXPECT_FALSE(failed.value.has_value());
        EXPECT_TRUE(failed.si.empty());
    }
}

TEST(RelationSolving, FailureWithoutWordsGetsAShortText) {
    const RelationSpec& quadratic = relation_named("quadratic_root");
    const auto text = [&](RelationFailure failure) { return failure_text(quadratic, pack(), failure, {}, "w"); };
    // The failure names no symbol of the relation, so the worded message is empty.
    EXPECT_EQ(text({RelationFailure::InputOutOfClass{-2.5, "q"}}), "q = -2.5 violates ''.");
    EXPECT_EQ(text({RelationFailure::Ambiguous{"w", {1.0, 1.1}}}),
              "2 admissible values for w (1, 1.1); the branch is not determined.");
    EXPECT_EQ(text({RelationFailure::Unreliable{"w"}}), "w cannot be computed reliably.");
    EXPECT_EQ(text({RelationFailure::NoRealValue{"w"}}), "no admissible real value for w.");
    EXPECT_EQ(text({RelationFailure::OutOfRange{400.0, "w"}}), "no admissible real value for w.");
    // A rejection that lists no value has no worded message either.
    EXPECT_EQ(
        failure_text(relation_named("positive_root"), pack(), {RelationFailure::RejectedBySign{"x", {}}}, {}, "x"),
        "no admissible real value for x.");
}

TEST(RelationSolving, ValuesWithFewCertainDigitsAreOutOfScope) {
    // gap = a - b of nearly equal lengths: the larger they are, the fewer digits survive.
    const SolveResult about_1e_7 = answer("gap", {{"a", "1e8 m"}, {"b", 1e8 - 1.0}});
    EXPECT_EQ(about_1e_7.outcome, Outcome::Solved);
    EXPECT_EQ(about_1e_7.value, 1.0);

    const SolveResult about_1e_4 = answer("gap", {{"a", "1e11 m"}, {"b", 1e11 - 1.0}});
    EXPECT_EQ(about_1e_4.outcome, Outcome::OutOfScope);
    EXPECT_EQ(about_1e_4.message,
              "Gap: with these inputs only about 3 significant digits of gap (z) are certain (nearly equal quantities "
              "cancel in the formula): gap ≈ 1 m. Give the inputs with more significant digits, or check that they "
              "are not almost equal by mistake.");
    EXPECT_EQ(about_1e_4.solved_for, "z");
    EXPECT_FALSE(about_1e_4.value.has_value());
    EXPECT_FALSE(about_1e_4.target.has_value());

    const std::string unreliable =
        "Gap: with these inputs gap (z) cannot be computed reliably: nearly equal quantities cancel in the formula. "
        "Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
    EXPECT_EQ(answer("gap", {{"a", "1e13 m"}, {"b", 1e13 - 1.0}}).message, unreliable);

    // The same rules on chosen bounds.
    const RelationSpec& gap = relation_named("gap");
    const RelationSymbol& z = gap.symbols[0];
    const RelationRequest request = given(gap, {{"a", 101.23456}, {"b", 100.0}});
    const double x = 101.23456 - 100.0;
    const auto verified = [&](double err) { return verify_relation_value(gap, pack(), request, z, {x, err}); };
    EXPECT_EQ(verified(1e-7 * x).outcome, Outcome::Solved);
    EXPECT_EQ(verified(1e-5 * x).outcome, Outcome::Solved);
    EXPECT_EQ(verified(2e-4 * x).message,
              "Gap: with these inputs only about 3 significant digits of gap (z) are certain (nearly equal quantities "
              "cancel in the formula): gap ≈ 1.23 m. Give the inputs with more significant digits, or check that "
              "they are not almost equal by mistake.");
    EXPECT_EQ(verified(INFINITY).message, unreliable);
    EXPECT_EQ(verified(NAN).message, unreliable);
}

TEST(RelationSolving, ZeroValueIsSolvedOnlyWithAFiniteBound) {
    const RelationSpec& gap = relation_named("gap");
    const RelationRequest request = given(gap, {{"a", 1e16}, {"b", 1e16 - 2.0}});
    // The value cannot be told from zero but its bound is known: zero is the answer.
    const SolveResult zero = answer("gap", {{"a", "1e16 m"}, {"b", 1e16 - 2.0}});
    EXPECT_EQ(zero.outcome, Outcome::Solved);
    EXPECT_EQ(zero.value, 0.0);
    // With an unknown bound nothing is known, not even that the value is near zero.
    const SolveResult unknown = verify_relation_value(gap, pack(), request, gap.symbols[0], {0.0, INFINITY});
    EXPECT_EQ(unknown.outcome, Outcome::OutOfScope);
    EXPECT_EQ(unknown.solved_for, "z");
}

TEST(RelationSolving, UncheckedValuesAreNotShown) {
    // The relation does not hold at the value: the engine's own check failed.
    const RelationSpec& motion = relation_named("uniform_motion");
    const RelationRequest request = given(motion, {{"d", 6.0}, {"v", 3.0}});
    const SolveResult wrong = verify_relation_value(motion, pack(), request, motion.symbols[2], {2.5, 0.0});
    EXPECT_EQ(wrong.outcome, Outcome::InternalError);
    EXPECT_EQ(wrong.message, "I computed a value but it did not pass the checks, so I am not showing it.");
    EXPECT_FALSE(wrong.value.has_value());
    EXPECT_EQ(wrong.unit, "s");
    EXPECT_EQ(wrong.solved_for, "t");
    EXPECT_EQ(wrong.target, "t");
    EXPECT_EQ(wrong.si.size(), 2u);
    EXPECT_EQ(wrong.name, "Uniform motion");
    EXPECT_EQ(wrong.phrase, "time");
    EXPECT_EQ(wrong.quantities.size(), 2u);

    // A relation not marked dimensionally consistent never yields SOLVED.
    const SolveResult loose = answer("loose_motion", {{"d", "6.0 m"}, {"v", "3.0 m/s"}});
    EXPECT_EQ(loose.outcome, Outcome::InternalError);
    EXPECT_EQ(loose.message,
              "I computed a value but this relation is not known to have consistent units, so I am not showing it.");
    EXPECT_FALSE(loose.value.has_value());
    EXPECT_EQ(loose.solved_for, "t");
    EXPECT_EQ(loose.si.size(), 2u);

    // A residual that cannot be evaluated at the value: no real value.
    const SolveResult no_value = verify_relation_value(motion, pack(), request, motion.symbols[2], {NAN, 0.0});
    EXPECT_EQ(no_value.outcome, Outcome::InvalidInput);
    EXPECT_EQ(no_value.message,
              "Uniform motion: with these inputs, no real value of time (t) satisfies the formula (it would need, for "
              "example, the square root or logarithm of a negative number, or a division by zero). These inputs "
              "cannot all hold at once: check each value and its unit.");
}

TEST(RelationSolving, JsonRequestsReachTheRelationRoad) {
    EXPECT_EQ(solve_json(pack(), R"({"key": "weight", "inputs": {"mass": "2 kg"}, "target": "weight"})"),
              R"({"outcome":"SOLVED","message":"","value":19.6133,"unit":"N","solved_for":"W",)"
              R"("si":[["m",2.0],["g",9.80665]],"target":"W","phrase":"weight",)"
              R"("assumptions":["rigid body","standard gravity","the situation is: near earth, still air"],)"
              R"("name":"Weight","equation":"Weight equation"})");
    EXPECT_EQ(solve_json(pack(), R"({"key": "quadratic_root", "inputs": {"b": 2.1, "c": "1.1"}})"),
              R"({"outcome":"AMBIGUOUS","message":"Quadratic root: these inputs allow 2 values of root (x): 1.1, 1. )"
              R"(The formula alone cannot choose between them; use a capability or a condition that tells them )"
              R"(apart.","value":null,"unit":null,"solved_for":"x"})");
}

}  // namespace
}  // namespace ov

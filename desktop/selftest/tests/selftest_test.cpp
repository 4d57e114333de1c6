// The self-test's records and report: a crash and an unanswered capability make it fail, lists
// are capped where printed, and an empty catalog or display document cannot pass.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/lib/fatal.h"
#include "selftest/model_run.h"
#include "selftest/selftest_report.h"
#include "selftest/thread_budget.h"

namespace desktop {
namespace {

IndexModel model_of(const std::vector<std::string>& keys) {
    IndexModel model{"demo_model", "Demo", "Engineering", "", "1.0", {{"Topic", {}}}};
    for (const std::string& key : keys) model.topics[0].caps.push_back({key, key, "procedure"});
    return model;
}

CapabilityRun solved_run(bool explained) {
    CapabilityRun run;
    run.has_form = true;
    run.result.outcome = ov::Outcome::Solved;
    run.result.solved = true;
    if (explained) run.result.explanation = "why";
    return run;
}

// A fake model: "crash" stops, "invalid" is refused, "missing" has no form, "drawn" has one
// figure drawn and one not, "figured" one drawn figure; the rest solve.
CapabilityRun fake_run(const std::string& key) {
    if (key == "crash") ov::fatal_stop("injected");
    CapabilityRun run = solved_run(key != "plain");
    if (key == "invalid") {
        run.result = {
            ov::Outcome::InvalidInput, "Demo: h must be a positive number.", {}, "", {}, std::nullopt, 0.1, false, {}};
    } else if (key == "missing") {
        run.has_form = false;
    } else if (key == "drawn" || key == "figured") {
        run.figures.push_back({"sweep", "", "", "<svg/>", std::make_shared<Raster>()});
        if (key == "drawn") run.figures.push_back({"bars", "", "", "", nullptr});
    }
    return run;
}

TEST(SelfTestModel, RecordsEveryKindOfOutcome) {
    const ModelReport report =
        test_model(model_of({"ok", "plain", "crash", "invalid", "missing", "drawn"}), fake_run, false, 1);
    EXPECT_EQ(report.capabilities, 6u);
    EXPECT_EQ(report.solved, 3u);
    EXPECT_EQ(report.explained, 2u);
    EXPECT_EQ(report.crashed, std::vector<std::string>{"demo_model/crash"});
    EXPECT_EQ(report.not_answered,
              (std::vector<std::string>{"demo_model/invalid: INVALID_INPUT Demo: h must be a positive number.",
                                        "demo_model/missing: not in the model's data"}));
    EXPECT_EQ(report.figures, 2u);
    EXPECT_EQ(report.capabilities_with_figures, 1u);
    EXPECT_EQ(report.figures_not_drawn, std::vector<std::string>{"demo_model/drawn#bars"});
    EXPECT_FALSE(report.slowest.empty());
}

// The threads share out capabilities, not models: with one model several threads compute, and
// the report reads as if one thread had computed everything in catalog order.
TEST(SelfTestModel, ThreadsShareTheCapabilitiesOfOneModel) {
    const IndexModel model = model_of({"ok", "invalid", "crash", "plain", "missing", "drawn", "figured", "ok2"});
    std::mutex lock;
    std::set<std::thread::id> workers;
    const CapabilityRunner slow_run = [&](const std::string& key) {
        {
            std::lock_guard guard(lock);
            workers.insert(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fake_run(key);
    };
    const ModelReport shared = test_model(model, slow_run, false, 4);
    const ModelReport alone = test_model(model, fake_run, false, 1);
    EXPECT_GT(workers.size(), 1u);
    EXPECT_EQ(shared.capabilities, alone.capabilities);
    EXPECT_EQ(shared.solved, alone.solved);
    EXPECT_EQ(shared.not_answered, alone.not_answered);
    EXPECT_EQ(shared.crashed, alone.crashed);
    EXPECT_EQ(shared.figures_not_drawn, alone.figures_not_drawn);
    EXPECT_EQ(shared.figures, alone.figures);
}

TEST(SelfTestModel, OneThreadPerUsableProcessorAtMostEight) {
    EXPECT_EQ(selftest_thread_count(16u), 8u);
    EXPECT_EQ(selftest_thread_count(8u), 8u);
    EXPECT_EQ(selftest_thread_count(1u), 1u);
    EXPECT_EQ(selftest_thread_count(0u), 2u);
    EXPECT_EQ(selftest_thread_count(std::nullopt), 2u);
}

TEST(SelfTestReport, VerdictNeedsEveryCapabilitySolvedAndCounted) {
    const ModelReport all_solved = test_model(model_of({"ok", "figured"}), fake_run, false, 1);
    const MathCheck no_failures;
    EXPECT_TRUE(passes(all_solved, no_failures, {2, 2}));
    // Solving everything without drawing a single figure fails, and so does a figure not drawn.
    EXPECT_FALSE(passes(test_model(model_of({"ok", "plain"}), fake_run, false, 1), no_failures, {2, 2}));
    EXPECT_FALSE(passes(test_model(model_of({"ok", "drawn"}), fake_run, false, 1), no_failures, {2, 2}));
    // An empty catalog, a catalog of other counts and a missing display document all fail.
    EXPECT_FALSE(passes(test_model(model_of({}), fake_run, false, 1), no_failures, {0, 0}));
    EXPECT_FALSE(passes(all_solved, no_failures, {3, 2}));
    EXPECT_FALSE(passes(all_solved, no_failures, {2, 0}));
    MathCheck one_failure;
    one_failure.failures.push_back("demo_model/ok: not a node: 5");
    EXPECT_FALSE(passes(all_solved, one_failure, {2, 2}));
    MathCheck one_unpainted;
    one_unpainted.unpainted.push_back("demo_model/ok (condition): \"\u2212\" at 11.005 pt");
    EXPECT_FALSE(passes(all_solved, one_unpainted, {2, 2}));
    EXPECT_FALSE(passes(test_model(model_of({"ok", "crash"}), fake_run, false, 1), no_failures, {2, 2}));
    EXPECT_FALSE(passes(test_model(model_of({"ok", "invalid"}), fake_run, false, 1), no_failures, {2, 2}));
}

TEST(SelfTestReport, PrintedLines) {
    ModelReport report;
    report.capabilities = 80;
    report.solved = 79;
    report.figures = 200;
    report.capabilities_with_figures = 79;
    report.explained = 76;
    report.ms = 1234.4;
    report.slowest_ms = 101.4;
    report.slowest = "aerospace_engineering/aero_critical_mach";
    for (int i = 0; i < 45; ++i) report.not_answered.push_back("n" + std::to_string(i));
    for (int i = 0; i < 45; ++i) report.crashed.push_back("c" + std::to_string(i));

    EXPECT_EQ(table_header(), "model                       caps  solved  figures  explain        ms\n");
    EXPECT_EQ(table_row("aerospace_engineering", report),
              "aerospace_engineering         80      79      200       76      1234\n");
    const std::string problems = problem_lines(total_of({report}));
    std::size_t not_answered = 0;
    std::size_t crashed = 0;
    for (std::size_t at = problems.find("  not answered: "); at != std::string::npos;
         at = problems.find("  not answered: ", at + 1)) {
        ++not_answered;
    }
    for (std::size_t at = problems.find("  crashed: "); at != std::string::npos;
         at = problems.find("  crashed: ", at + 1)) {
        ++crashed;
    }
    EXPECT_EQ(not_answered, 40u);
    EXPECT_EQ(crashed, 45u);

    EXPECT_EQ(ask_line({73, 70, 72}),
              "ASK example_questions=73 read_as_own_capability=70 (95.9%) own_in_top6=72 (98.6%)\n");
    EXPECT_EQ(math_lines({}),
              "MATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 conditions_with_typeset_math=0 "
              "painted_text_items=0 unpainted=0 failed=0\n");
    MathCheck math;
    math.formulas = 2;
    math.typeset = 2;
    math.painted_text_items = 40;
    math.failures.push_back("demo_model/a: not a node: 5");
    math.unpainted.push_back("demo_model/b (condition): \"\u2212\" at 11.005 pt");
    EXPECT_EQ(math_lines(math),
              "  formula not typeset: demo_model/a: not a node: 5\n"
              "  text paints no pixel: demo_model/b (condition): \"\u2212\" at 11.005 pt\n"
              "MATH formulas=2 typeset=2 (100.00%) shown_as_text=0 conditions=0 conditions_with_typeset_math=0 "
              "painted_text_items=40 unpainted=1 failed=2\n");
    EXPECT_EQ(summary_line(1, total_of({report}), 1.26, 8, false),
              "SUMMARY models=1 capabilities=80 solved=79 not_answered=45 crashed=45 figures=200 (capabilities with "
              "figures 79) figures_not_drawn=0 explained=76 slowest=101ms (aerospace_engineering/aero_critical_mach) "
              "total=1.3s threads=8 => FAIL\n");
}

TEST(SelfTestReport, TotalsKeepTheEarlierOfEquallySlowReports) {
    ModelReport first;
    first.slowest_ms = 5.0;
    first.slowest = "first";
    ModelReport second = first;
    second.slowest = "second";
    EXPECT_EQ(total_of({first, second}).slowest, "first");
    second.slowest_ms = 5.5;
    EXPECT_EQ(total_of({first, second}).slowest, "second");
}

}  // namespace
}  // namespace desktop

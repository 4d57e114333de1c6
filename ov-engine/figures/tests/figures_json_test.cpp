// figures_json: the request's members, the per-thread cache, the answer record and the fallback bars.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine_test/engine_test_pack.h"
#include "figures/charts/answer_bars.h"
#include "figures/planning/figures_json.h"
#include "figures/planning/last_solve_cache.h"
#include "figures/planning/solve_json.h"

namespace ov {
namespace {

using testing::TestDispatcher;

constexpr const char* K_REQUEST = R"({"key":"k","inputs":{"a":"3 m","b":2}})";

class FiguresJson : public ::testing::Test {
protected:
    FiguresJson() : pack_(testing::load_test_pack()) {
        pack_.native = dispatcher_.slot();
        last_solve_cache().clear();
    }

    std::string figures(std::string_view request) {
        return figures_json(pack_, request, [] { return uint64_t{0}; });
    }

    ModelPack pack_;
    TestDispatcher dispatcher_;
};

TEST_F(FiguresJson, RequestMembersAreReadLoosely) {
    std::string seventy = R"({"inputs":[)";
    for (int i = 0; i < 70; ++i) seventy += (i > 0 ? "," : "") + std::string(R"(["i)") + std::to_string(i) + R"(",1])";
    const FigurePlanRequest many = read_figure_request(*parse_json(seventy + "]}")).value();
    ASSERT_EQ(many.inputs.size(), 64u);
    EXPECT_EQ(many.inputs.back().first, "i63");

    const FigurePlanRequest loose =
        read_figure_request(*parse_json(R"({"key":7,"target":"L","inputs":[["a",1],[2,3],"x"]})")).value();
    EXPECT_EQ(loose.key, "");
    EXPECT_EQ(loose.target, "L");
    EXPECT_EQ(loose.inputs, (NamedInputs{{"a", int64_t{1}}, {"", int64_t{3}}, {"", JsonValue()}}));

    const struct {
        const char* members;
        std::optional<uint64_t> budget;
        std::optional<double> ms;
    } cases[] = {
        {R"("budget":400,"ms":2.5)", 400, 2.5},
        {R"("budget":12,"ms":0)", 12, std::nullopt},
        {R"("budget":400.0,"ms":-2)", std::nullopt, std::nullopt},
        {R"("budget":-3,"ms":null)", std::nullopt, std::nullopt},
        {R"("budget":1e2,"ms":"1")", std::nullopt, std::nullopt},
        {R"("budget":18446744073709551616)", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const FigurePlanRequest read = read_figure_request(*parse_json(std::string("{") + c.members + "}")).value();
        EXPECT_EQ(read.budget, c.budget) << c.members;
        EXPECT_EQ(read.ms, c.ms) << c.members;
    }
}

// Read as the solve entry reads numbers: past the double range a member is a number still,
// one that "budget" and "ms" ignore, and the request draws as without them.
TEST_F(FiguresJson, MembersBeyondTheDoubleRangeAreIgnored) {
    solve_json(pack_, K_REQUEST);
    const std::string plain = figures(K_REQUEST);
    ASSERT_NE(plain, "[]");
    EXPECT_EQ(figures(R"({"key":"k","inputs":{"a":"3 m","b":2},"ms":1e999})"), plain);
    EXPECT_EQ(figures(R"({"key":"k","inputs":{"a":"3 m","b":2},"budget":1e999})"), plain);
}

TEST_F(FiguresJson, NothingToDrawGivesAnEmptyList) {
    EXPECT_EQ(figures("not json"), "[]");
    EXPECT_EQ(figures(R"({"key":"q"})"), "[]");
    dispatcher_.answer = NativeInvalid{"no"};
    solve_json(pack_, K_REQUEST);
    EXPECT_EQ(figures(K_REQUEST), "[]");
}

TEST_F(FiguresJson, CachedAnswerIsUsedOnItsOwnThreadOnly) {
    const auto calls_of = [this](const std::function<void()>& run) {
        const int before = dispatcher_.calls;
        run();
        return dispatcher_.calls - before;
    };
    solve_json(pack_, K_REQUEST);
    std::string here;
    const int cached = calls_of([&] { here = figures(K_REQUEST); });
    EXPECT_EQ(calls_of([&] { EXPECT_EQ(figures(K_REQUEST), here); }), cached);  // the entry stays for the next reader
    std::string there;
    // Another thread has no entry: it solves the request once more itself.
    EXPECT_EQ(calls_of([&] { std::thread([&] { there = figures(K_REQUEST); }).join(); }), cached + 1);
    EXPECT_EQ(there, here);

    solve_json(pack_, R"({"key":"q"})");  // a failed solve empties the cache
    EXPECT_EQ(calls_of([&] { figures(K_REQUEST); }), cached + 1);
}

TEST_F(FiguresJson, SingleAnswerBarIsTheLastFallback) {
    solve_json(pack_, K_REQUEST);
    const Expected<JsonValue, JsonError> answer = parse_json(figures(K_REQUEST));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->items().size(), 1u);
    const JsonValue& figure = answer->items()[0];
    ASSERT_EQ(figure.members().size(), 4u);
    EXPECT_EQ(figure.members()[0].first, "slug");
    EXPECT_EQ(figure.find("slug")->as_string(), "k-live-1");
    EXPECT_EQ(figure.find("title")->as_string(), "The plate area, as computed");  // the main answer
    EXPECT_EQ(figure.find("caption")->as_string(),
              "The answer for your inputs: the plate area = 6 m^2. Your inputs: a = 3 m, b = 2.");
    const std::string& svg = figure.find("svg")->as_string();
    EXPECT_NE(svg.find(R"(<text class="ovp-mt" x="96" y="20">The plate area = 6 m^2</text>)"), std::string::npos)
        << svg;
}

// Answers of unlike quantities side by side compare nothing: the bar is the main answer's alone,
// named by its label.
TEST(AnswerBars, MainAnswerAlone) {
    FigureContext context;
    const auto row = [](std::string name, std::string unit, double v, std::string label) {
        return OutputRow{std::move(name), std::move(unit), "", JsonValue::number(v), std::move(label)};
    };
    context.rows = {row("v_esc", "m/s", 11180, "Escape speed"), row("v_circ", "m/s", 7905, "Circular speed"),
                    row("dv", "m/s", 3275, "Escape burn")};
    context.primary_refs = {{"v_esc", std::nullopt}, {"v_circ", std::nullopt}};
    const std::optional<FigureDraft> bar = answer_bars_figure(context);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->title, "The computed escape speed");
    EXPECT_EQ(bar->description, "The answer for your inputs: escape speed = 11180 m/s.");
    EXPECT_NE(bar->body.find(">Escape speed (m/s)"), std::string::npos) << bar->body;
    EXPECT_EQ(bar->body.find("Circular speed"), std::string::npos);
    // A list answer has no main number to draw as a bar.
    context.primary_refs = {{"v_esc", 0}};
    EXPECT_FALSE(answer_bars_figure(context));
}

TEST(ComputedTitle, TheOrComputed) {
    EXPECT_EQ(computed_title("The lift"), "The lift, as computed");
    EXPECT_EQ(computed_title("THE LIFT"), "THE LIFT, as computed");
    EXPECT_EQ(computed_title("Lift coefficient"), "The computed lift coefficient");
}

}  // namespace
}  // namespace ov

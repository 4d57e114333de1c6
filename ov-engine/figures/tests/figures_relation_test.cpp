// The figures of a relation's answer: its one answer row, its symbols as the input table, sweeps.
#include <gtest/gtest.h>

#include "engine/capability/solve.h"
#include "engine_test/relation_fixture.h"
#include "figures/context/answer_rows.h"
#include "figures/context/figure_context.h"
#include "figures/planning/plan_figures.h"

namespace ov {
namespace {

using relation_fixture::pack;

const NamedInputs TRIP{{"v", InputValue(std::string("20 m/s"))}, {"t", InputValue(std::string("10 s"))}};

std::string rows_text(const std::vector<OutputRow>& rows) {
    std::string text;
    for (const OutputRow& row : rows)
        text += row.name + "|" + row.unit + "|" + row.meaning + "|" + write_json(row.value) + ";";
    return text;
}

// A relation answer is one row: the symbol solved for, described as the relation describes it.
TEST(FiguresOfRelations, AnswerIsTheSolvedSymbol) {
    EXPECT_EQ(rows_text(output_rows(pack(), "uniform_motion", solve(pack(), "uniform_motion", TRIP, "d"))),
              "d|m|distance travelled|200.0;");
    const NamedInputs weight{{"W", InputValue(std::string("98 N"))}, {"m", InputValue(std::string("10 kg"))}};
    EXPECT_EQ(rows_text(output_rows(pack(), "weight", solve(pack(), "weight", weight, "g"))),
              "g|m/s^2|gravitational acceleration|9.8;");
    // Undescribed symbols have an empty meaning; an answer without a value has no row.
    EXPECT_EQ(rows_text(output_rows(pack(), "uniform_motion", solve(pack(), "uniform_motion", {TRIP[0]}, "t"))), "");
    SolveResult unnamed = solve(pack(), "uniform_motion", {{"d", InputValue(std::string("200 m"))}, TRIP[0]}, "t");
    EXPECT_EQ(rows_text(output_rows(pack(), "uniform_motion", unnamed)), "t|s||10.0;");
}

// Every symbol is a number input in its kind's unit; a positive one may not go below zero.
TEST(FiguresOfRelations, SymbolsFormTheInputTable) {
    std::string table;
    for (const InputInfo& info : input_table(pack(), "uniform_motion")) {
        EXPECT_FALSE(info.spec);
        EXPECT_FALSE(info.max);
        EXPECT_TRUE(info.choices.empty());
        table += info.symbol + "|" + info.meaning + "|" + info.type + "|" + info.unit + "|" +
                 (info.min ? std::to_string(*info.min) : "-") + ";";
    }
    EXPECT_EQ(table, "d|distance travelled|number|m|0.000000;v|speed|number|m/s|0.000000;t||number|s|0.000000;");
    const std::vector<InputInfo> quadratic = input_table(pack(), "quadratic_root");
    ASSERT_EQ(quadratic.size(), 3u);
    EXPECT_FALSE(quadratic[0].min);  // the root may take any sign
    EXPECT_EQ(quadratic[0].unit, "1");
    EXPECT_TRUE(input_table(pack(), "no_such_capability").empty());
}

// The planner sweeps a relation's entered numbers like a procedure's, solving for the target.
TEST(FiguresOfRelations, EnteredNumbersAreSwept) {
    const FigurePlanRequest request{"uniform_motion", TRIP, std::string("d"), std::nullopt, std::nullopt};
    const std::vector<Figure> figures = plan_figures(pack(), request, std::nullopt, [] { return uint64_t{0}; });
    ASSERT_GE(figures.size(), 2u);
    EXPECT_EQ(figures[0].slug, "uniform-motion-live-1");
    EXPECT_EQ(figures[0].title, "Distance travelled as speed varies");
    EXPECT_EQ(figures[0].caption,
              "Distance travelled as speed runs from 5 to 35 m/s, every other input as you entered it (41 solutions). "
              "Marked: your speed = 20 m/s gives distance travelled = 200 m. Your inputs: v = 20 m/s, t = 10 s.");
    EXPECT_EQ(figures[1].title, "Distance travelled as t varies");
    EXPECT_NE(figures[0].svg.find(R"(class="ovp-c")"), std::string::npos);
}

}  // namespace
}  // namespace ov

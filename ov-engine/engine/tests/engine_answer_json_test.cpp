// The answer JSON: its layout, and its text written directly equal to the text of its value.
#include <gtest/gtest.h>

#include <limits>

#include "engine/solve/answer_json.h"
#include "engine/solve/result_builders.h"

namespace ov {
namespace {

SolveResult solved() {
    SolveResult result;
    result.value = 216.65;
    result.unit = "K";
    result.solved_for = "T";
    result.si = {{"h", 11000.0}, {"dT", -0.0}};
    result.values = {{"T", JsonValue::number(216.65), "K"},
                     {"rows", JsonValue::array({JsonValue::number(1.0), JsonValue()}), ""}};
    result.target = "T";
    result.phrase = "static \"temperature\"";
    result.assumptions = {"standard day", "dry\tair"};
    result.name = "Standard atmosphere";
    result.equation = "T = T0 + L h";
    return result;
}

TEST(AnswerJson, WritesTheFieldsInOrderWithTheOptionalOnesWhenPresent) {
    EXPECT_EQ(answer_text(solved()),
              R"({"outcome":"SOLVED","message":"","value":216.65,"unit":"K","solved_for":"T",)"
              R"("si":[["h",11000.0],["dT",-0.0]],"values":[["T",216.65,"K"],["rows",[1.0,null],""]],)"
              R"("target":"T","phrase":"static \"temperature\"","assumptions":["standard day","dry\tair"],)"
              R"("name":"Standard atmosphere","equation":"T = T0 + L h"})");
    EXPECT_EQ(answer_text(result_with_outcome(Outcome::NeedsInput, "needs h")),
              R"({"outcome":"NEEDS_INPUT","message":"needs h","value":null,"unit":null})");
}

TEST(AnswerJson, OutcomeTextsReadBackAndNothingElseReadsAsAnOutcome) {
    for (const Outcome outcome : {Outcome::Solved, Outcome::InvalidInput, Outcome::NeedsInput, Outcome::OutOfScope,
                                  Outcome::Ambiguous, Outcome::InternalError, Outcome::UnrecognizedFormat}) {
        EXPECT_EQ(outcome_from_text(outcome_text(outcome)), outcome) << outcome_text(outcome);
    }
    for (const char* text : {"", "solved", "SOLVED ", "ANSWER"})
        EXPECT_EQ(outcome_from_text(text), std::nullopt) << text;
}

TEST(AnswerJson, TextIsTheTextOfTheValue) {
    SolveResult infinite = solved();
    infinite.value = std::numeric_limits<double>::infinity();
    infinite.unit.reset();
    infinite.si.clear();
    infinite.phrase.clear();
    for (const SolveResult& result : {solved(), infinite, result_with_outcome(Outcome::InvalidInput, "bad\nh")}) {
        EXPECT_EQ(answer_text(result), write_json(answer_json(result)));
    }
}

}  // namespace
}  // namespace ov

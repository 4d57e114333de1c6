#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A model of made-up words that joins "outer" and "inner" by "to", with two ratios of a gate; "how
// much ... drop" asks for a drop, a temperature the model never names.
constexpr const char* RATIO_JOINED_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {"joined_by_to": ["outer", "inner"],
            "asked_by_how": [{"adverb": "much", "quantity": "drop", "units": ["K"], "ending_verbs": ["drop"]}]},
  "procedures": [
    {"key": "test_gate", "name": "Glim gate", "method": "q = k", "primary": "q",
     "topic": "gates", "keywords": ["glim gate"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "gate flux", "expr": {"s": "k"}},
                 {"symbol": "p_p0", "kind": "ratio", "meaning": "zib ratio p/p0", "expr": {"s": "k"}},
                 {"symbol": "T_T0", "kind": "ratio", "meaning": "zab ratio T/T0", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "ratio_joined_fixture",
  "version": "1"
})pack";

class AskAskedRatioJoined : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedRatioJoined() : PackReading(RATIO_JOINED_PACK) {}
};

// A ratio written after words the model joins by "to" ("outer to inner zib ratio p/p0") is the
// asked ratio: that "to" does not end the asked words before it.
TEST_F(AskAskedRatioJoined, ARatioAfterWordsJoinedByToIsAsked) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"for a glim factor of 2, what outer to inner zib ratio p/p0 do you get?", "p_p0"},
        {"outer to inner zab ratio T/T0 at a glim factor of 2", "T_T0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_gate", c.question);
        EXPECT_EQ(reading.target, c.target);
        EXPECT_EQ(testing::joined_doubts(reading), "");
    }
}

// A ratio closing the question after "not", or as the object of a clause with its own subject, is no ratio asked.
TEST_F(AskAskedRatioJoined, ARatioRuledOutOrAlreadyKnownIsNotAsked) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"zib ratio p/p0 at a glim factor of 2, not the zab ratio T/T0", "p_p0"},
        {"zab ratio at a glim factor of 2, not p/p0", "T_T0"},
        {"zib ratio p/p0 at a glim factor of 2? I already know T/T0.", "p_p0"},
        {"zab ratio T/T0 for a glim factor of 2? we have p/p0", "T_T0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_gate", c.question).target, c.target);
    }
}

// A written ratio after the question restates what it asks, whatever dimension or quantity the
// words before it ask ("how much ... drop"); without it they ask for a quantity of no capability.
TEST_F(AskAskedRatioJoined, ARatioAfterTheQuestionAnswersItsWords) {
    const JsonValue restated = ask_question(model, "how much does the zab drop at a glim factor of 2? T/T0");
    EXPECT_EQ(testing::text_of(restated, "outcome"), "SOLVED");
    EXPECT_EQ(testing::text_of(restated, "target"), "T_T0");
    const JsonValue unsaid = ask_question(model, "how much does the zab drop at a glim factor of 2?");
    EXPECT_EQ(testing::text_of(unsaid, "outcome"), "OUT_OF_SCOPE");
}

}  // namespace
}  // namespace ov

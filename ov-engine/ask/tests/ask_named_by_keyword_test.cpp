#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// Two ways of flying a pod from the same mass, named as one thing of two kinds: the speed for
// the steepest glorp angle and the speed for the maximum rate of glorp differ, and "maximum
// glorp" is a keyword of the second only.
constexpr const char* GLORP_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
  "relations": [], "terms": {}, "forms": [], "labels": {}, "model": "glorp_fixture", "version": "1",
  "procedures": [
    {"key": "test_glorp_angle", "name": "Pod speed for the steepest glorp angle", "method": "v = m", "primary": "v",
     "topic": "pods", "keywords": ["glorp angle", "maximum glorp angle", "pod"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "speed for the steepest glorp", "expr": {"s": "m"}},
                 {"symbol": "rc", "kind": "number", "meaning": "rate of glorp at that speed", "expr": {"s": "m"}}]},
    {"key": "test_glorp_rate", "name": "Maximum rate of glorp of a pod", "method": "v = 2 m", "primary": "v",
     "topic": "pods", "keywords": ["rate of glorp", "maximum glorp", "glorp", "pod", "pod speed"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "speed for the maximum rate of glorp",
                  "expr": {"*": [{"s": "m"}, {"n": 2}]}},
                 {"symbol": "gamma", "kind": "number", "meaning": "glorp angle at that speed", "expr": {"s": "m"}}]}]})";

using testing::text_of;

// Two complete readings of the same inputs: a keyword only one capability has, said outside
// the asked words, not inside a longer keyword of the other and not said by its name, chooses
// it; none leaves the choice open.
TEST(AskNamedByKeyword, AKeywordOfOneOfTwoSameInputReadingsChoosesIt) {
    const ModelPack model = testing::load_fixture_pack(GLORP_PACK);
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
    } cases[] = {
        // "maximum glorp" of the second stands inside the first's longer "maximum glorp angle".
        {"What speed does a 3 kg pod fly at for the maximum glorp angle?", "SOLVED", "test_glorp_angle"},
        {"What speed does a 3 kg pod fly at for the maximum glorp and a steep angle?", "SOLVED", "test_glorp_rate"},
        {"What speed does a 3 kg pod fly at for the maximum angle?", "AMBIGUOUS", ""},
        // A keyword of one that the other's name says tells neither.
        {"For a pod speed check: what speed does a 3 kg pod fly at for the maximum angle?", "AMBIGUOUS", ""},
    };
    for (const auto& c : cases) {
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome) << c.question;
        if (*c.capability != '\0') {
            EXPECT_EQ(text_of(answer, "capability"), c.capability) << c.question;
        }
    }
}

}  // namespace
}  // namespace ov

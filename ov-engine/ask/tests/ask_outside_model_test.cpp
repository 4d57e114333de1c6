// Words the model marks as another field's refuse a question, except where the question writes
// them as the model's own names do, in a unit's name, or beside a reading they change nothing of.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// Pods in made-up kinds: the blip speed of a pod and the drift of a glim-locked one. "glim" is a
// word of another field, except in the model's own phrase "glim-locked".
constexpr const char* GLIM_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {"out_of_scope": [{"words": ["glim"], "reason": "another kind of pod"}]},
  "procedures": [
    {"key": "test_blip", "name": "Blip speed of a pod", "method": "v = m", "primary": "v",
     "topic": "pods", "keywords": ["blip"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "blip speed", "expr": {"s": "m"}}]},
    {"key": "test_drift", "name": "Drift of a glim-locked pod", "method": "d = 2 m", "primary": "d",
     "topic": "pods", "keywords": ["drift", "glim-locked pod"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "d", "kind": "number", "meaning": "glim-locked drift",
                  "expr": {"*": [{"s": "m"}, {"n": 2}]}}]}],
  "forms": [], "labels": {}, "model": "glim_fixture", "version": "1"})";

using testing::text_of;

TEST(AskOutsideModel, AnOutsideWordRefusesUnlessWrittenAsTheModelsPhrase) {
    const ModelPack model = testing::load_fixture_pack(GLIM_PACK);
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"What is the blip speed of a 3 kg glim?", "OUT_OF_SCOPE"},
        {"drift of a locked glim pod of 3 kg", "OUT_OF_SCOPE"},        // the words, not the phrase
        {"drift of a glim-locked pod of 3 kg", "SOLVED"},              // the model's phrase
        {"drift of a glim locked pod with a mass of 3 kg", "SOLVED"},  // the same, written apart
    };
    for (const auto& [question, outcome] : cases) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_EQ(text_of(answer, "outcome"), outcome) << text_of(answer, "message");
        if (std::string(outcome) == "OUT_OF_SCOPE") {
            EXPECT_NE(text_of(answer, "message").find("(another kind of pod: 'glim')"), std::string::npos)
                << text_of(answer, "message");
        }
    }
}

// A number written with a currency sign is a sum of money, which no quantity of the model is: a
// question that lacks an input refuses as another field's rather than offering a page.
TEST(AskOutsideModel, ASumOfMoneyIsOutsideTheModel) {
    const ModelPack model = testing::load_fixture_pack(GLIM_PACK);
    const struct {
        const char* question;
        const char* outcome;
        const char* why;
    } cases[] = {
        {"blip speed of a pod sold at $40 per kg", "OUT_OF_SCOPE",
         "(a value of a quantity this model has none of: '$40')"},
        {"blip speed of a pod sold at 35 € a kg", "OUT_OF_SCOPE",
         "(a value of a quantity this model has none of: '35 €')"},
        {"blip speed of a pod", "NEEDS_INPUT", ""},  // a missing input stays missing
    };
    for (const auto& [question, outcome, why] : cases) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_EQ(text_of(answer, "outcome"), outcome);
        EXPECT_NE(text_of(answer, "message").find(why), std::string::npos) << text_of(answer, "message");
    }
}

// A hum level that depends on the height of a place alone, the blip speed of a pod of a mass, and
// the fall time of a drop under the pull of a place. A "zub" changes masses only, so the hum level
// where a zub stands is the model's; a "glim" changes everything but a pull stated; "statute" is
// another field's word, but not in a unit's name.
constexpr const char* SCENE_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "length": {"dim": ["0", "1"], "unit": "m"},
            "number": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {"out_of_scope": [{"words": ["zub"], "reason": "a thing of another field", "changes": ["mass"]},
                             {"words": ["glim"], "reason": "another kind of pod", "given_by": ["pull"]},
                             {"words": ["statute"], "reason": "the law"}]},
  "procedures": [
    {"key": "test_blip", "name": "Blip speed of a pod", "method": "v = m", "primary": "v",
     "topic": "pods", "keywords": ["blip"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "blip speed", "expr": {"s": "m"}}]},
    {"key": "test_hum", "name": "Hum level at a height", "method": "L = h", "primary": "L",
     "topic": "places", "keywords": ["hum"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "height of the place"}],
     "outputs": [{"symbol": "L", "kind": "length", "meaning": "hum level", "expr": {"s": "h"}}]},
    {"key": "test_fall", "name": "Fall time of a drop", "method": "t = d p", "primary": "t",
     "topic": "drops", "keywords": ["fall"],
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "drop depth"},
                {"symbol": "p", "kind": "number", "meaning": "pull of the place"}],
     "outputs": [{"symbol": "t", "kind": "length", "meaning": "fall time",
                  "expr": {"*": [{"s": "d"}, {"s": "p"}]}}]}],
  "forms": [], "labels": {}, "model": "scene_fixture", "version": "1"})";

// A word of another field leaves standing a complete reading whose capability takes nothing the
// word changes; every such word the question says is weighed, and one written in a unit's name
// is the unit.
TEST(AskOutsideModel, AWordOfAnotherFieldRefusesOnlyWhatItChanges) {
    const ModelPack model = testing::load_fixture_pack(SCENE_PACK);
    const struct {
        const char* question;
        const char* outcome;
        const char* why;
    } cases[] = {
        {"A zub stands at a height of 30 m. What is the hum level there?", "SOLVED", ""},
        {"What is the blip speed of a 3 kg zub?", "OUT_OF_SCOPE", "(a thing of another field: 'zub')"},
        {"A glim stands at a height of 30 m. What is the hum level there?", "OUT_OF_SCOPE",
         "(another kind of pod: 'glim')"},
        {"A zub and a glim stand at a height of 30 m. What is the hum level there?", "OUT_OF_SCOPE",
         "(a thing of another field: 'zub')"},
        {"hum level at a height of 2 statute miles", "SOLVED", ""},
        {"hum level at a height of 2 km by statute", "OUT_OF_SCOPE", "(the law: 'statute')"},
        // A reading that takes the pull the question states for the glim's place stands beside it,
        // complete or not: its page asks for what is missing.
        {"On a glim the pull is 3. What is the fall time for a drop depth of 2 m?", "SOLVED", ""},
        {"On a glim the pull is 3. What is the fall time?", "NEEDS_INPUT", ""},
        {"On a glim, what is the fall time for a drop depth of 2 m?", "OUT_OF_SCOPE", "(another kind of pod: 'glim')"},
    };
    for (const auto& [question, outcome, why] : cases) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_EQ(text_of(answer, "outcome"), outcome) << text_of(answer, "message");
        EXPECT_NE(text_of(answer, "message").find(why), std::string::npos) << text_of(answer, "message");
    }
}

}  // namespace
}  // namespace ov

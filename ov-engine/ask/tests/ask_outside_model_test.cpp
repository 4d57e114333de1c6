// Words the model marks as another field's refuse a question, except where the question writes
// them as the model's own names do.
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

}  // namespace
}  // namespace ov

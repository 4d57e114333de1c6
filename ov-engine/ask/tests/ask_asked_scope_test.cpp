#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A pod's maximum zorb angle and its drift rate, from its mass.
constexpr const char* ZORB_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
  "relations": [], "terms": {}, "forms": [], "labels": {}, "model": "zorb_fixture", "version": "1",
  "procedures": [
    {"key": "test_zorb_angle", "name": "Maximum zorb angle of a pod", "method": "a = m", "primary": "a",
     "topic": "pods", "keywords": ["zorb"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "a", "kind": "number", "meaning": "maximum zorb angle", "expr": {"s": "m"}}]},
    {"key": "test_drift_rate", "name": "Drift rate of a pod", "method": "r = m", "primary": "r",
     "topic": "pods", "keywords": ["drift"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "r", "kind": "number", "meaning": "drift rate", "expr": {"s": "m"}}]}]})";

using testing::text_of;

// A word the model never uses before the asked words comments on a quantity the model's words
// after it name in full; before a single word, or a part of a name, it asks for another field's
// quantity.
TEST(AskAskedScope, AnUnknownWordBeforeAFullNameOnlyCommentsOnIt) {
    const ModelPack model = testing::load_fixture_pack(ZORB_PACK);
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"What is the theoretical maximum zorb angle of a 3 kg pod?", "SOLVED"},
        {"What is the maximum zorb angle of a 3 kg pod?", "SOLVED"},
        {"What is the plasma angle of a 3 kg pod?", "OUT_OF_SCOPE"},
        {"What is the exchange rate of a 3 kg pod?", "OUT_OF_SCOPE"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_of(ask_question(model, c.question), "outcome"), c.outcome) << c.question;
}

// Two pod capabilities: the zorb time, and a blip count from a rate whose meaning names seconds.
constexpr const char* ZORB_TIME_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "time": {"dim": ["0", "0", "1"], "unit": "s"},
            "number": {"dim": [], "unit": "1"}},
  "relations": [], "terms": {}, "forms": [], "labels": {}, "model": "zorb_time_fixture", "version": "1",
  "procedures": [
    {"key": "test_zorb_time", "name": "Zorb time of a pod", "method": "t = m", "primary": "t",
     "topic": "pods", "keywords": ["zorb"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}, {"symbol": "k", "kind": "number", "meaning": "zorb factor"}],
     "outputs": [{"symbol": "t", "kind": "time", "meaning": "zorb time", "expr": {"s": "m"}}]},
    {"key": "test_blip_count", "name": "Blips of a pod", "method": "n = m r", "primary": "n",
     "topic": "pods", "keywords": ["blip"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"},
                {"symbol": "r", "kind": "number", "meaning": "blips per second"}],
     "outputs": [{"symbol": "n", "kind": "number", "meaning": "blip count", "expr": {"*": [{"s": "m"}, {"s": "r"}]}}]}]})";

// A unit's name as the asked words ("how many seconds") says the answer's dimension: the page
// offered is the capability the question's words describe, not one whose meanings name the unit.
TEST(AskAskedScope, AUnitsNameAskedNamesNoCapability) {
    const ModelPack model = testing::load_fixture_pack(ZORB_TIME_PACK);
    const JsonValue answer = ask_question(model, "How many seconds does the zorb of a 3 kg pod last?");
    const JsonValue* capability = answer.find("capability");
    ASSERT_NE(capability, nullptr);
    EXPECT_EQ(capability->as_string(), "test_zorb_time");
}

// The zorb time of a pod, with "how long does it take" asking for a time.
constexpr const char* ZORB_TAKES_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "time": {"dim": ["0", "0", "1"], "unit": "s"}},
  "relations": [], "forms": [], "labels": {}, "model": "zorb_takes_fixture", "version": "1",
  "terms": {"asked_by_how": [{"adverb": "long", "quantity": "time", "units": ["s"], "ending_verbs": ["take"]}]},
  "procedures": [
    {"key": "test_zorb_time", "name": "Zorb time of a pod", "method": "t = m", "primary": "t",
     "topic": "pods", "keywords": ["zorb"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "t", "kind": "time", "meaning": "zorb time", "expr": {"s": "m"}}]}]})";

// When a verb after "how" chose the quantity ("how long does it take"), the words after it tell
// what happens: a word the model never uses there asks for no quantity of another field.
TEST(AskAskedScope, WordsAfterAVerbThatChoseTheQuantityAreNotAsked) {
    const ModelPack model = testing::load_fixture_pack(ZORB_TAKES_PACK);
    EXPECT_EQ(text_of(ask_question(model, "How long does it take to wobble down a 3 kg zorb pod?"), "outcome"),
              "SOLVED");
    EXPECT_EQ(text_of(ask_question(model, "How long is the wobble fee of a 3 kg zorb pod?"), "outcome"),
              "OUT_OF_SCOPE");
}

// A closing clause taken as the asked phrase with no intent word before it, holding no word of
// the model, does not say what is asked; an opening phrase of such words asks for another field's
// quantity.
TEST(AskAskedScope, AClosingClauseOfUnknownWordsAsksNothingElse) {
    const ModelPack model = testing::load_fixture_pack(ZORB_TIME_PACK);
    EXPECT_EQ(text_of(ask_question(model, "Zorb time of a 3 kg pod, fired sideways?"), "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text_of(ask_question(model, "wobble fee of a 3 kg pod"), "outcome"), "OUT_OF_SCOPE");
}

// A pod's drift speed from its mass; "how fast" asks for a speed, and a pod is what moves.
constexpr const char* POD_DRIFT_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [], "forms": [], "labels": {}, "model": "pod_drift_fixture", "version": "1",
  "terms": {"asked_by_how": [{"adverb": "fast", "units": ["m/s"]}], "scene_words": ["pod"]},
  "procedures": [
    {"key": "test_pod_drift", "name": "Drift speed of a pod", "method": "v = m", "primary": "v",
     "topic": "pods", "keywords": ["drift"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "velocity", "meaning": "drift speed", "expr": {"s": "m"}}]}]})";

// "how fast is it wobbling": after a form of "be", a last word in "-ing" is the clause's verb, and
// "how fast" names the quantity; the subject, what moves, asks for nothing of another field.
TEST(AskAskedScope, AProgressiveVerbAfterHowNamesNoQuantity) {
    const ModelPack model = testing::load_fixture_pack(POD_DRIFT_PACK);
    EXPECT_EQ(text_of(ask_question(model, "A 3 kg pod drifts. How fast is it wobbling?"), "outcome"), "SOLVED");
    EXPECT_NE(text_of(ask_question(model, "A 3 kg pod drifts. How fast is the pod wobbling?"), "outcome"),
              "OUT_OF_SCOPE");
}

// A pod's zorb power from its mass.
constexpr const char* ZORB_POWER_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "power": {"dim": ["1", "2", "-3"], "unit": "W"}},
  "relations": [], "terms": {}, "forms": [], "labels": {}, "model": "zorb_power_fixture", "version": "1",
  "procedures": [
    {"key": "test_zorb_power", "name": "Zorb power of a pod", "method": "P = m", "primary": "P",
     "topic": "pods", "keywords": ["zorb"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "P", "kind": "power", "meaning": "zorb power", "expr": {"s": "m"}}]}]})";

// Any unit's name asked after "how many" says the answer's dimension, power as well as time:
// it asks for no quantity of another field.
TEST(AskAskedScope, HowManyOfAUnitsNameAsksInThatUnit) {
    const ModelPack model = testing::load_fixture_pack(ZORB_POWER_PACK);
    for (const char* question :
         {"How many watts does the zorb of a 3 kg pod draw?", "How many kilowatts does a 3 kg pod need to zorb?"}) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_NE(text_of(answer, "outcome"), "OUT_OF_SCOPE");
        EXPECT_EQ(text_of(answer, "capability"), "test_zorb_power");
    }
}

}  // namespace
}  // namespace ov

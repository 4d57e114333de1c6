#include <gtest/gtest.h>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A pod's blip speed and zorb speed from its mass, and a hull's glow from its flurb.
constexpr const char* POD_SPEEDS_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
  "relations": [], "forms": [], "labels": {}, "model": "pod_speeds_fixture", "version": "1",
  "terms": {"effects": [{"words": ["wind"], "left_out_by": ["test_pod_speeds"]}]},
  "procedures": [
    {"key": "test_pod_speeds", "name": "Blip and zorb speeds of a pod", "method": "v = m; z = 2 m", "primary": "v",
     "topic": "pods", "keywords": ["pod speed"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "blip speed", "expr": {"s": "m"}},
                 {"symbol": "z", "kind": "number", "meaning": "zorb speed",
                  "expr": {"*": [{"s": "m"}, {"n": 2}]}}]},
    {"key": "test_hull_glow", "name": "Glow of a hull", "method": "g = f", "primary": "g", "topic": "hulls",
     "keywords": ["hull glow"], "inputs": [{"symbol": "f", "kind": "number", "meaning": "hull flurb"}],
     "outputs": [{"symbol": "g", "kind": "number", "meaning": "hull glow", "expr": {"s": "f"}}]}]})";

using testing::text_of;

// A "not" that opens a phrase before the model's words sets aside what is not asked: it vetoes
// only the reading whose asked output is what it names. A "not" after a verb negates its clause: it
// vetoes a reading where the clause states a value or says a word that reading reads (of its capability, a hyphenated
// word in every piece). One whose clause says nothing a reading reads, or that negates the asker ("I don't know"),
// turns no reading: the reader answers a flurbed pod as it does one not flurbed, whatever a hull does.
TEST(AskContrast, ANotOpeningAPhraseSetsAsideWhatIsNotAsked) {
    const ModelPack model = testing::load_fixture_pack(POD_SPEEDS_PACK);
    const struct {
        const char* question;
        const char* outcome;
        const char* target;
    } cases[] = {
        {"What is the blip speed of a 3 kg pod (not the zorb speed)?", "SOLVED", "v"},
        {"Zorb speed of a 3 kg pod, not the blip one?", "SOLVED", "z"},
        {"What is the zorb speed of a 3 kg pod? Not the blip speed.", "SOLVED", "z"},
        {"What is the blip speed of a 3 kg pod (not the blip speed)?", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod that is not zorbing?", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod (not flurbed)?", "SOLVED", "v"},
        {"The scale is not calibrated. What is the blip speed of a 3 kg pod?", "SOLVED", "v"},
        {"I don't understand pods well: what is the blip speed of a 3 kg pod?", "SOLVED", "v"},
        {"What is the blip speed of a 3 kg pod? The mass is not right.", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod? The zorb speed is not small.", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod? The wind is not calm.", "NEEDS_INPUT", ""},  // an effect it leaves out
        {"What is the blip speed of a 3 kg pod? My friend says the hull does not glow.", "SOLVED", "v"},
        {"I hope it won't be blip-happy. What is the blip speed of a 3 kg pod?", "SOLVED", "v"},
        {"What is the glow of a hull of flurb 3? The pod is not zorbing.", "SOLVED", "g"},
        {"What is the glow of a hull of flurb 3? The hull is not zorbing.", "NEEDS_INPUT", ""},
        // A leaving-out word closing its clause leaves nothing out; one before the model's words does.
        {"Wait no, what is the blip speed of a 3 kg pod?", "SOLVED", "v"},
        {"What is the blip speed of a 3 kg pod, no wind?", "SOLVED", "v"},
        {"What is the blip speed of a 3 kg pod with no zorb speed?", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod, instead of the zorb speed?", "SOLVED", "v"},
        // What tells the set-aside phrase apart must all fit the asked output: a zorb speed is no blip.
        {"What is the blip of a 3 kg pod, not the zorb speed?", "SOLVED", "v"},
        // The capability's name names its main output only by words no other output holds.
        {"Blip speed of a 3 kg pod, not the zorb one?", "SOLVED", "v"},
        // Set aside after a comma as in brackets: its words ask nothing.
        {"A 3 kg pod: zorb speed, not the blip speed.", "SOLVED", "z"},
        // What is set aside reaches to its clause's end: "of the zorb" tells it from the blip speed.
        {"A 3 kg pod. Not the speed of the zorb: the blip speed?", "SOLVED", "v"},
        {"A 3 kg pod. Not the speed of the zorb: the zorb speed?", "NEEDS_INPUT", ""},
        {"What is the blip speed of a 3 kg pod instead of a 2 kg one?", "NEEDS_INPUT", ""},
        // A restatement says the question again: its words are the ones that ask.
        {"What is the blip speed, I mean the zorb speed, of a 3 kg pod?", "SOLVED", "z"},
        {"What is the blip speed of a 3 kg pod? I mean it, thanks.", "SOLVED", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome) << text_of(answer, "message");
        if (std::string_view(c.target).empty()) continue;
        EXPECT_EQ(text_of(answer, "target"), c.target);
    }
}

// A supposition states values; one of a change by a factor or an amount ("twice as heavy", "10 % more") states no value
// of what it changes, and the reader refuses rather than answer the values as written. A hedge ("more or less") or a
// comparison outside a supposition supposes nothing.
TEST(AskContrast, ASuppositionStatesValuesButNoneForAChangeByAFactor) {
    const ModelPack model = testing::load_fixture_pack(POD_SPEEDS_PACK);
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"Suppose the pod were 3 kg. What is its blip speed?", "SOLVED"},
        {"What if the pod mass were 3 kg? Blip speed?", "SOLVED"},
        {"If the pod were 3 kg, what would its blip speed be?", "SOLVED"},
        {"Assuming the pod mass is 3 kg, what is the zorb speed?", "SOLVED"},
        {"Suppose the pod were twice as heavy. What is the blip speed of a 3 kg pod?", "NEEDS_INPUT"},
        {"What if the pod mass were 10 % more? Blip speed of a 3 kg pod?", "NEEDS_INPUT"},
        {"A 3 kg pod: what would its blip speed be if its mass were doubled?", "NEEDS_INPUT"},
        {"Blip speed of a 3 kg pod? And if the pod were 1 kg heavier?", "NEEDS_INPUT"},
        {"Suppose the zorb speed were half as big. What is the blip speed of a 3 kg pod?", "NEEDS_INPUT"},
        // A value supposed "instead" is stated; in place of another value stated too, the two are in doubt.
        {"And if the pod were 3 kg instead? What would its blip speed be?", "SOLVED"},
        {"What is the zorb speed if the pod mass were 3 kg instead?", "SOLVED"},
        {"Blip speed of a 3 kg pod? And if the pod were 4 kg instead?", "NEEDS_INPUT"},
        {"What if the pod mass were 10 % less? Blip speed of a 3 kg pod?", "NEEDS_INPUT"},
        {"Assuming the pod is more or less round, what is the blip speed of a 3 kg pod?", "SOLVED"},
        {"The pod is heavier than it looks: what is the blip speed of a 3 kg pod?", "SOLVED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome) << text_of(answer, "message");
    }
}

// A value that a "not" opening its phrase rules out is no input, and the notes say so.
TEST(AskContrast, AValueAfterNotIsRuledOut) {
    const ModelPack model = testing::load_fixture_pack(POD_SPEEDS_PACK);
    for (const char* question : {"What is the blip speed of a pod of 3 kg, not 4 kg?",
                                 "What is the blip speed of a pod (not 4 kg) of 3 kg?"}) {
        SCOPED_TRACE(question);
        const std::string answer = write_json(ask_question(model, question));
        EXPECT_NE(answer.find(R"("outcome":"SOLVED")"), std::string::npos) << answer;
        EXPECT_NE(answer.find("'not 4 kg' is ruled out: not read"), std::string::npos) << answer;
    }
}

}  // namespace
}  // namespace ov

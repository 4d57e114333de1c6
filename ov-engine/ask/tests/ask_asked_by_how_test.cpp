#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// Wobbles of a made-up kind: a wobble at a speed has a radius (a length, the main result) and a
// time for one whole wobble; "how long" may ask for either. A second capability gives the glim
// rate at maximum zonk, a result whose words carry a condition of the capability's own name.
constexpr const char* WOBBLE_PACK = R"({
  "kinds": {"length": {"dim": ["0", "1"], "unit": "m"}, "time": {"dim": ["0", "0", "1"], "unit": "s"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}, "number": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {
    "asked_by_how": [{"adverb": "long", "units": ["s", "m"]},
                     {"adverb": "long", "quantity": "time", "units": ["s"], "ending_verbs": ["take", "last"]},
                     {"adverb": "wide", "quantity": "radius", "units": ["m"]},
                     {"adverb": "far", "units": ["m"]}, {"adverb": "slow", "units": ["s"]},
                     {"adverb": "much", "quantity": "drop", "units": ["m/s"], "ending_verbs": ["shed", "sheds"]}],
    "phrases": [{"written": "full 9", "model": "9 wobble"}]},
  "procedures": [
    {"key": "test_wobble", "name": "Wobble at a speed", "method": "R = v", "primary": "R",
     "topic": "wobbles", "keywords": ["wobble", "wobble radius"],
     "inputs": [{"symbol": "v", "kind": "velocity", "meaning": "wobble speed"}],
     "outputs": [{"symbol": "R", "kind": "length", "meaning": "wobble radius", "expr": {"*": [{"s": "v"}, {"n": 1}]}},
                 {"symbol": "t_9", "kind": "time", "meaning": "time for a 9-step wobble",
                  "expr": {"*": [{"s": "v"}, {"n": 2}]}},
                 {"symbol": "v_end", "kind": "velocity", "meaning": "end speed", "expr": {"*": [{"s": "v"}, {"n": 3}]}},
                 {"symbol": "v_drop", "kind": "velocity", "meaning": "wobble drop", "expr": {"*": [{"s": "v"}, {"n": 4}]}}]},
    {"key": "test_max_zonk", "name": "Maximum zonk of a blip", "method": "z = b", "primary": "z_max",
     "topic": "blips", "keywords": ["zonk", "maximum zonk"],
     "inputs": [{"symbol": "b", "kind": "number", "meaning": "blip number"}],
     "outputs": [{"symbol": "z_max", "kind": "number", "meaning": "maximum zonk", "expr": {"s": "b"}},
                 {"symbol": "g", "kind": "number", "meaning": "glim rate at maximum zonk",
                  "expr": {"*": [{"s": "b"}, {"n": 3}]}},
                 {"symbol": "w", "kind": "number", "meaning": "wob angle at the maximum",
                  "expr": {"*": [{"s": "b"}, {"n": 4}]}}]}],
  "forms": [], "labels": {}, "model": "wobble_fixture", "version": "1"})";

using testing::text_of;

class AskAskedByHow : public ::testing::Test {
protected:
    const ModelPack model = testing::load_fixture_pack(WOBBLE_PACK);
};

// A verb the model lists for "how long" ("take") says a time is asked, wherever it stands in the
// asking clause, and is no word of the quantity; a phrase of the model may hold a number
// ("full 9"), matched as written.
TEST_F(AskAskedByHow, AVerbOfTheAdverbChoosesTheQuantity) {
    struct Case {
        const char* question;
        const char* outcome;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"How long does a wobble take at 3 m/s?", "SOLVED", "t_9"},
        {"At 3 m/s, how long does a wobble take?", "SOLVED", "t_9"},
        {"How long does a full 9 last at 3 m/s?", "SOLVED", "t_9"},
        // Without the verb "how long" may ask for a length as well: the radius is the wobble's result.
        {"How long is the wobble radius at 3 m/s?", "SOLVED", "R"},
        // Any word between "how" and a verb asks as an adverb does; the model says for what.
        {"How wide can a wobble be at 3 m/s?", "SOLVED", "R"},
        {"How wide is a wobble at 3 m/s?", "SOLVED", "R"},
        // After "how much" the noun before the verb measures what the verb names: the speed a
        // wobble sheds is its drop, whatever the noun ("pace") or symbol ("dv") says it in.
        {"How much speed does a wobble shed at 3 m/s?", "SOLVED", "v_drop"},
        {"How much pace does a wobble shed at 3 m/s?", "SOLVED", "v_drop"},
        {"At 3 m/s, how much dv do I shed in a wobble?", "SOLVED", "v_drop"},
        {"What is the end speed of a wobble at 3 m/s?", "SOLVED", "v_end"},
        // The name of a kind asked alone names the one output of its dimension; of two, neither.
        {"How much time does a wobble at 3 m/s need?", "SOLVED", "t_9"},
        {"How much velocity does a wobble at 3 m/s need?", "OUT_OF_SCOPE", ""},
        // An adverb closing the question alone asks for the one output of its dimensions; of two, neither.
        {"A wobble at 3 m/s: how far?", "SOLVED", "R"},
        {"A wobble at 3 m/s: how long?", "NEEDS_INPUT", "R"},
        // A pronoun asks nothing: the adverb names the output before the main result (the radius) is taken.
        {"A wobble at 3 m/s: how slow is it?", "SOLVED", "t_9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        EXPECT_EQ(text_of(answer, "target"), c.target);
    }
}

// A subject after "how", its adverb and an auxiliary ("can it still ...", "can our flurpy zonk
// ...") opens a clause about what the subject does: its words name no quantity, the adverb does,
// or its units say the dimension, for a reading that reads every value.
TEST_F(AskAskedByHow, AClauseAfterASubjectNamesNoQuantity) {
    struct Case {
        const char* question;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"A wobble at 3 m/s: how wide can it still get?", "R"},
        {"I wobble at 3 m/s. How wide do I really get?", "R"},
        // "am" is a form of "be": a verb in "-ing" after it is the clause's verb.
        {"I wobble at 3 m/s. How wide am I spinning?", "R"},
        // A noun phrase after an auxiliary is a subject as a pronoun is.
        {"A wobble at 3 m/s: how wide can our flurpy zonk get?", "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
        EXPECT_EQ(text_of(answer, "target"), c.target);
    }
    // A reading that lacks a value is no sign the clause's words belong to this model.
    EXPECT_EQ(text_of(ask_question(model, "A wobble: how wide can it still get?"), "outcome"), "OUT_OF_SCOPE");
    // Without a subject the words after the adverb are still the asked ones.
    EXPECT_EQ(text_of(ask_question(model, "A wobble at 3 m/s: how wide a flurpiness?"), "outcome"), "OUT_OF_SCOPE");
}

// A result whose words carry the condition the capability is named for ("glim rate at maximum
// zonk") is not what a question asks that never says the condition, even when the asked words
// are the result's head ("glim rate").
TEST_F(AskAskedByHow, AResultWithAnUnsaidConditionIsNotAnswered) {
    EXPECT_NE(text_of(ask_question(model, "glim rate at blip 3?"), "outcome"), "SOLVED");
    EXPECT_NE(text_of(ask_question(model, "What is the glim rate for blip number 3?"), "outcome"), "SOLVED");
    const JsonValue said = ask_question(model, "What is the glim rate at maximum zonk for blip number 3?");
    EXPECT_EQ(text_of(said, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(said, "target"), "g");
    // A symbol names the result, not the condition it holds at.
    EXPECT_NE(text_of(ask_question(model, "blip number 3: g?"), "outcome"), "SOLVED");
    // A condition of one word ("at the maximum") is the qualifier itself.
    EXPECT_NE(text_of(ask_question(model, "What is the wob angle for blip number 3?"), "outcome"), "SOLVED");
    const JsonValue at_maximum = ask_question(model, "What is the wob angle at the maximum for blip number 3?");
    EXPECT_EQ(text_of(at_maximum, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(at_maximum, "target"), "w");
}

}  // namespace
}  // namespace ov

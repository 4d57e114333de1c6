#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words: a gate whose two zib rates differ only by a common word ("before",
// "after") that the model writes in other forms, a roll whose optional input explains in
// brackets which output it leaves out, and a swing with a quantity counted in a unit.
constexpr const char* TOLD_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "before", "written": ["frontwise"]}, {"word": "after", "written": ["rearwise"]}],
    "counting_units": [{"unit": "dz", "meaning": "heft count"}]
  },
  "procedures": [
    {"key": "test_gate", "name": "Glim gate", "method": "q = k", "primary": "q",
     "topic": "gates", "keywords": ["glim gate"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "frontwise glim factor"}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "gate flux", "expr": {"s": "k"}},
                 {"symbol": "z1", "kind": "ratio", "meaning": "zib rate just before the gate", "expr": {"s": "k"}},
                 {"symbol": "z2", "kind": "ratio", "meaning": "zib rate just after the gate", "expr": {"s": "k"}}]},
    {"key": "test_roll", "name": "Roll along a path", "method": "d = h", "primary": "d",
     "topic": "rolls", "keywords": ["roll"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "path drop"},
                {"symbol": "v", "kind": "speed", "required": false,
                 "meaning": "brisk pace along the path (optional: without it the path rest time is left out)"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "path length", "expr": {"s": "h"}},
                 {"symbol": "t", "kind": "time", "meaning": "rest time", "expr": {"s": "h"}}]},
    {"key": "test_swing", "name": "Swing of a glim", "method": "w = k", "primary": "w",
     "topic": "swings", "keywords": ["swing"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "w", "kind": "length", "meaning": "swing width", "expr": {"s": "k"}},
                 {"symbol": "s", "kind": "length", "meaning": "swing drop", "expr": {"s": "k"}},
                 {"symbol": "n", "kind": "ratio", "meaning": "heft count", "expr": {"s": "k"}},
                 {"symbol": "v", "kind": "speed", "meaning": "glint speed", "expr": {"s": "k"}},
                 {"symbol": "hr", "kind": "ratio", "meaning": "maximum rate of heft", "expr": {"s": "k"}},
                 {"symbol": "hv", "kind": "speed", "meaning": "speed for the maximum rate of heft",
                  "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "told_fixture",
  "version": "1"
})pack";

class AskAskedTold : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedTold() : PackReading(TOLD_PACK) {}
};

// Outputs the asked words fit equally are told apart by a word of the asking sentence that only
// one of them has, in any form the model writes it; a word labelling a given value tells nothing.
TEST_F(AskAskedTold, AWordOfTheAskingSentenceTellsTiedOutputsApart) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"Frontwise glim factor 2: what is the zib rate just before the gate?", "z1"},
        {"Frontwise glim factor 2: what is the zib rate just after the gate?", "z2"},
        {"Frontwise glim factor 2: zib rate right after the gate?", "z2"},
        {"Frontwise glim factor 2. What's the zib rate rearwise of it?", "z2"},
        {"Frontwise glim factor 2: what is the zib rate?", std::nullopt},
        {"What is the zib rate with a frontwise glim factor of 2?", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_gate", c.question).target, c.target);
    }
}

// An input's explanation in brackets names nothing that is asked: the asked rest time is the
// output, though the optional input's explanation mentions it.
TEST_F(AskAskedTold, AnInputsExplanationDoesNotMakeItTheAskedQuantity) {
    const Reading reading =
        read("test_roll", "What is the path rest time for a drop of 30 m at a brisk pace of 5 m/s?");
    EXPECT_EQ(reading.target, std::optional<std::string>("t"));
    EXPECT_FALSE(testing::has_doubt(reading, DoubtKind::AskedIsInput));
    const Reading asked_input = read("test_roll", "What is the brisk pace along the path for a drop of 30 m?");
    EXPECT_TRUE(testing::has_doubt(asked_input, DoubtKind::AskedIsInput));
}

// The asked words in other forms: a unit the model counts a quantity in after "how many", a unit
// measuring the quantity named after "of"; "am", an aside in brackets, "used", "due" and the verb
// after a subject ("how fast does the glint zoom") are no words of the quantity.
TEST_F(AskAskedTold, HowManyAsksByTheUnitsWords) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"How many dz does a swing with a glim factor of 2 hold?", "n"},
        {"Glim factor 2: how many m of swing drop?", "s"},
        {"what swing drop am i at with a glim factor of 2", "s"},
        {"Glim factor 2: what is the swing (outer) drop?", "s"},
        {"How fast does the glint zoom at a glim factor of 2?", "v"},
        {"what is the swing drop used in the heft count at a glim factor of 2", "s"},
        {"swing drop due to a glim factor of 2?", "s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_swing", c.question);
        EXPECT_EQ(reading.target, std::optional<std::string>(c.target));
        EXPECT_TRUE(reading.doubts.empty()) << doubt_texts(reading.doubts).front();
    }
}

// Words after "of" that run to another output's noun make one compound naming that output.
TEST_F(AskAskedTold, AnOfPhraseRunningToANounNamesThatOutput) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"Glim factor 2: what is the maximum rate of heft speed?", "hv"},
        {"Glim factor 2: what is the maximum rate of heft?", "hr"},
        {"Glim factor 2: what is the maximum rate of heft at a speed of 3 m/s?", "hr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_swing", c.question).target, std::optional<std::string>(c.target));
    }
}

// A verb after a pronoun is no clause of a subject and its verb: its word stays asked.
TEST_F(AskAskedTold, AVerbAfterAPronounStaysAsked) {
    EXPECT_FALSE(read("test_swing", "How fast should I zoom at a glim factor of 2?").doubts.empty());
}

}  // namespace
}  // namespace ov

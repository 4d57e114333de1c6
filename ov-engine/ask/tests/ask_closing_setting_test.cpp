#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words whose phrase "flat track" implies a track height of 0 m and whose
// scenes include a "yard", and a hop whose name's noun is no word of its outputs, one of whose
// outputs is written with a word of both as its symbol and another is a ratio of it.
constexpr const char* CLOSING_SETTING_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "implied_inputs": [{"phrase": "flat track", "meaning": "height", "unit": "m", "value": "0 m"}],
    "scene_words": ["yard"]
  },
  "procedures": [
    {"key": "test_cart", "name": "Cart roll", "method": "v = k", "primary": "d",
     "topic": "carts", "keywords": ["cart roll"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"},
                {"symbol": "h", "kind": "length", "meaning": "track height"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "roll length", "expr": {"s": "h"}},
                 {"symbol": "v", "kind": "speed", "meaning": "zib speed", "expr": {"s": "k"}}]},
    {"key": "test_hop", "name": "Blip hop", "method": "w = h", "primary": "w",
     "topic": "hops", "keywords": ["blip hop"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "hop height"}],
     "outputs": [{"symbol": "w", "kind": "length", "meaning": "zib span", "expr": {"s": "h"}},
                 {"symbol": "zib_u", "kind": "speed", "meaning": "zib pace", "expr": {"s": "h"}},
                 {"symbol": "q", "kind": "ratio", "meaning": "pace ratio", "expr": {"s": "h"}}]},
    {"key": "test_dash", "name": "Glim dash", "method": "w = h", "primary": "w",
     "topic": "dashes", "keywords": ["glim dash"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "dash zib"}],
     "outputs": [{"symbol": "w", "kind": "length", "meaning": "dash length", "expr": {"s": "h"}},
                 {"symbol": "r", "kind": "ratio", "meaning": "rest-to-dash zib ratio", "expr": {"s": "h"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "closing_setting_fixture",
  "version": "1"
})pack";

class AskClosingSetting : public ::testing::Test, protected testing::PackReading {
protected:
    AskClosingSetting() : PackReading(CLOSING_SETTING_PACK) {}
};

// A closing clause of words that only say the setting ("..., flat track?") asks nothing: the
// opening words ask. A closing clause naming a quantity still asks.
TEST_F(AskClosingSetting, AClosingClauseThatSaysTheSettingAsksNothing) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"zib speed for a glim factor of 2, flat track?", "v"},
        {"zib speed for a glim factor of 2, yard?", "v"},
        {"glim factor of 2, flat track, roll length?", "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_cart", c.question).target, c.target);
    }
}

// A question typed as labelled values with no intent word: when it opens with a label ("k 2",
// "k=2"), the words closing it after the last value and its unit ask; the label word that runs
// into a number is no word of the asked quantity. A question opening with its asked words keeps them.
TEST_F(AskClosingSetting, ClosingWordsAfterLabelledValuesAsk) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"k 2 h 3 m zib speed?", "v"},
        {"cart k 2 h 3 m zib speed?", "v"},
        {"k 2 h 3 m roll length?", "d"},
        {"zib speed k 2 h 3 m", "v"},
        {"cart roll zib speed k 2 h 3 m?", "v"},
        {"zib speed at 3 m track height?", "v"},
        {"k=2 h 3 m zib speed?", "v"},
        // After a one-word label and its value, the words up to the next condition ask.
        {"k 2 zib speed at 3 m track height", "v"},
        {"k 2 roll length for a 3 m track height", "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        testing::expect_asked_target(read("test_cart", c.question), c.target);
    }
}

// After words naming the capability, or qualifying its outputs alike, one closing noun that ends an
// output's name asks for that output, whatever mark closes the question.
TEST_F(AskClosingSetting, OneClosingNounNamesTheOutputItEnds) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"hop 3 m pace", "zib_u"},
        {"hop 3 m pace!", "zib_u"},
        {"hop 3 m span", "w"},
        {"hop 3 m pace ratio", "q"},  // the noun the ratio's name ends with, where "pace" alone asks for the pace
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        testing::expect_asked_target(read("test_hop", c.question), c.target);
    }
    // "zib" of zib_u only qualifies it: the closing noun names the output.
    EXPECT_EQ(read("test_hop", "zib 3 m span").target, "w");
    // Words of a ratio without its noun name no ratio: a rest zib is a length, no zib ratio.
    testing::expect_asked_target(read("test_dash", "glim dash 3 m: zib ratio?"), "r");
    EXPECT_NE(testing::joined_doubts(read("test_dash", "glim dash 3 m: rest zib?")), "");
}

// Closing words with a subject of their own are a clause that tells, not a name: "I already know the span" asks
// nothing, and the words before it ask.
TEST_F(AskClosingSetting, AClosingClauseWithItsSubjectNamesNoOutput) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"hop 3 m span? I already know the zib pace.", "w"},
        {"hop 3 m span? we have the pace ratio", "w"},
        {"blip hop 3 m: what is the pace ratio? I know the span", "q"},
        // ... nor does it hide the closing words before it, which ask.
        {"hop 3 m: pace ratio? I already know the zib span.", "q"},
        {"hop 3 m: zib pace? we have the span", "zib_u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_hop", c.question).target, c.target);
    }
}

// Words after the last value that name another output leave the reading in doubt, even when the
// question opens with its intent words.
TEST_F(AskClosingSetting, ClosingWordsOfAnotherOutputAfterAnIntentAreDoubted) {
    const Reading reading = read("test_cart", "what is the roll length for k 2 and h 3 m zib speed");
    EXPECT_NE(testing::joined_doubts(reading), "");
}

}  // namespace
}  // namespace ov

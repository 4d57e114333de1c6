#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words whose vocabulary says "how fast" asks for a speed and "how high" for a
// length, and "how long" for a time or a length: a cart with one speed and one length, a swing with
// two lengths, and a sled with a length and a time.
constexpr const char* BY_DIMENSION_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "asked_by_how": [{"adverb": "fast", "units": ["m/s"]}, {"adverb": "high", "units": ["m"]},
                     {"adverb": "long", "units": ["s", "m"]}]
  },
  "procedures": [
    {"key": "test_cart", "name": "Cart roll", "method": "v = k", "primary": "q",
     "topic": "carts", "keywords": ["cart roll"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "roll flux", "expr": {"s": "k"}},
                 {"symbol": "v", "kind": "speed", "meaning": "glint pace", "expr": {"s": "k"}},
                 {"symbol": "h", "kind": "length", "meaning": "crest reach", "expr": {"s": "k"}}]},
    {"key": "test_swing", "name": "Swing reach", "method": "a = k", "primary": "a",
     "topic": "swings", "keywords": ["swing"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "a", "kind": "length", "meaning": "swing width", "expr": {"s": "k"}},
                 {"symbol": "b", "kind": "length", "meaning": "swing drop", "expr": {"s": "k"}}]},
    {"key": "test_sled", "name": "Sled slide", "method": "d = k", "primary": "d",
     "topic": "sleds", "keywords": ["sled"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "slide reach", "expr": {"s": "k"}},
                 {"symbol": "t", "kind": "time", "meaning": "slide time", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "by_dimension_fixture",
  "version": "1"
})pack";

class AskAskedByDimension : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedByDimension() : PackReading(BY_DIMENSION_PACK) {}
};

// After "how", an adverb and an auxiliary, or a form of "be" and a verb in "-ing", the words
// before the verb are what moves: the adverb's dimension names the output alone of it, and the
// mover is no asked word. Two outputs of that dimension leave the question unread.
TEST_F(AskAskedByDimension, TheAdverbsDimensionNamesTheOutputOfAClausesSubject) {
    const struct {
        const char* key;
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"test_cart", "Glim factor 2. How fast does the wagon go?", "v"},
        {"test_cart", "Glim factor 2: how fast is the wagon moving?", "v"},
        {"test_cart", "How high can the wagon climb with a glim factor of 2?", "h"},
        {"test_swing", "How high can the seat climb with a glim factor of 2?", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        testing::expect_asked_target(read(c.key, c.question), c.target);
    }
}

// "How long" asks for a time or a length: beside a reach and a time it tells neither, so the main
// result is no answer unless the asked words name the output.
TEST_F(AskAskedByDimension, AnAdverbOfTwoDimensionsTellsNothingWhereTheCapabilityGivesBoth) {
    const Reading vague = read("test_sled", "How long is the sled zorping? Glim factor 2");
    EXPECT_EQ(testing::joined_doubts(vague), "the question does not say which quantity it asks for");
    const Reading named = read("test_sled", "How long is the slide time? Glim factor 2");
    EXPECT_EQ(named.target, "t");
    EXPECT_EQ(testing::joined_doubts(named), "");
}

}  // namespace
}  // namespace ov

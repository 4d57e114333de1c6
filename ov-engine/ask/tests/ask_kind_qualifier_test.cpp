#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"

namespace ov {
namespace {

// A zorp gauge reads a blip ratio and gives a plain zorp speed, a glim angle and, only when a
// width is stated, a rim length. "plain", "blip" and "crag" name kinds of a noun in this model; a
// crag meter gives the crag zorp speed, a halt stopper the halt speed and a zorp tally a plain
// zorp number.
constexpr const char* KIND_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}, "length": {"dim": ["0", "1"], "unit": "m"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"kind_qualifiers": ["plain", "blip", "crag"]},
  "procedures": [
    {"key": "test_gauge", "name": "Zorp gauge", "method": "u = r", "primary": "u", "topic": "gauges",
     "keywords": ["zorp gauge"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"},
                {"symbol": "w", "kind": "length", "meaning": "gauge width", "required": false}],
     "outputs": [{"symbol": "u", "kind": "velocity", "meaning": "plain zorp speed", "expr": {"s": "r"}},
                 {"symbol": "g", "kind": "ratio", "meaning": "glim angle", "expr": {"s": "r"}},
                 {"symbol": "L", "kind": "length", "meaning": "rim length (only when w is given)",
                  "expr": {"s": "w"}}]},
    {"key": "test_crag", "name": "Crag meter", "method": "c = d", "primary": "c", "topic": "meters",
     "keywords": ["crag meter"],
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "crag depth"}],
     "outputs": [{"symbol": "c", "kind": "velocity", "meaning": "crag zorp speed", "expr": {"s": "d"}}]},
    {"key": "test_stopper", "name": "Halt stopper", "method": "s = d", "primary": "s", "topic": "stoppers",
     "keywords": ["halt stopper"],
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "crag depth"}],
     "outputs": [{"symbol": "s", "kind": "velocity", "meaning": "halt speed", "expr": {"s": "d"}}]},
    {"key": "test_tally", "name": "Zorp tally", "method": "n = r", "primary": "n", "topic": "tallies",
     "keywords": ["zorp tally"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "n", "kind": "ratio", "meaning": "plain zorp number", "expr": {"s": "r"}}]}
  ],
  "forms": [], "labels": {}, "model": "kind_qualifier_fixture", "version": "1"})pack";

class AskKindQualifier : public ::testing::Test, protected testing::PackReading {
protected:
    AskKindQualifier() : PackReading(KIND_PACK) {}
};

struct KindCase {
    const char* question;
    bool another_kind;  // the reading doubts that its target is what is asked
};

// A word that names a kind of the asked noun, before it, asks for that kind: the target named
// with another kind, which the question never says, is not what is asked. A word the model does
// not list as a kind, or the target's own kind said before the values, changes nothing.
TEST_F(AskKindQualifier, AnotherKindOfTheAskedNounIsNotTheTarget) {
    const KindCase cases[] = {
        {"What is the zorp speed at blip ratio 3?", false},
        {"What is the plain zorp speed at blip ratio 3?", false},
        {"What is the crag zorp speed at blip ratio 3?", true},
        {"What is the crag zorp speed, the plain one, at blip ratio 3?", false},
        {"What is the shiny zorp speed at blip ratio 3?", false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_gauge", c.question);
        EXPECT_EQ(reading.target, std::optional<std::string>("u"));
        EXPECT_EQ(testing::has_doubt(reading, DoubtKind::AskedOtherKind), c.another_kind)
            << testing::joined_doubts(reading);
    }
}

// The asked noun is the last word of the asked phrase that names something: a kind said before
// "zorp number" is read against the target's "zorp" as before "zorp speed".
TEST_F(AskKindQualifier, AKindBeforeANounEndingInAGenericWordIsRead) {
    const KindCase cases[] = {
        {"What is the zorp number at blip ratio 3?", false},
        {"What is the crag zorp number at blip ratio 3?", true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_tally", c.question);
        EXPECT_EQ(reading.target, std::optional<std::string>("n"));
        EXPECT_EQ(testing::has_doubt(reading, DoubtKind::AskedOtherKind), c.another_kind)
            << testing::joined_doubts(reading);
    }
}

// Words closing a question with no intent word ask with them: a word there that names another
// result with the target's noun ("halt speed") asks for that result, not the target.
TEST_F(AskKindQualifier, AClosingWordNamingAnotherResultWithTheNounAsksForIt) {
    const Reading other = read("test_gauge", "zorp gauge at blip ratio 3, halt speed");
    EXPECT_FALSE(other.complete()) << testing::joined_doubts(other);
    const Reading own = read("test_gauge", "zorp gauge at blip ratio 3, zorp speed");
    EXPECT_TRUE(own.complete()) << testing::joined_doubts(own);
    EXPECT_EQ(own.target, std::optional<std::string>("u"));
}

// An output the solve gives only with an optional input is not answered by another output when
// the question leaves that input out: the reading lacks it.
TEST_F(AskKindQualifier, AnAskedOutputTheSolveLeavesOutNeedsItsInput) {
    const JsonValue lacking = ask_question(model, "What is the rim length of a zorp gauge at blip ratio 3?");
    EXPECT_EQ(testing::text_of(lacking, "outcome"), "NEEDS_INPUT");
    const JsonValue given =
        ask_question(model, "What is the rim length of a zorp gauge at blip ratio 3 and gauge width 2 m?");
    EXPECT_EQ(testing::text_of(given, "outcome"), "SOLVED");
    EXPECT_EQ(testing::text_of(given, "target"), "L");
}

// A blip climber gives a maximum blip rate and the glim angle at that rate; a blip counter gives
// a plain blip count. "maximum" asks for an extreme.
constexpr const char* EXTREME_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}, "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"extremum_words": ["maximum"]},
  "procedures": [
    {"key": "test_climber", "name": "Blip climber", "method": "q = r", "primary": "q", "topic": "climbers",
     "keywords": ["blip climber"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "zorp ratio"}],
     "outputs": [{"symbol": "q", "kind": "velocity", "meaning": "maximum blip rate", "expr": {"s": "r"}},
                 {"symbol": "g", "kind": "ratio", "meaning": "glim angle at that rate", "expr": {"s": "r"}}]},
    {"key": "test_counter", "name": "Blip counter", "method": "n = r", "primary": "n", "topic": "counters",
     "keywords": ["blip counter"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "zorp ratio"}],
     "outputs": [{"symbol": "n", "kind": "ratio", "meaning": "blip count", "expr": {"s": "r"}}]}
  ],
  "forms": [], "labels": {}, "model": "extreme_fixture", "version": "1"})pack";

class AskExtremeOfTarget : public ::testing::Test, protected testing::PackReading {
protected:
    AskExtremeOfTarget() : PackReading(EXTREME_PACK) {}

    bool extreme_doubted(std::string_view key, std::string_view question) const {
        return testing::has_doubt(read(key, question), DoubtKind::ExtremeOfAnother);
    }
};

// An extreme said right before the target's noun asks for the extreme of the target: a target
// that holds at another extreme of its capability is not it. A capability that tells no extremes
// apart gives its result whatever extreme the question says of it.
TEST_F(AskExtremeOfTarget, AnExtremeOfTheTargetIsNotItsValueAtAnotherExtreme) {
    EXPECT_TRUE(extreme_doubted("test_climber", "What is the maximum glim angle for zorp ratio 3?"));
    EXPECT_FALSE(extreme_doubted("test_climber", "What is the glim angle for zorp ratio 3?"));
    EXPECT_FALSE(extreme_doubted("test_climber", "What is the maximum blip rate for zorp ratio 3?"));
    EXPECT_FALSE(extreme_doubted("test_counter", "What is the maximum blip count for zorp ratio 3?"));
}

}  // namespace
}  // namespace ov

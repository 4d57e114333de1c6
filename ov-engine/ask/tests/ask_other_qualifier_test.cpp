#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A zorp gauge reads a blip ratio and gives a plain zorp speed; it is also known as the "drift zorp
// speed" and as a "pace gauge". A halt stopper gives a halt speed and a halt pace from the same
// blip ratio; a brake gives a brake speed from a brake ratio; a crag meter gives a crag speed from a
// crag depth. A crest gauge takes a crest speed and a keel speed w, the words the model names
// kinds by; no other word is listed so: the words of the model alone tell kinds apart.
constexpr const char* QUALIFIER_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}, "length": {"dim": ["0", "1"], "unit": "m"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"kind_qualifiers": ["crest", "keel"]},
  "procedures": [
    {"key": "test_gauge", "name": "Zorp gauge", "method": "u = r", "primary": "u", "topic": "gauges",
     "keywords": ["zorp gauge", "drift zorp speed", "pace gauge"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "u", "kind": "velocity", "meaning": "plain zorp speed", "expr": {"s": "r"}}]},
    {"key": "test_stopper", "name": "Halt stopper", "method": "s = r", "primary": "s", "topic": "stoppers",
     "keywords": ["halt stopper"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "s", "kind": "velocity", "meaning": "halt speed", "expr": {"s": "r"}},
                 {"symbol": "p", "kind": "velocity", "meaning": "halt pace", "expr": {"s": "r"}}]},
    {"key": "test_brake", "name": "Brake", "method": "v = b", "primary": "v", "topic": "brakes",
     "keywords": ["brake"],
     "inputs": [{"symbol": "b", "kind": "ratio", "meaning": "brake ratio"}],
     "outputs": [{"symbol": "v", "kind": "velocity", "meaning": "brake speed", "expr": {"s": "b"}}]},
    {"key": "test_crag", "name": "Crag meter", "method": "c = d", "primary": "c", "topic": "meters",
     "keywords": ["crag meter"],
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "crag depth"}],
     "outputs": [{"symbol": "c", "kind": "velocity", "meaning": "crag speed", "expr": {"s": "d"}}]},
    {"key": "test_plain", "name": "Plain meter", "method": "w = r", "primary": "w", "topic": "meters",
     "keywords": ["plain meter"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "w", "kind": "velocity", "meaning": "speed", "expr": {"s": "r"}}]},
    {"key": "test_level", "name": "Level meter", "method": "w = r", "primary": "w", "topic": "meters",
     "keywords": ["level meter"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "w", "kind": "velocity", "meaning": "level speed", "expr": {"s": "r"}}]},
    {"key": "test_crest", "name": "Crest gauge", "method": "k = c", "primary": "k", "topic": "gauges",
     "keywords": ["crest gauge"],
     "inputs": [{"symbol": "c", "kind": "velocity", "meaning": "crest speed"},
                {"symbol": "w", "kind": "velocity", "meaning": "keel speed"},
                {"symbol": "g", "kind": "velocity", "meaning": "gust speed"}],
     "outputs": [{"symbol": "k", "kind": "ratio", "meaning": "crest factor", "expr": {"s": "c"}}]}
  ],
  "forms": [], "labels": {}, "model": "other_qualifier_fixture", "version": "1"})pack";

class AskOtherQualifier : public ::testing::Test, protected testing::PackReading {
protected:
    AskOtherQualifier() : PackReading(QUALIFIER_PACK) {}
};

struct QualifierCase {
    const char* question;
    bool another_kind;  // the reading doubts that its target is what is asked
};

// A word before the target's noun that no word of the target holds, and with which another
// capability taking the values read, or values of their kind ("brake speed" from a brake ratio),
// gives a quantity of that noun ("halt speed"), asks for that other quantity when the asked words
// never say the target's own qualifier. A word that is itself a quantity's noun with which the model
// names no quantity of the asked noun ("depth speed", "speed of the zorp depth") asks for a quantity
// no capability gives. A word no such quantity is named with ("blip", of an input here; "crag", of a
// capability that does not take a ratio), a word the model does not use, words after "of" that do
// not name the target ("speed of the crag depth"), the target's own qualifier said in the asked
// clause, or a qualified noun the capability is known by ("drift zorp speed") change nothing.
TEST_F(AskOtherQualifier, AQualifierTheTargetLacksAsksAnotherQuantity) {
    const QualifierCase cases[] = {
        {"What is the zorp speed at blip ratio 3?", false},
        {"What is the plain zorp speed at blip ratio 3?", false},
        {"What is the halt zorp speed at blip ratio 3?", true},
        {"What is the blip zorp speed at blip ratio 3?", false},
        {"What is the crag zorp speed at blip ratio 3?", false},
        {"What is the halt zorp speed, the plain one, at blip ratio 3?", false},
        {"What is the shiny zorp speed at blip ratio 3?", false},
        {"What is the drift zorp speed at blip ratio 3?", false},
        {"What is the brake zorp speed at blip ratio 3?", true},
        {"What is the depth speed at blip ratio 3?", true},
        {"What is the speed of the zorp depth at blip ratio 3?", true},
        {"What is the speed of the crag depth at blip ratio 3?", false},
    };
    for (const QualifierCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_gauge", c.question);
        EXPECT_EQ(reading.target, std::optional<std::string>("u"));
        EXPECT_EQ(testing::has_doubt(reading, DoubtKind::AskedOtherKind), c.another_kind)
            << testing::joined_doubts(reading);
    }
}

// A target named by its noun alone ("speed") is another quantity than one another capability
// names with the asked qualifier ("halt speed", "crag speed" from a depth), or only takes, where the
// qualifier is a word the model names kinds by ("crest speed", not "gust speed"), unless that one has
// the target's own symbol ("level speed", "keel speed" are the same w).
TEST_F(AskOtherQualifier, AQualifierOfAPlainNounAsksAnotherQuantity) {
    const QualifierCase cases[] = {
        {"What is the speed at blip ratio 3?", false},       {"What is the halt speed at blip ratio 3?", true},
        {"What is the brake speed at blip ratio 3?", true},  {"What is the crag speed at blip ratio 3?", true},
        {"What is the level speed at blip ratio 3?", false}, {"What is the crest speed at blip ratio 3?", true},
        {"What is the keel speed at blip ratio 3?", false},  {"What is the gust speed at blip ratio 3?", false},
    };
    for (const QualifierCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_plain", c.question);
        EXPECT_EQ(reading.target, std::optional<std::string>("w"));
        EXPECT_EQ(testing::has_doubt(reading, DoubtKind::AskedOtherKind), c.another_kind)
            << testing::joined_doubts(reading);
    }
}

// Words closing a question after its values name the asked quantity up to the word that opens
// what they are said of ("behind the gate"): the noun before it is the asked one, so a closing
// "pace behind the gate" asks for a pace, which the gauge does not give, though it knows the word.
TEST_F(AskOtherQualifier, ClosingWordsEndAtThePhraseTheyAreSaidOf) {
    const Reading other = read("test_gauge", "zorp gauge at blip ratio 3, pace behind the gate");
    EXPECT_FALSE(other.complete()) << testing::joined_doubts(other);
    const Reading own = read("test_gauge", "zorp gauge at blip ratio 3, zorp speed behind the gate");
    EXPECT_TRUE(own.complete()) << testing::joined_doubts(own);
}

}  // namespace
}  // namespace ov

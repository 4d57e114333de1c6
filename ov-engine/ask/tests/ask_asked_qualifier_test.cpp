#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"

namespace ov {
namespace {

// A blip flow at a blip ratio gives a zeta number and a glim angle; an outer blip, from the same
// ratio, gives the outer zeta number; a zeta fan gives a zeta speed and an inner zeta speed. A
// rim gauge, from a width, makes "rim" a word of the model and gives a maximum zeta number. A
// tiered fan gives a zeta speed and the zeta speed of each tier; a tiered blip, from a list of
// ratios, gives a zeta number, and a tier gauge, from one ratio, a rim zeta number. A blip launch
// takes an entry angle and a tilt angle.
constexpr const char* QUALIFIER_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}, "length": {"dim": ["0", "1"], "unit": "m"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"extremum_words": ["maximum", "minimum"]},
  "procedures": [
    {"key": "test_blip", "name": "Blip flow", "method": "Z = r", "primary": "Z", "topic": "blips",
     "keywords": ["blip flow"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "Z", "kind": "ratio", "meaning": "zeta number", "expr": {"s": "r"}},
                 {"symbol": "g", "kind": "ratio", "meaning": "glim angle", "expr": {"s": "r"}}]},
    {"key": "test_outer_blip", "name": "Outer blip", "method": "Zo = r", "primary": "Zo", "topic": "blips",
     "keywords": ["outer blip"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"},
                {"symbol": "w", "kind": "length", "meaning": "blip width"}],
     "outputs": [{"symbol": "Zo", "kind": "ratio", "meaning": "outer zeta number", "expr": {"s": "r"}}]},
    {"key": "test_zeta_fan", "name": "Zeta fan", "method": "u = r", "primary": "u", "topic": "fans",
     "keywords": ["zeta fan"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "u", "kind": "velocity", "meaning": "zeta speed", "expr": {"s": "r"}},
                 {"symbol": "ui", "kind": "velocity", "meaning": "inner zeta speed", "expr": {"s": "r"}}]},
    {"key": "test_rim", "name": "Rim gauge", "method": "d = w", "primary": "d", "topic": "gauges",
     "keywords": ["rim gauge"],
     "inputs": [{"symbol": "w", "kind": "length", "meaning": "rim width"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "gauge depth", "expr": {"s": "w"}},
                 {"symbol": "Zm", "kind": "ratio", "meaning": "maximum zeta number", "expr": {"s": "w"}}]},
    {"key": "test_tiered_fan", "name": "Tiered fan", "method": "u = r", "primary": "u", "topic": "fans",
     "keywords": ["tiered fan"],
     "inputs": [{"symbol": "r", "kind": "ratio", "meaning": "blip ratio"}],
     "outputs": [{"symbol": "u", "kind": "velocity", "meaning": "zeta speed", "expr": {"s": "r"}},
                 {"symbol": "ut", "kind": "velocity", "meaning": "zeta speed of each tier", "expr": {"s": "r"}}]},
    {"key": "test_tiered_blip", "name": "Tiered blip", "method": "Zt = r", "primary": "Zt", "topic": "tiers",
     "keywords": ["tiered blip"],
     "inputs": [{"symbol": "q", "kind": "ratio", "meaning": "tier ratio of each tier", "type": "vector"}],
     "outputs": [{"symbol": "Zt", "kind": "ratio", "meaning": "tier zeta number", "expr": {"n": 1}}]},
    {"key": "test_tier_gauge", "name": "Tier gauge", "method": "Zr = q", "primary": "Zr", "topic": "tiers",
     "keywords": ["tier gauge"],
     "inputs": [{"symbol": "q", "kind": "ratio", "meaning": "tier ratio"}],
     "outputs": [{"symbol": "Zr", "kind": "ratio", "meaning": "sunk tier zeta number", "expr": {"s": "q"}}]},
    {"key": "test_launch", "name": "Blip launch", "method": "d = e", "primary": "d", "topic": "launches",
     "keywords": ["blip launch"],
     "inputs": [{"symbol": "e", "kind": "ratio", "meaning": "entry angle"},
                {"symbol": "k", "kind": "ratio", "meaning": "tilt angle"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "launch depth", "expr": {"s": "e"}}]}
  ],
  "forms": [], "labels": {}, "model": "asked_qualifier_fixture", "version": "1"})pack";

class AskAskedQualifier : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedQualifier() : PackReading(QUALIFIER_PACK) {}

    bool has_doubt(std::string_view key, std::string_view question, DoubtKind kind) const {
        const Reading reading = read(key, question);
        return std::any_of(reading.doubts.begin(), reading.doubts.end(),
                           [&](const Doubt& doubt) { return doubt.kind == kind; });
    }
};

struct QualifierCase {
    const char* key;
    const char* question;
    bool vetoes;  // the word before the asked noun keeps the reading from answering
};

// A word of the model before the asked noun that the capability's words lack is left to the
// decision rule when it qualifies the target's own noun, the target is the only output with that
// noun, the word names no other output of the capability, and no other capability taking the same
// values names an output with the word and that noun. Else it may say another result is asked.
TEST_F(AskAskedQualifier, AQualifierVetoesOnlyWhenItMayNameAnotherResult) {
    const QualifierCase cases[] = {
        {"test_blip", "What is the rim zeta number for blip ratio 3?", false},
        // The outer blip reads the same ratio and names its zeta number "outer".
        {"test_blip", "What is the outer zeta number for blip ratio 3?", true},
        // "glim" is a word of another output of the blip flow.
        {"test_blip", "What is the glim zeta number for blip ratio 3?", true},
        // An extreme changes the result wherever the model names one, whatever values it takes.
        {"test_blip", "What is the maximum zeta number for blip ratio 3?", true},
        // Two zeta speeds: the word may be what tells them apart.
        {"test_zeta_fan", "What is the rim zeta speed for blip ratio 3?", true},
        // The zeta speed of each tier is a part of the zeta speed, not another kind of it, unless
        // the question asks of each tier.
        {"test_tiered_fan", "What is the rim zeta speed for blip ratio 3?", false},
        {"test_tiered_fan", "What is the rim zeta speed of each tier for blip ratio 3?", true},
        // The tier gauge names its zeta number "sunk", but takes one ratio, not a list of them.
        {"test_tiered_blip", "What is the sunk tier zeta number for tier ratios [3, 4]?", false},
        // The asked noun written as the target's symbol.
        {"test_tiered_blip", "What is the rim Zt for tier ratios [3, 4]?", false},
        // The glim angle's own qualifier left unsaid, a word that names another quantity's angle anywhere in the
        // model, an input too, asks for that one; so does a data set's noun ("entry") naming a quantity.
        {"test_blip", "What is the tilt angle for blip ratio 3?", true},
        {"test_blip", "What is the entry angle for blip ratio 3?", true},
        {"test_blip", "What is the entry zeta number for blip ratio 3?", false},
    };
    for (const QualifierCase& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(has_doubt(c.key, c.question, DoubtKind::AskedNotCapabilityWord), c.vetoes);
        EXPECT_EQ(has_doubt(c.key, c.question, DoubtKind::AskedQualifierNotCapabilityWord), !c.vetoes);
    }
}

// Left to the rule with no rival reading that uses the word, the qualifier changes nothing.
TEST_F(AskAskedQualifier, AQualifierNoRivalUsesIsAnswered) {
    const JsonValue answer = ask_question(model, "What is the rim zeta number for blip ratio 3?");
    EXPECT_EQ(testing::text_of(answer, "outcome"), "SOLVED");
    EXPECT_EQ(testing::text_of(answer, "target"), "Z");
}

}  // namespace
}  // namespace ov

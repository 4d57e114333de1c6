#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model whose outputs are near in meaning: two coefficients and two speeds told apart by a
// modifier, a ratio of an outlet to an inlet (the model writes "exit" for an outlet), a change
// of heft between a starting and a final value beside a capability whose result is a spent
// heft.
constexpr const char* NEAR_MEANINGS_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "maximum", "written": ["max"]}, {"word": "outlet", "written": ["exit"]}],
    "extremum_words": ["maximum", "minimum"],
    "joined_by_to": ["inlet", "outlet", "exit"],
    "phrase_ending_verbs": ["spent"]
  },
  "procedures": [
    {"key": "test_vane", "name": "Vane flow", "method": "Cg = k", "primary": "Cg",
     "topic": "vanes", "keywords": ["vane"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "vane pitch"}],
     "outputs": [{"symbol": "Cg", "kind": "ratio", "meaning": "glim coefficient", "expr": {"s": "k"}},
                 {"symbol": "Cz", "kind": "ratio", "meaning": "zonk coefficient", "expr": {"s": "k"}},
                 {"symbol": "r_oi", "kind": "ratio", "meaning": "outlet-to-inlet glim ratio", "expr": {"s": "k"}},
                 {"symbol": "v_w", "kind": "speed", "meaning": "speed for minimum wear", "expr": {"s": "k"}},
                 {"symbol": "v_t", "kind": "speed", "meaning": "speed for minimum toil", "expr": {"s": "k"}}]},
    {"key": "test_blip", "name": "Blip drag", "method": "Cb = k", "primary": "Cb",
     "topic": "vanes", "keywords": ["blip"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "vane pitch"},
                {"symbol": "z", "kind": "ratio", "meaning": "zest"}],
     "outputs": [{"symbol": "Cb", "kind": "ratio", "meaning": "blip coefficient", "expr": {"s": "k"}}]},
    {"key": "test_haul", "name": "Haul reach", "method": "R = H0/H1", "primary": "R",
     "topic": "hauls", "keywords": ["haul"],
     "inputs": [{"symbol": "H0", "kind": "force", "meaning": "starting heft"},
                {"symbol": "H1", "kind": "force", "meaning": "final heft"},
                {"symbol": "d", "kind": "length", "meaning": "haul depth"}],
     "outputs": [{"symbol": "R", "kind": "ratio", "meaning": "haul reach", "expr": {"s": "d"}}]},
    {"key": "test_burn", "name": "Fodder for a haul", "method": "Hf = H0", "primary": "Hf",
     "topic": "hauls", "keywords": ["fodder"],
     "inputs": [{"symbol": "H0", "kind": "force", "meaning": "starting heft"}],
     "outputs": [{"symbol": "Hf", "kind": "force", "meaning": "fodder heft", "expr": {"s": "H0"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "near_meanings_fixture",
  "version": "1"
})pack";

class AskNearMeanings : public ::testing::Test, protected testing::PackReading {
protected:
    AskNearMeanings() : PackReading(NEAR_MEANINGS_PACK) {}
};

bool placed(const Reading& reading, const std::string& symbol) {
    return std::any_of(reading.inputs.begin(), reading.inputs.end(),
                       [&](const auto& input) { return input.first == symbol; });
}

// The main result answers a question its words fit as well as others only when they say nothing
// that none of those holds; a modifier of another quantity, or an extreme none is at, is no
// question for the main result.
TEST_F(AskNearMeanings, AWordNoTiedOutputHoldsIsNotTheMainResult) {
    const struct {
        const char* question;
        std::optional<std::string> target;
        bool answers;
    } cases[] = {
        {"Vane pitch 2. What is the coefficient?", "Cg", true},
        {"Vane pitch 2. What is the zonk coefficient?", "Cz", true},
        {"Vane pitch 2. What is the blip coefficient?", "Cg", false},
        {"Vane pitch 2. What is the speed for minimum toil?", "v_t", true},
        {"Vane pitch 2. What is the speed for max zest?", std::nullopt, false},
        // The words of a given value label it, and the capability's name says which it is.
        {"What is the coefficient at a vane pitch of 2?", "Cg", true},
        {"What is the vane flow coefficient at a pitch of 2?", "Cg", true},
        // A word no quantity of the model has is no other quantity.
        {"Vane pitch 2. What is the wibble coefficient?", "Cg", true},
    };
    for (const auto& c : cases) {
        const Reading reading = read("test_vane", c.question);
        SCOPED_TRACE(std::string(c.question) + " " + testing::joined_doubts(reading));
        if (c.target) {
            EXPECT_EQ(reading.target, c.target);
        }
        const bool vetoed = testing::has_doubt(reading, DoubtKind::AskedNotCapabilityWord) ||
                            testing::has_doubt(reading, DoubtKind::NoResultNamed);
        EXPECT_EQ(!vetoed, c.answers);
    }
}

// A ratio joined by "to" is asked in its order, whichever of the model's words write its ends.
TEST_F(AskNearMeanings, AJoinedRatioInAnotherWordIsStillReversed) {
    EXPECT_EQ(read("test_vane", "Vane pitch 2. What is the exit to inlet glim ratio?").target, "r_oi");
    EXPECT_NE(read("test_vane", "Vane pitch 2. What is the inlet to exit glim ratio?").target, "r_oi");
}

// A value named by a phrase that a verb of the model's ends ("fodder spent 150 N") is of the
// quantity the phrase names, not the free input of its dimension.
TEST_F(AskNearMeanings, AValueNamedBeforeAnEndingVerbIsNotPlacedByItsKind) {
    const Reading named = read("test_haul", "Haul reach for starting heft 600 N, fodder spent 150 N, depth 3 m");
    EXPECT_FALSE(placed(named, "H1")) << testing::inputs_json(named);
    const Reading plain = read("test_haul", "Haul reach for starting heft 600 N, final heft 450 N, depth 3 m");
    EXPECT_TRUE(placed(plain, "H1")) << testing::inputs_json(plain);
}

// Words closing a question that has no intent word ask with it: a noun that ends the name of
// another result of the model, which the target does not hold, is no question for the target;
// the target's own noun, a word no result ends with, and words that leave something out are.
TEST_F(AskNearMeanings, ClosingWordsNamingAnotherResultAreNoQuestionForTheTarget) {
    const struct {
        const char* question;
        bool answers;
    } cases[] = {
        {"Haul: starting heft 600 N, final heft 450 N, depth 3 m, zonk coefficient", false},
        {"Haul: starting heft 600 N, final heft 450 N, 3 m deep, zonk coefficient?", false},
        {"Haul: starting heft 600 N, final heft 450 N, depth 3 m, reach", true},
        {"Haul: starting heft 600 N, final heft 450 N, depth 3 m, wibble", true},
        {"Haul: starting heft 600 N, final heft 450 N, depth 3 m, ignoring zonk coefficient", true},
    };
    for (const auto& c : cases) {
        const Reading reading = read("test_haul", c.question);
        SCOPED_TRACE(std::string(c.question) + " " + testing::joined_doubts(reading));
        const bool vetoed = testing::has_doubt(reading, DoubtKind::AskedNotCapabilityWord);
        EXPECT_EQ(!vetoed, c.answers);
    }
}

}  // namespace
}  // namespace ov

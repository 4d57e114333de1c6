#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A model of made-up quantities: two inputs whose symbols differ by case alone, and a
// capability whose angle result is a plain number written in degrees beside an angle input,
// with two results named by one noun ("upstream" and "downstream" blip number).
constexpr const char* VALUE_ROLES_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "angle": {"dim": ["0", "0", "0", "0", "0", "0", "0", "1"], "unit": "rad"},
    "number": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_drop", "name": "Drop of a pod", "method": "f = h/H", "primary": "f",
     "topic": "pods", "keywords": ["drop"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "height"},
                {"symbol": "H", "kind": "length", "meaning": "fall scale", "required": false}],
     "outputs": [{"symbol": "f", "kind": "number", "meaning": "drop factor", "expr": {"s": "h"}}]},
    {"key": "test_ramp", "name": "Blip on a ramp from the turn angle", "method": "beta = theta", "primary": "beta_deg",
     "topic": "ramps", "keywords": ["blip", "ramp"],
     "inputs": [{"symbol": "M1", "kind": "number", "meaning": "upstream blip number"},
                {"symbol": "theta", "kind": "angle", "meaning": "turn angle"}],
     "outputs": [{"symbol": "beta_deg", "kind": "number", "unit": "deg", "meaning": "spray angle in degrees",
                  "expr": {"s": "M1"}},
                 {"symbol": "M2", "kind": "number", "meaning": "downstream blip number", "expr": {"s": "M1"}},
                 {"symbol": "Mn1", "kind": "number", "meaning": "upstream normal blip number",
                  "expr": {"s": "M1"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "value_roles_fixture",
  "version": "1"
})pack";

std::vector<DoubtKind> doubt_kinds(const Reading& reading) {
    std::vector<DoubtKind> kinds;
    for (const Doubt& doubt : reading.doubts) kinds.push_back(doubt.kind);
    return kinds;
}

struct RoleCase {
    const char* capability;
    const char* question;
    const char* inputs;
    std::vector<DoubtKind> doubts;
    const char* target;
};

class AskValueRoles : public ::testing::Test {
protected:
    const ModelPack model = testing::load_fixture_pack(VALUE_ROLES_PACK);
    const std::shared_ptr<const SearchIndex> index = search_index(model);

    void expect_cases(std::span<const RoleCase> cases) const {
        for (const RoleCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading =
                read_procedure(model, *index, *find_procedure(model.procedures, c.capability), tokenize(c.question));
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(doubt_kinds(reading), c.doubts);
            EXPECT_EQ(reading.target.value_or(""), c.target);
        }
    }
};

// A symbol written in the case of one of two symbols told apart by case names that one; a value
// named by the words of a result measured in its unit is that result, not the input of its
// dimension; a result's whole symbol names it with no modifier of its meaning said.
TEST_F(AskValueRoles, ValuesAndResultsAreNamedByWhatTheQuestionWrites) {
    const RoleCase cases[] = {
        {"test_drop", "drop factor at 25 km height for H = 7.5 km", R"({"h":"25 km","H":"7.5 km"})", {}, "f"},
        {"test_drop", "drop factor for h = 7.5 km and H = 25 km", R"({"h":"7.5 km","H":"25 km"})", {}, "f"},
        // A heading before a colon does not name the value right after it when its own words follow.
        {"test_drop",
         "Drop factor of a scale fall: 25 km height, 7 km fall scale",
         R"({"h":"25 km","H":"7 km"})",
         {},
         "f"},
        {"test_ramp",
         "Find Mn1 for a ramp with M1 = 5 and turn angle 20 deg",
         R"({"M1":5.0,"theta":"20 deg"})",
         {},
         "Mn1"},
        // A label that is a result's name ("spray angle") keeps the value off the input.
        {"test_ramp", "Find Mn1 for a ramp with M1 = 5 and spray angle 20 deg", R"({"M1":5.0})", {}, "Mn1"},
        // Without its symbol, the result's words must say what tells it from the other one.
        {"test_ramp",
         "Find the normal blip number for a ramp with M1 = 5 and turn angle 20 deg",
         R"({"M1":5.0,"theta":"20 deg"})",
         {DoubtKind::UnsaidModifier},
         "Mn1"},
        // Words right before a value that are all its input's name it, whatever words farther back
        // a result shares ("normal").
        {"test_ramp",
         "Find the spray angle: normal blip at blip number 3 with turn angle 10 deg",
         R"({"M1":3.0,"theta":"10 deg"})",
         {},
         "beta_deg"},
        // A "/" between two things that are no quantities, or in a unit, is no division.
        {"test_ramp",
         "Find M2 for a foo/bar ramp at M1 = 3 and turn angle 5 deg",
         R"({"M1":3.0,"theta":"5 deg"})",
         {},
         "M2"},
        {"test_ramp",
         "Find M2 / turn angle for M1 = 3 and turn angle 5 deg",
         R"({"M1":3.0,"theta":"5 deg"})",
         {DoubtKind::UnmentionedOperation},
         "M2"},
        // The name of a unit ("in deg") describes no result: the value's dimension tells.
        {"test_ramp",
         "Find the spray angle in deg for M1 = 3 and 5 deg",
         R"({"M1":3.0,"theta":"5 deg"})",
         {},
         "beta_deg"},
    };
    expect_cases(cases);
}

// "convert A to B" asks for B.
TEST(AskAskedPhrase, ConvertAsksForWhatItConvertsTo) {
    const auto asked_head = [](std::string_view question) {
        const std::vector<Token> tokens = tokenize(question);
        return read_question_words(tokens).asked_phrase.head;
    };
    EXPECT_EQ(asked_head("Convert a blip height of 20 km to zorb height."),
              (std::vector<std::string>{"zorb", "height"}));
    EXPECT_EQ(asked_head("convert 300 km/h blip speed into zorb speed at 3 km"),
              (std::vector<std::string>{"zorb", "speed"}));
}

// Without an intent word, the closing clause asks, unless it opens with a preposition: then it
// states a condition and the question asks from its start.
TEST(AskAskedPhrase, AClosingConditionDoesNotAsk) {
    const auto asked_head = [](std::string_view question) {
        const std::vector<Token> tokens = tokenize(question);
        return read_question_words(tokens).asked_phrase.head;
    };
    EXPECT_EQ(asked_head("blip mass 3 kg, zorb height?"), (std::vector<std::string>{"zorb", "height"}));
    EXPECT_EQ(asked_head("zorb height for a blip of 3 kg, at sea level?"),
              (std::vector<std::string>{"zorb", "height"}));
}

// "how long will it take to X" asks about X, not about taking.
TEST(AskAskedPhrase, WhatItTakesIsWhatFollowsTo) {
    const auto asked_head = [](std::string_view question) {
        const std::vector<Token> tokens = tokenize(question);
        return read_question_words(tokens).asked_phrase.head;
    };
    EXPECT_EQ(asked_head("How long will it take to zorb down 50 m?"), (std::vector<std::string>{"zorb", "down"}));
    EXPECT_EQ(asked_head("how long does it take to blip"), (std::vector<std::string>{"blip"}));
    EXPECT_EQ(asked_head("How long is the blip period?"), (std::vector<std::string>{"blip", "period"}));
}

// A possessive names its owner, so a word listed for its owner finds it; hyphens still part words.
TEST(AskWordPieces, APossessiveIsItsOwner) {
    EXPECT_EQ(word_pieces(tokenize("Zorb's path")), (std::vector<std::string>{"zorb", "path"}));
    EXPECT_EQ(word_pieces(tokenize("the plinks' blip-rate")),
              (std::vector<std::string>{"the", "plinks", "blip", "rate"}));
}

}  // namespace
}  // namespace ov

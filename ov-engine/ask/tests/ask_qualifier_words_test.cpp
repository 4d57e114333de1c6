#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A hoist lifted by a winch from a tank, with an optional stretch factor of a kind the model does
// not list, a vent whose tank pressure is named "total" to tell it from a static one, and a pod
// factor whose meaning writes its formula.
constexpr const char* QUALIFIER_PACK = R"pack({
  "kinds": {
    "power": {"dim": ["1", "2", "-3"], "unit": "W"},
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "ratio": {"dim": [], "unit": "1"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "area": {"dim": ["0", "2"], "unit": "m^2"}
  },
  "relations": [],
  "terms": {
    "implied_inputs": [{"phrase": "stiff ropes", "meaning": "rope stretch", "unit": "1", "value": ""}]
  },
  "procedures": [
    {"key": "test_hoist", "name": "Hoist lift rate", "method": "v = P", "primary": "v",
     "topic": "hoists", "keywords": ["hoist", "Brill speed"],
     "inputs": [{"symbol": "P", "kind": "power", "meaning": "winch power"},
                {"symbol": "p", "kind": "pressure", "meaning": "tank pressure"},
                {"symbol": "k", "kind": "number", "meaning": "rope stretch factor per radian (default 1)", "required": false}],
     "outputs": [{"symbol": "v", "kind": "ratio", "meaning": "hoist speed", "expr": {"s": "P"}},
                 {"symbol": "r", "kind": "ratio", "meaning": "lift rate per radian", "expr": {"s": "P"}}]},
    {"key": "test_vent", "name": "Vent flow of a tank", "method": "q = p0", "primary": "q",
     "topic": "tanks", "keywords": ["vent"],
     "inputs": [{"symbol": "p0", "kind": "pressure", "meaning": "total tank pressure"}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "vent flow", "expr": {"s": "p0"}}]},
    {"key": "test_pod", "name": "Pod factor", "method": "f = m/(k A)", "primary": "f",
     "topic": "pods", "keywords": ["pod"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"},
                {"symbol": "k", "kind": "number", "meaning": "grip number"},
                {"symbol": "A", "kind": "area", "meaning": "face area"}],
     "outputs": [{"symbol": "f", "kind": "ratio", "meaning": "pod factor m/(k A)", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "qualifier_words_fixture",
  "version": "1"
})pack";

class AskQualifierWords : public ::testing::Test, protected testing::PackReading {
protected:
    AskQualifierWords() : PackReading(QUALIFIER_PACK) {}

    bool has_doubt(std::string_view question, DoubtKind kind, std::string_view key = "test_hoist") const {
        const Reading reading = read(key, question);
        return std::any_of(reading.doubts.begin(), reading.doubts.end(),
                           [&](const Doubt& doubt) { return doubt.kind == kind; });
    }
};

struct OperationCase {
    const char* question;
    bool operation;  // an operation word or sign is read as changing the result
};

// A sum word before an input given a value, or before the asked noun, says the value is a sum, which
// changes nothing; the same word changes the result where the model names a quantity of that
// dimension with it, or where it qualifies neither. A "/" between two names ending in one noun writes one thing twice.
TEST_F(AskQualifierWords, AQualifierOfAGivenValueOrASecondNameChangesNothing) {
    const OperationCase cases[] = {
        {"lift rate for total winch power 3 kW and tank pressure 2 kPa", false},
        {"lift rate for 3 kW combined winch power and tank pressure 2 kPa", false},
        {"lift rate for winch power 3 kW and total tank pressure 2 kPa", true},
        // Before the asked noun it asks for the whole, as no ratio of the model is named "total".
        {"total lift rate for winch power 3 kW and tank pressure 2 kPa", false},
        {"Brill speed / best hoist speed for winch power 3 kW, tank pressure 2 kPa", false},
        {"lift rate / tank pressure for winch power 3 kW, tank pressure 2 kPa", true},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(has_doubt(c.question, DoubtKind::UnmentionedOperation), c.operation);
    }
}

// A phrase of the model saying the default of an optional pure number leaves it at that default,
// as it does for an input of a listed kind, and the words it shares with the input are read.
TEST_F(AskQualifierWords, APhraseSaysTheDefaultOfAPureNumber) {
    const char* question = "lift rate for winch power 3 kW and tank pressure 2 kPa with stiff ropes";
    const Reading reading = read("test_hoist", question);
    EXPECT_EQ(reading.notes, std::vector<std::string>{"'stiff ropes' read as k at its default"});
    EXPECT_FALSE(has_doubt(question, DoubtKind::OptionalMentioned));
    EXPECT_TRUE(has_doubt("lift rate for winch power 3 kW and tank pressure 2 kPa with rope stretch",
                          DoubtKind::OptionalMentioned));
    // The unit a result is given in ("per radian") mentions no input whose meaning also writes that unit.
    EXPECT_FALSE(
        has_doubt("lift rate per radian for winch power 3 kW and tank pressure 2 kPa", DoubtKind::OptionalMentioned));
}

// A formula written as an output's meaning writes it names that output: its operators and
// letters are no operation and no loose symbols. Another formula is an operation.
TEST_F(AskQualifierWords, AFormulaOfAnOutputNamesIt) {
    const Reading reading = read("test_pod", "m/(k A) for a 3 kg pod, grip number 1.2, face area 0.5 m^2");
    EXPECT_EQ(reading.target, "f");
    EXPECT_TRUE(reading.doubts.empty()) << ::testing::PrintToString(doubt_texts(reading.doubts));
    EXPECT_TRUE(has_doubt("m/(k B) for a 3 kg pod, grip number 1.2, face area 0.5 m^2", DoubtKind::UnmentionedOperation,
                          "test_pod"));
}

}  // namespace
}  // namespace ov

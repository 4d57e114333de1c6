// Words that look like another capability's, or like an operation, but that the question uses
// otherwise: as a value's phrase, as what "how many" counts, as a unit written alone.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"

namespace ov {
namespace {

// Made-up kinds: the zib coefficient of a gorp spout from a chamber mass and an ambient mass that
// "fog level" implies, a "level" zib coefficient from a pod's spin, and a pod's drift speed.
constexpr const char* VETO_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"},
            "length": {"dim": ["0", "1"], "unit": "m"}, "time": {"dim": ["0", "0", "1"], "unit": "s"},
            "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"implied_inputs": [{"phrase": "fog level", "meaning": "ambient", "unit": "kg", "value": "0 kg"}]},
  "procedures": [
    {"key": "test_spout_zib", "name": "Zib coefficient of a gorp spout", "method": "z = c", "primary": "z",
     "topic": "gorps", "keywords": ["zib", "gorp spout"],
     "inputs": [{"symbol": "c", "kind": "mass", "meaning": "chamber mass"},
                {"symbol": "a", "kind": "mass", "meaning": "ambient mass"}],
     "outputs": [{"symbol": "z", "kind": "number", "meaning": "zib coefficient", "expr": {"s": "c"}}]},
    {"key": "test_level_zib", "name": "Level zib coefficient", "method": "z = q", "primary": "z",
     "topic": "gorps", "keywords": ["level", "zib"],
     "inputs": [{"symbol": "q", "kind": "number", "meaning": "pod spin"}],
     "outputs": [{"symbol": "z", "kind": "number", "meaning": "zib coefficient", "expr": {"s": "q"}}]},
    {"key": "test_drift", "name": "Drift speed of a pod", "method": "s = m / t", "primary": "s",
     "topic": "pods", "keywords": ["drift"],
     "inputs": [{"symbol": "m", "kind": "length", "meaning": "drift distance"},
                {"symbol": "t", "kind": "time", "meaning": "drift time"}],
     "outputs": [{"symbol": "s", "kind": "speed", "meaning": "drift speed",
                  "expr": {"*": [{"s": "m"}, {"^": [{"s": "t"}, {"n": -1}]}]}}]}],
  "forms": [], "labels": {}, "model": "veto_fixture", "version": "1"})";

using testing::text_of;

// The words of a phrase a reading took as a value are read: "level" of "fog level" names no
// other capability, while "level" written on its own still tells the level zib coefficient.
TEST(AskVetoingWords, AWordReadAsAValueNamesNoOtherCapability) {
    const ModelPack model = testing::load_fixture_pack(VETO_PACK);
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"With a chamber mass of 3 kg at fog level, what is the zib coefficient?", "SOLVED"},
        {"With a chamber mass of 3 kg and an ambient mass of 1 kg, on the level, what is the zib coefficient?",
         "NEEDS_INPUT"},
        {"With a chamber mass of 3 kg and an ambient mass of 1 kg, what is the zib coefficient?", "SOLVED"},
    };
    for (const auto& [question, outcome] : cases) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_EQ(text_of(answer, "outcome"), outcome) << text_of(answer, "message");
    }
}

// "how many times" counts; "times" between two quantities multiplies them. A "/" that joins two
// words into a unit of a quantity of the model ("m/s" written alone) names the answer's unit; one
// that joins no such unit ("m/t", a length per mass) divides.
TEST(AskVetoingWords, OperationSignsThatCountOrWriteAUnitAreNoOperation) {
    const testing::PackReading pack(VETO_PACK);
    const struct {
        const char* question;
        const char* operation;  // the operation the reading is in doubt about; empty when none
    } cases[] = {
        {"How many times a day does a pod drift 100 m in 20 s?", ""},
        {"What is the drift speed times the drift time for 100 m in 20 s?", "times"},
        {"What is the drift speed of a pod that drifts 100 m in 20 s, m/s?", ""},
        {"What is the drift speed of a pod that drifts 100 m in 20 s, m/t?", "/"},
    };
    for (const auto& [question, operation] : cases) {
        SCOPED_TRACE(question);
        const std::string doubts = testing::joined_doubts(pack.read("test_drift", question));
        const std::string operation_doubt =
            "the question asks about '" + std::string(operation) + "', which this capability does not mention";
        if (*operation == '\0')
            EXPECT_EQ(doubts.find("which this capability does not mention"), std::string::npos) << doubts;
        else
            EXPECT_NE(doubts.find(operation_doubt), std::string::npos) << doubts;
    }
}

}  // namespace
}  // namespace ov

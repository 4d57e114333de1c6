#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of a flow with a jump in it, read at two numbered stations: a capability that takes the
// jump's pressure ratio, another that reads a gauge, a fall whose scale height is optional, and a
// wobble given in zets as well as in its own unit.
constexpr const char* STATIONS_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "acceleration": {"dim": ["0", "1", "-2"], "unit": "m/s^2"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "brim", "written": ["full"]}],
    "station_words": [{"station": 1, "words": ["upstream", "ahead", "before"]},
                      {"station": 2, "words": ["downstream", "behind", "after"]}]
  },
  "procedures": [
    {"key": "test_jump", "name": "Blip jump", "method": "Z1 = pr", "primary": "Z1",
     "topic": "blips", "keywords": ["blip jump"],
     "inputs": [{"symbol": "pr", "kind": "ratio", "meaning": "plain pressure ratio across the jump p2/p1 (> 1)"},
                {"symbol": "k", "kind": "ratio", "meaning": "ratio of zing heats (default 1.4)", "required": false}],
     "outputs": [{"symbol": "Z1", "kind": "ratio", "meaning": "upstream zorb number", "expr": {"s": "pr"}},
                 {"symbol": "Z2", "kind": "ratio", "meaning": "downstream zorb number",
                  "expr": {"^": [{"s": "pr"}, {"n": -1}]}},
                 {"symbol": "q21", "kind": "ratio", "meaning": "brim pressure ratio",
                  "expr": {"*": [{"s": "pr"}, {"n": 0.5}]}}]},
    {"key": "test_gauge", "name": "Zorb number from gauge and plain pressures", "method": "Z = pg/p",
     "primary": "Z", "topic": "gauges", "keywords": ["gauge"],
     "inputs": [{"symbol": "p", "kind": "pressure", "meaning": "plain pressure"},
                {"symbol": "pg", "kind": "pressure", "meaning": "gauge (brim) pressure read by the probe"}],
     "outputs": [{"symbol": "Z", "kind": "ratio", "meaning": "flight zorb number",
                  "expr": {"*": [{"s": "pg"}, {"^": [{"s": "p"}, {"n": -1}]}]}}]},
    {"key": "test_fall", "name": "Peak wobble of a falling pod", "method": "n = m",
     "primary": "n_max", "topic": "pods", "keywords": ["pod", "wobble"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"},
                {"symbol": "H", "kind": "length", "meaning": "scale height (default 7 km)", "required": false}],
     "outputs": [{"symbol": "n_max", "kind": "ratio", "meaning": "peak wobble in zet", "expr": {"s": "m"}}]},
    {"key": "test_sway", "name": "Wobble of a falling pod at a height", "method": "a = m h",
     "primary": "V", "topic": "pods", "keywords": ["pod", "wobble"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"},
                {"symbol": "h", "kind": "length", "meaning": "height"}],
     "outputs": [{"symbol": "V", "kind": "ratio", "meaning": "sway at the height", "expr": {"s": "m"}},
                 {"symbol": "n", "kind": "ratio", "meaning": "wobble in zet", "expr": {"s": "m"}},
                 {"symbol": "a", "kind": "acceleration", "meaning": "wobble", "expr": {"s": "m"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "stations_fixture",
  "version": "1"
})pack";

struct StationCase {
    const char* question;
    const char* inputs;
};

class AskStationValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskStationValues() : PackReading(STATIONS_PACK) {}

    void expect_inputs(const char* capability, std::span<const StationCase> cases) const {
        for (const StationCase& c : cases) {
            SCOPED_TRACE(c.question);
            EXPECT_EQ(testing::inputs_json(read(capability, c.question)), c.inputs);
        }
    }

    std::string outcome(std::string_view question) const {
        const JsonValue answer = ask_question(model, question);
        const JsonValue* value = answer.find("outcome");
        return value != nullptr && value->is_string() ? value->as_string() : std::string();
    }
};

// Two stated values of the quantity a ratio input divides take its place, each at the station its
// words, its label or the order of a change put it: the numerator's over the denominator's.
TEST_F(AskStationValues, ARatioInputTakesTheQuotientOfTwoValuesAtItsStations) {
    const StationCase cases[] = {
        {"Behind a blip jump the plain pressure is 300 kPa and ahead of it 60 kPa. Zorb number?", R"({"pr":5.0})"},
        {"60 kPa upstream and 300 kPa downstream of a blip jump", R"({"pr":5.0})"},
        {"The plain pressure rises from 60 kPa to 300 kPa across a blip jump.", R"({"pr":5.0})"},
        {"The plain pressure falls from 0.3 MPa to 60 kPa across a blip jump.", R"({"pr":0.2})"},
        {"blip jump, p1 = 60 kPa, p2 = 300 kPa", R"({"pr":5.0})"},
        {"the pressure after a blip jump is 300 kPa, 60 kPa before it", R"({"pr":5.0})"},
    };
    expect_inputs("test_jump", cases);
}

// Without a station for each value, with a third value of the kind, or with values of another
// quantity than the ratio's ("brim" where the ratio is of plain pressures), nothing is placed.
TEST_F(AskStationValues, ValuesWithoutStationsOrOfAnotherQuantityAreNoRatio) {
    const StationCase cases[] = {
        {"Across a blip jump the plain pressures are 60 kPa and 300 kPa.", "{}"},
        {"Behind a blip jump 300 kPa, ahead of it 60 kPa, and 90 kPa in the tank.", "{}"},
        {"The brim pressure drops from 300 kPa to 200 kPa across a blip jump.", "{}"},
        {"The full pressure drops from 300 kPa to 200 kPa across a blip jump.", "{}"},
        {"Ahead of the blip jump 300 kPa, and ahead of the tank 60 kPa.", "{}"},
    };
    expect_inputs("test_jump", cases);
}

// A station word right after the asked words asks for the output at that station.
TEST_F(AskStationValues, AStationAfterTheAskedWordsNamesTheOutputThere) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"A blip jump has a plain pressure ratio of 4.5. Zorb number behind it?", "Z2"},
        {"A blip jump has a plain pressure ratio of 4.5. What is the zorb number ahead of it?", "Z1"},
        {"A blip jump has a plain pressure ratio of 4.5. Zorb number?", "Z1"},
        {"A blip jump has a plain pressure ratio of 4.5. Downstream zorb number?", "Z2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_jump", c.question);
        EXPECT_EQ(reading.target.value_or("none"), c.target);
    }
}

// A reading of a capability named by a word the question never says ("gauge") does not answer
// a question that names another capability in full ("blip jump") and asks what that one gives.
TEST_F(AskStationValues, ACapabilityTheQuestionDoesNotNameYieldsToOneItNames) {
    EXPECT_NE(outcome("Across a blip jump the plain pressures are 60 kPa and 300 kPa. What is the zorb number?"),
              "SOLVED");
    EXPECT_EQ(outcome("Plain pressure 50 kPa, gauge pressure 120 kPa: zorb number?"), "SOLVED");
    EXPECT_EQ(outcome("The plain pressure rises from 60 kPa to 300 kPa across a blip jump: zorb number?"), "SOLVED");
}

// An optional input takes a value only when its own words or symbol name it: a length stated for
// another purpose is left unread, not taken as the scale height.
TEST_F(AskStationValues, AnOptionalInputIsNotFilledByKindAlone) {
    const Reading unnamed = read("test_fall", "peak wobble for a pod of 5 kg at 30 km");
    EXPECT_EQ(testing::inputs_json(unnamed), R"({"m":"5 kg"})");
    EXPECT_EQ(unnamed.unread, 1u);
    const Reading named = read("test_fall", "peak wobble for a pod of 5 kg, scale height 8 km");
    EXPECT_EQ(testing::inputs_json(named), R"({"m":"5 kg","H":"8 km"})");
    EXPECT_EQ(named.unread, 0u);
}

// A unit written as a plural with an apostrophe ("in zet's") names the output given in that unit.
TEST_F(AskStationValues, AnApostrophePluralAfterTheAskedWordsIsItsWord) {
    for (const char* question :
         {"wobble in zet's at 30 km for a pod of 5 kg", "wobble in zet at 30 km for a pod of 5 kg"}) {
        SCOPED_TRACE(question);
        EXPECT_EQ(read("test_sway", question).target.value_or("none"), "n");
    }
}

}  // namespace
}  // namespace ov

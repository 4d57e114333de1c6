#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/readers/reader_state.h"
#include "ask/words/model_phrases.h"
#include "ask/words/typed_numbers.h"
#include "ask/words/unit_run.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Values written the way people write them that nothing else names: a value restated after "=",
// a unit spelled out with "per" twice, a thing named by a bare number, and a quantity named by
// the word of another that a rule of the model reads it as where that rule holds (a "blip" held
// by a floating zorb is its lift).
constexpr const char* READ_VALUES_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "area": {"dim": ["0", "2"], "unit": "m^2"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "use": {"dim": ["0", "-2", "2"], "unit": "kg/(W*s)"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "values_read_as": [{"from": "kg", "to": "N", "meaning": "lift", "factor": 9.80665, "as": "the blip held",
                        "capability_keywords": ["floating"], "named_by": ["blip"]}]
  },
  "procedures": [
    {"key": "test_float", "name": "Floating zorb", "method": "P = L*D", "primary": "P",
     "topic": "zorbs", "keywords": ["floating"],
     "inputs": [{"symbol": "L", "kind": "force", "meaning": "zorb lift"},
                {"symbol": "D", "kind": "length", "meaning": "zorb diameter"}],
     "outputs": [{"symbol": "P", "kind": "ratio", "meaning": "zorb effort", "expr": {"s": "D"}}]},
    {"key": "test_sink", "name": "Sinking zorb", "method": "P = L*D", "primary": "P",
     "topic": "zorbs", "keywords": ["sinking"],
     "inputs": [{"symbol": "L", "kind": "force", "meaning": "zorb lift"},
                {"symbol": "D", "kind": "length", "meaning": "zorb diameter"}],
     "outputs": [{"symbol": "P", "kind": "ratio", "meaning": "zorb effort", "expr": {"s": "D"}}]},
    {"key": "test_orbit", "name": "Wobble period", "method": "w = T", "primary": "w",
     "topic": "wobbles", "keywords": ["wobble"],
     "inputs": [{"symbol": "T", "kind": "time", "meaning": "wobble period"}],
     "outputs": [{"symbol": "w", "kind": "length", "meaning": "wobble size", "expr": {"s": "T"}}]},
    {"key": "test_pad", "name": "Pad loading", "method": "q = m/S", "primary": "q",
     "topic": "pads", "keywords": ["pad"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "load mass"},
                {"symbol": "S", "kind": "area", "meaning": "pad area"},
                {"symbol": "c", "kind": "use", "meaning": "specific glorp use", "required": false},
                {"symbol": "B", "kind": "force", "meaning": "blip on the pad", "required": false}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "pad loading", "expr": {"s": "m"}}]},
    {"key": "test_vent", "name": "Vent flow", "method": "f = q0", "primary": "f",
     "topic": "vents", "keywords": ["vent"],
     "inputs": [{"symbol": "q0", "kind": "pressure", "meaning": "stagnation (reservoir) pressure"}],
     "outputs": [{"symbol": "f", "kind": "ratio", "meaning": "vent flow", "expr": {"s": "q0"}}]},
    {"key": "test_jet", "name": "Jet spread", "method": "s = qc", "primary": "s",
     "topic": "vents", "keywords": ["jet"],
     "inputs": [{"symbol": "qc", "kind": "pressure", "meaning": "reservoir (stagnation) pressure"},
                {"symbol": "qb", "kind": "pressure", "meaning": "back pressure"}],
     "outputs": [{"symbol": "s", "kind": "ratio", "meaning": "jet spread", "expr": {"s": "qc"}}]},
    {"key": "test_tank", "name": "Tank spread", "method": "s = qc", "primary": "s",
     "topic": "vents", "keywords": ["tank"],
     "inputs": [{"symbol": "qc", "kind": "pressure", "meaning": "chamber pressure"},
                {"symbol": "qb", "kind": "pressure", "meaning": "back pressure"}],
     "outputs": [{"symbol": "s", "kind": "ratio", "meaning": "tank spread", "expr": {"s": "qc"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "read_values_fixture",
  "version": "1"
})pack";

struct ValuesCase {
    const char* capability;
    const char* question;
    const char* inputs;
    size_t unread;
};

class AskReadValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskReadValues() : PackReading(READ_VALUES_PACK) {}

    void expect_cases(std::span<const ValuesCase> cases) const {
        for (const ValuesCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading = read(c.capability, c.question);
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(reading.unread, c.unread);
        }
    }
};

// The same value written again after "=" is read once; a different one, or one of another
// quantity, stays a value of its own.
TEST_F(AskReadValues, AValueRestatedAfterEqualsIsReadOnce) {
    const ValuesCase cases[] = {
        {"test_orbit", "wobble of period 1 h 30 min = 5400 s", R"({"T":"90 min"})", 0},
        {"test_orbit", "wobble of period (2 h = 7200 s)?", R"({"T":"2 h"})", 0},
        {"test_orbit", "wobble of period 5400 s = 1.5 h", R"({"T":"5400 s"})", 0},
        {"test_orbit", "wobble of period 2 h = 7000 s", R"({"T":"2 h"})", 1},
        {"test_orbit", "wobble of period 2 h = 7200 m", R"({"T":"2 h"})", 1},
    };
    expect_cases(cases);
    const std::vector<Token> kept = without_restated_values(tokenize("2 h = 7200 s, 3 m"));
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[2].text, ",");
}

// The same value written again in the brackets right after it, alone or among a few words, is
// read once; a different value, one after other numbers or one of another quantity stays its own.
TEST_F(AskReadValues, AValueRestatedInBracketsIsReadOnce) {
    const ValuesCase cases[] = {
        {"test_orbit", "wobble of period 2 h (7200 s)", R"({"T":"2 h"})", 0},
        {"test_orbit", "wobble of period 90 min (say 1.5 h flat)?", R"({"T":"90 min"})", 0},
        {"test_orbit", "wobble of period 2 h (7000 s)", R"({"T":"2 h"})", 1},
        {"test_orbit", "wobble of period 2 h (7200 m)", R"({"T":"2 h"})", 1},
        {"test_orbit", "wobble of period 2 h (3 zibs, 7200 s)", R"({"T":"2 h"})", 2},
    };
    expect_cases(cases);
}

// "per" after a spelled unit divides by each unit after it in turn.
TEST(AskSpelledUnits, PerTwiceDividesByBoth) {
    const std::optional<UnitRun> run = read_unit_after_number(tokenize("0.5 lb per hp per hour, 3 m"), 0);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->count, 5u);
    EXPECT_EQ(run->unit.dim, parse_unit("kg/(W*s)")->dim);
    EXPECT_DOUBLE_EQ(run->unit.factor, parse_unit("lb/(hp*h)")->factor);
    const std::optional<UnitRun> once = read_unit_after_number(tokenize("12 feet per minute per second"), 0);
    ASSERT_TRUE(once.has_value());
    EXPECT_EQ(once->text, "ft/min/s");
}

// A bare whole number after an article or a possessive and before a preposition, a bracket, a
// colon or the end of a clause names a type of thing, and so does one joined by a hyphen to a word,
// or glued to a capital letter, that is no unit and no word of the model; before a noun, or joined
// to another number or a word of the model, it stays a value. One of three digits or more names a
// type before any word after a possessive, and after an article before any but a word of the model.
TEST_F(AskReadValues, ABareNumberAfterAnArticleNamesAType) {
    const ValuesCase cases[] = {
        {"test_pad", "pad loading of a 4711 at 3,000 kg on 12 m^2 of pad", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4711, 3,000 kg on 12 m^2 of pad", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4 zorb stack at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 1},
        {"test_pad", "pad loading of a 4.5 at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 1},
        {"test_pad", "pad loading of my 4711 at 3,000 kg on 12 m^2 of pad", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4711 (3,000 kg on 12 m^2 of pad)", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading for the 4711 at 3,000 kg on 12 m^2 of pad", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "roughly a 4711: 3,000 kg on 12 m^2 of pad. pad loading?", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4711-ish: 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of my 4711 hovering at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4711 hovering at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of a 4711 pad stack at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 1},
        {"test_pad", "pad loading of our 3U zorb: 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 0},
        {"test_pad", "pad loading of my 4 zorbs at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 1},
        {"test_pad", "pad loading of a 4-pad stack at 3,000 kg on 12 m^2", R"({"m":"3000 kg","S":"12 m^2"})", 1},
        {"test_pad", "pad loading, 3,000 kg on 12 m^2, glorp use 0.5 lb per hp per hour",
         R"({"m":"3000 kg","S":"12 m^2","c":"0.5 lb/hp/h"})", 0},
    };
    expect_cases(cases);
}

// Letters and a whole number typed as one word read as typed apart where a unit is glued after the number, or none
// where the letters name a quantity; a number led by 0, letters of one letter and no unit (a maker's code, a station)
// and letters whose symbol the number's first digits would subscript keep the word whole, its number unread.
TEST_F(AskReadValues, LettersGluedToANumberReadAsTypedApart) {
    const std::pair<const char*, const char*> cases[] = {
        {"pad loading of m3000kg on S12m2", "pad loading of m 3000kg on S 12m2"},
        {"jet spread at3bar, qb1bar", "jet spread at 3bar, qb 1bar"},
        {"zorb12 and Pad3", "zorb 12 and Pad 3"},
        {"wobble T5400s", "wobble T 5400s"},
        {"jet spread q05bar, q012, m3, T4711, blorp4, pad3x", "jet spread q05bar, q012, m3, T4711, blorp4, pad3x"},
        {"vent q03bar, q3bar, qc10bar", "vent q03bar, q 3bar, qc 10bar"},
    };
    std::vector<std::string> notes;
    for (const auto& [question, apart] : cases)
        EXPECT_EQ(written_text(read_written_subscripts(tokenize(question), *reader_model(model), notes)), apart)
            << question;
}

// The word of the quantity a rule reads a value as names the input where the rule holds, and
// only there: elsewhere it names another quantity of the model (the pad's blip).
TEST_F(AskReadValues, ARuleNamesItsValueWhereItHolds) {
    const ValuesCase cases[] = {
        {"test_float", "floating zorb, 3 m diameter, blip 500 N", R"({"L":"500 N","D":"3 m"})", 0},
        {"test_float", "floating zorb, 3 m diameter, blip 50 kg", R"({"L":"490.3325 N","D":"3 m"})", 0},
        {"test_sink", "sinking zorb, 3 m diameter, blip 500 N", R"({"D":"3 m"})", 1},
    };
    expect_cases(cases);
}

// A symbol another capability gives a quantity, written with "=" or running into its value,
// names the input here whose meaning has the same words and kind; an input of other words is not
// named by it.
TEST_F(AskReadValues, AnotherCapabilitysSymbolNamesTheSameQuantity) {
    const ValuesCase cases[] = {
        {"test_jet", "jet spread: q0 = 3 bar, back pressure 1 bar", R"({"qc":"3 bar","qb":"1 bar"})", 0},
        {"test_jet", "jet spread: q0 3 bar, back pressure 1 bar", R"({"qc":"3 bar","qb":"1 bar"})", 0},
        {"test_tank", "tank spread: q0 3 bar, back pressure 1 bar", R"({"qb":"1 bar"})", 1},
        {"test_tank", "tank spread: q0 = 3 bar, back pressure 1 bar", R"({"qb":"1 bar"})", 1},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model whose words read a mass as a heft (one capability has a mass of ballast called a heft), write "start" and
// "end" for the two ends of a change, and spell out one acronym, the name of one capability; "every" is a word of one
// of its meanings and "drift" of a speed.
constexpr const char* OWN_LABELS_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "area": {"dim": ["0", "2"], "unit": "m^2"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "initial", "written": ["start"]}, {"word": "final", "written": ["end"]},
                 {"word": "heft", "written": ["hefts", "hefting"]}],
    "end_words": [{"before": "from", "meaning": ["initial"]}, {"before": "to", "meaning": ["final"]}],
    "values_read_as": [{"from": "kg", "to": "N", "meaning": "heft", "factor": 9.80665, "as": "a heft"}],
    "acronyms": [{"acronym": "zsa", "words": ["zorb", "standard", "air"]}, {"acronym": "zs", "words": ["zorb", "sled"]}]
  },
  "procedures": [
    {"key": "test_coast", "name": "Coast reach", "method": "R = LD", "primary": "R",
     "topic": "coasting", "keywords": ["coast"],
     "inputs": [{"symbol": "V", "kind": "speed", "meaning": "drift speed"},
                {"symbol": "W0", "kind": "force", "meaning": "initial heft"},
                {"symbol": "W1", "kind": "force", "meaning": "final heft"}],
     "outputs": [{"symbol": "R", "kind": "length", "meaning": "coast reach", "expr": {"s": "V"}}]},
    {"key": "test_sled", "name": "Sled loading", "method": "b = m/A", "primary": "b",
     "topic": "sledding", "keywords": ["sled"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "sled mass"},
                {"symbol": "A", "kind": "area", "meaning": "plate area"}],
     "outputs": [{"symbol": "b", "kind": "ratio", "meaning": "sled loading", "expr": {"s": "A"}}]},
    {"key": "test_spin", "name": "Spin timing", "method": "t = 1/w", "primary": "t_360",
     "topic": "spinning", "keywords": ["spin"],
     "inputs": [{"symbol": "w", "kind": "speed", "meaning": "rim speed"}],
     "outputs": [{"symbol": "t_360", "kind": "time", "meaning": "time for a 360-degree spin", "expr": {"s": "w"}}]},
    {"key": "test_barge", "name": "Barge trim", "method": "x = Mb", "primary": "x",
     "topic": "barging", "keywords": ["barge"],
     "inputs": [{"symbol": "Mb", "kind": "mass", "meaning": "heft of ballast"}],
     "outputs": [{"symbol": "x", "kind": "mass", "meaning": "trim mass", "expr": {"s": "Mb"}}]},
    {"key": "test_loop", "name": "Loop height for a period", "method": "h = T", "primary": "h",
     "topic": "looping", "keywords": ["loop"],
     "inputs": [{"symbol": "T", "kind": "time", "meaning": "loop period"}],
     "outputs": [{"symbol": "h", "kind": "length", "meaning": "loop height", "expr": {"s": "T"}}]},
    {"key": "test_tiers", "name": "Tier stack", "method": "x = q", "primary": "x",
     "topic": "stacking", "keywords": ["tier"],
     "inputs": [{"symbol": "q", "kind": "ratio", "meaning": "zorb fraction of every tier"}],
     "outputs": [{"symbol": "x", "kind": "ratio", "meaning": "stack factor", "expr": {"s": "q"}}]},
    {"key": "test_zsa", "name": "Zorb standard air at a height", "method": "d = h", "primary": "d",
     "topic": "zorbing", "keywords": ["zorb"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "height"}],
     "outputs": [{"symbol": "d", "kind": "ratio", "meaning": "air thickness", "expr": {"s": "h"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "own_labels_fixture",
  "version": "1"
})pack";

struct LabelCase {
    const char* capability;
    const char* question;
    const char* inputs;
    uint64_t unread;
};

class AskOwnLabels : public ::testing::Test, protected testing::PackReading {
protected:
    AskOwnLabels() : PackReading(OWN_LABELS_PACK) {}

    void expect_cases(std::span<const LabelCase> cases) const {
        for (const LabelCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading = read(c.capability, c.question);
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(reading.unread, c.unread);
        }
    }
};

// "at start of drift": the word after an end of a change's "of" says when the value holds; it
// does not name the speed whose word it is. Another head before the "of" leaves it naming that.
TEST_F(AskOwnLabels, AnEndOfAChangeBeforeOfSaysWhenTheValueHolds) {
    const LabelCase cases[] = {
        {"test_coast", "coast reach at 40 m/s, heft at start of drift 70 kN and 50 kN at the end",
         R"({"V":"40 m/s","W0":"70 kN","W1":"50 kN"})", 0},
        {"test_coast", "coast reach at 40 m/s, final heft 50 kN, heft at rate of drift 70 kN",
         R"({"V":"40 m/s","W1":"50 kN"})", 1},
    };
    expect_cases(cases);
}

// The word of a quantity the model reads a mass as names a mass written in its own unit; in
// another unit, or where the word is of no such rule, the value stays unplaced.
TEST_F(AskOwnLabels, AWordAValueIsReadAsNamesItInItsOwnUnit) {
    const LabelCase cases[] = {
        {"test_sled", "sled loading: the sled hefts 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "sled loading: heft 850 kg on a 3 m^2 plate", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "sled loading: the sled ballast 850 kg, plate area 3 m^2", R"({"A":"3 m^2"})", 1},
    };
    expect_cases(cases);
}

// A whole number hyphened to a word before it writes a name, not a value, and so does a series number hyphened to it,
// unless the word is an acronym the model spells out other than in a type's one or two capitals.
TEST_F(AskOwnLabels, ANumberHyphenedToAWordWritesAName) {
    const LabelCase cases[] = {
        {"test_sled", "the Zx-12 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "the Zx-12-181 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "the ZS-12 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "the zs-12 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 1},
        {"test_sled", "a V-22 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 0},
        {"test_sled", "the ZSA-12 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 1},
        {"test_sled", "the Zx - 12 sled of 850 kg, plate area 3 m^2", R"({"m":"850 kg","A":"3 m^2"})", 1},
    };
    expect_cases(cases);
}

// An acronym spelling the capability's name before a value says its topic, wherever the asked words stand; one
// spelling words no input of another capability holds labels the value as none of its inputs.
TEST_F(AskOwnLabels, AnAcronymOfTheCapabilitysNameLabelsNoValue) {
    const LabelCase cases[] = {
        {"test_zsa", "ZSA 11 km air thickness", R"({"h":"11 km"})", 0},
        {"test_zsa", "air thickness ZSA 11 km", R"({"h":"11 km"})", 0},
        {"test_loop", "loop height ZSA 3 s", "{}", 1},
    };
    expect_cases(cases);
}

// A number written with its unit before a word of the result whose symbol holds the number
// names that result; before another word it is a value.
TEST_F(AskOwnLabels, ANumberOfAResultsSymbolNamesTheResultWithItsUnit) {
    const LabelCase cases[] = {
        {"test_spin", "time for a complete 360 deg spin at 2 m/s", R"({"w":"2 m/s"})", 0},
        {"test_spin", "time for a 360° spin at 2 m/s", R"({"w":"2 m/s"})", 0},
        {"test_spin", "time for a 360 deg tilt at 2 m/s", R"({"w":"2 m/s"})", 1},
    };
    expect_cases(cases);
}

// A unit written as the label of a value with a unit of its own ("in m/s: 40 km/h") is the unit
// asked for; a ratio that is no unit still labels the value.
TEST_F(AskOwnLabels, AUnitBeforeAColonIsNoRatioLabel) {
    const LabelCase cases[] = {
        {"test_coast", "coast reach in m/s: 40 m/s, initial heft 70 kN, final heft 50 kN",
         R"({"V":"40 m/s","W0":"70 kN","W1":"50 kN"})", 0},
        {"test_coast", "coast reach, zq/zp: 40 m/s, initial heft 70 kN, final heft 50 kN",
         R"({"W0":"70 kN","W1":"50 kN"})", 1},
    };
    expect_cases(cases);
}

// "every" is a word of the language, as "each" is: before a value it names no quantity.
TEST_F(AskOwnLabels, EveryNamesNoQuantity) {
    const LabelCase cases[] = {
        {"test_loop", "loop height for one loop every 20 s", R"({"T":"20 s"})", 0},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace ov

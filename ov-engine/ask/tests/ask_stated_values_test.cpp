#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/model_phrases.h"
#include "ask/words/typed_numbers.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A model whose inputs come in pairs of one quantity (the two ends of a change), with a
// subscripted symbol, a Greek one, a temperature, a slide, a loop whose high point is optional, a
// stream written as a code of two numbers and a maker's word whose number names a model.
constexpr const char* STATED_VALUES_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
    "angle": {"dim": ["0", "0", "0", "0", "0", "0", "0", "1"], "unit": "rad"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "end_words": [{"before": "from", "meaning": ["starting", "initial"]}, {"before": "to", "meaning": ["final"]}],
    "implied_inputs": [{"phrase": "round", "meaning": "high", "unit": "m", "value": ""}],
    "values_read_as": [{"from": "1", "to": "deg", "meaning": "course", "factor": 1, "as": "degrees"},
                       {"from": "kg", "to": "N", "meaning": "weight", "factor": 9.80665, "as": "a weight"}],
    "number_codes": [{"word": "stream", "digits": 0, "separator": "/",
                      "parts": [{"first": 0, "count": 0, "scale": 1, "unit": "deg", "words": "from"},
                                {"first": 1, "count": 0, "scale": 1, "unit": "mph", "words": "at"}]},
                     {"word": "zorpco", "digits": 0}],
    "values_left_aside": [{"unit": "kg", "as": "a mass"}]
  },
  "procedures": [
    {"key": "test_drain", "name": "Tank water drain", "method": "R = LD*ln(W0/W1)", "primary": "R",
     "topic": "plumbing", "keywords": ["drain"],
     "inputs": [{"symbol": "W0", "kind": "force", "meaning": "initial weight"},
                {"symbol": "W1", "kind": "force", "meaning": "final weight"},
                {"symbol": "LD", "kind": "ratio", "meaning": "load-to-depth ratio"}],
     "outputs": [{"symbol": "R", "kind": "ratio", "meaning": "drain factor", "expr": {"s": "LD"}},
                 {"symbol": "mf", "kind": "mass", "meaning": "water mass drained", "expr": {"s": "LD"}}]},
    {"key": "test_rise", "name": "Rise between two levels", "method": "t = h2 - h1", "primary": "t",
     "topic": "plumbing", "keywords": ["rise"],
     "inputs": [{"symbol": "h1", "kind": "length", "meaning": "starting level"},
                {"symbol": "h2", "kind": "length", "meaning": "final level"},
                {"symbol": "Hc", "kind": "length", "meaning": "absolute brim"}],
     "outputs": [{"symbol": "t", "kind": "length", "meaning": "height risen", "expr": {"s": "h2"}}]},
    {"key": "test_spigot", "name": "Spigot expansion", "method": "pe = pc", "primary": "pe",
     "topic": "plumbing", "keywords": ["spigot"],
     "inputs": [{"symbol": "pc", "kind": "pressure", "meaning": "tank pressure"},
                {"symbol": "pa", "kind": "pressure", "meaning": "ambient pressure"},
                {"symbol": "Tc", "kind": "temperature", "meaning": "tank temperature", "required": false},
                {"symbol": "At", "kind": "length", "meaning": "port size", "required": false},
                {"symbol": "gamma", "kind": "ratio", "meaning": "ratio of specific heats"}],
     "outputs": [{"symbol": "pe", "kind": "pressure", "meaning": "exit pressure", "expr": {"s": "pc"}}]},
    {"key": "test_fold", "name": "Fold on a ramp", "method": "beta = theta", "primary": "beta",
     "topic": "paper folding", "keywords": ["fold"],
     "inputs": [{"symbol": "M1", "kind": "ratio", "meaning": "first zeta number"},
                {"symbol": "theta", "kind": "angle", "meaning": "bend angle"},
                {"symbol": "eta_t", "kind": "ratio", "meaning": "tail efficiency", "required": false},
                {"symbol": "a_t", "kind": "ratio", "meaning": "tail slope", "required": false}],
     "outputs": [{"symbol": "beta", "kind": "angle", "meaning": "fold angle", "expr": {"s": "theta"}}]},
    {"key": "test_slide", "name": "Slide", "method": "R = k*dh", "primary": "R",
     "topic": "slides", "keywords": ["slide"],
     "inputs": [{"symbol": "dh", "kind": "length", "meaning": "height to be lost"},
                {"symbol": "k", "kind": "ratio", "meaning": "steepness factor"}],
     "outputs": [{"symbol": "R", "kind": "length", "meaning": "slide range", "expr": {"s": "dh"}},
                 {"symbol": "time", "kind": "ratio", "meaning": "time spent", "expr": {"s": "k"}}]},
    {"key": "test_tier", "name": "Tier balance", "method": "b = kw", "primary": "b",
     "topic": "shelving", "keywords": ["tier"],
     "inputs": [{"symbol": "kw", "kind": "ratio", "meaning": "upper shelf sag slope (per rad)"},
                {"symbol": "kt", "kind": "ratio", "meaning": "lower shelf sag slope (per rad)"},
                {"symbol": "Ar", "kind": "ratio", "meaning": "lower shelf area / upper shelf area"},
                {"symbol": "eta_l", "kind": "ratio", "meaning": "lower shelf grip (load ratio, default 1)",
                 "required": false}],
     "outputs": [{"symbol": "b", "kind": "ratio", "meaning": "balance", "expr": {"s": "kw"}}]},
    {"key": "test_hold", "name": "Hold time at constant depth", "method": "t = d", "primary": "t",
     "topic": "diving", "keywords": ["hold"],
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "hold depth"},
                {"symbol": "q", "kind": "speed", "meaning": "sink speed"},
                {"symbol": "f", "kind": "ratio", "meaning": "fin area ratio"},
                {"symbol": "s", "kind": "ratio", "meaning": "salt ratio (default 1.03, sea)", "required": false}],
     "outputs": [{"symbol": "t", "kind": "ratio", "meaning": "hold time", "expr": {"s": "d"}}]},
    {"key": "test_coil", "name": "Coil stretch", "method": "x = kc", "primary": "x",
     "topic": "springs", "keywords": ["coil"],
     "inputs": [{"symbol": "kc", "kind": "pressure", "meaning": "coil constant pressure"}],
     "outputs": [{"symbol": "x", "kind": "pressure", "meaning": "stretch", "expr": {"s": "kc"}}]},
    {"key": "test_loop", "name": "Loop drift", "method": "d = lo", "primary": "d",
     "topic": "loops", "keywords": ["loop"],
     "inputs": [{"symbol": "lo", "kind": "length", "meaning": "low point height of a loop"},
                {"symbol": "hi", "kind": "length", "meaning": "high point height (default: round loop)",
                 "required": false}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "drift", "expr": {"s": "lo"}},
                 {"symbol": "dh", "kind": "length", "meaning": "high drift", "expr": {"s": "lo"}}]},
    {"key": "test_swing", "name": "Swing sway", "method": "d = hl", "primary": "d",
     "topic": "swings", "keywords": ["swing"],
     "inputs": [{"symbol": "hl", "kind": "length", "meaning": "low point height"},
                {"symbol": "hh", "kind": "length", "meaning": "high point height (default: level swing)",
                 "required": false}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "sway", "expr": {"s": "hl"}}]},
    {"key": "test_perch", "name": "Perch view", "method": "v = h", "primary": "v",
     "topic": "birds", "keywords": ["perch"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "perch height"}],
     "outputs": [{"symbol": "v", "kind": "length", "meaning": "view", "expr": {"s": "h"}}]},
    {"key": "test_gain", "name": "Loop gain", "method": "g = dphi", "primary": "g",
     "topic": "loops", "keywords": ["gain"],
     "inputs": [{"symbol": "dphi", "kind": "ratio", "meaning": "turning gradient d(phi)/d(theta)"},
                {"symbol": "a", "kind": "ratio", "meaning": "amplification"}],
     "outputs": [{"symbol": "g", "kind": "ratio", "meaning": "loop gain", "expr": {"s": "dphi"}}]},
    {"key": "test_stream", "name": "Heading for a course in a stream", "method": "hdg = course", "primary": "hdg",
     "topic": "rowing", "keywords": ["stream"],
     "inputs": [{"symbol": "course", "kind": "angle", "meaning": "true course"},
                {"symbol": "stream_from", "kind": "angle", "meaning": "direction the stream flows from"},
                {"symbol": "stream_speed", "kind": "speed", "meaning": "stream speed"}],
     "outputs": [{"symbol": "hdg", "kind": "angle", "meaning": "heading", "expr": {"s": "course"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "stated_values_fixture",
  "version": "1"
})pack";

struct StatedCase {
    const char* capability;
    const char* question;
    const char* inputs;
    std::vector<std::string> needs;
};

class AskStatedValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskStatedValues() : PackReading(STATED_VALUES_PACK) {}

    void expect_cases(std::span<const StatedCase> cases) const {
        for (const StatedCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading = read(c.capability, c.question);
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(reading.needs, c.needs);
        }
    }
};

// Two values of one quantity told as a change, or each named as the quantity of both ends
// alike or by no word at all, go to its starting and final ends in order; other values (one
// that words say is something else) are left unplaced rather than guessed.
TEST_F(AskStatedValues, TheEndsOfAChangeAreReadInOrder) {
    const StatedCase cases[] = {
        {"test_drain", "weight 600 kN -> 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain", "weight 600 kN → 450 kN at L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain",
         "weight going from 150,000 to 120,000 lbf, L/D 15",
         R"({"W0":"150000 lbf","W1":"120000 lbf","LD":15.0})",
         {}},
        {"test_rise",
         "rise from 2000 to 8000 m, absolute brim 12000 m",
         R"({"h1":"2000 m","h2":"8000 m","Hc":"12000 m"})",
         {}},
        // A range written with its unit once, after its last end, with or without "from" before it.
        {"test_drain",
         "drain, 150,000 to 120,000 lbf, L/D 15",
         R"({"W0":"150000 lbf","W1":"120000 lbf","LD":15.0})",
         {}},
        {"test_drain", "drain 20,000 -> 16,000 lbf, L/D 15", R"({"W0":"20000 lbf","W1":"16000 lbf","LD":15.0})", {}},
        {"test_drain", "drain 20,000 → 16,000 lbf, L/D 15", R"({"W0":"20000 lbf","W1":"16000 lbf","LD":15.0})", {}},
        {"test_rise", "rise 2000 - 8000 m, absolute brim 12000 m", R"({"Hc":"12000 m"})", {"h1", "h2"}},
        // A bare value between two labels of one kind borrows the unit of the next value; one
        // labelled by an input of another kind stays bare.
        {"test_drain", "drain W0 600 W1 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_rise",
         "rise h1 2000 h2 8000 m, absolute brim 12000 m",
         R"({"h1":"2000 m","h2":"8000 m","Hc":"12000 m"})",
         {}},
        {"test_drain", "drain L/D 15 W1 450 kN, W0 600 kN", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_rise",
         "rise 2000 to 8000 m, absolute brim 12000 m",
         R"({"h1":"2000 m","h2":"8000 m","Hc":"12000 m"})",
         {}},
        // The last end written without a unit takes the first end's, the way of the change between them or not.
        {"test_drain", "weight from 600 kN to 450, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain", "weight from 600 kN down to 450, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain",
         "the weight goes from 600 kN at dawn to 450 kN on arrival, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
        // The word of the kind a mass is written in names the value read as a weight.
        {"test_drain",
         "initial mass 60 t, final weight 500 kN, L/D 15",
         R"({"W0":"588399.0 N","W1":"500 kN","LD":15.0})",
         {}},
        // A mass written against the symbol of a weight is read as a weight too, in any way of writing it.
        {"test_drain", "W0 = 60 t, W1 = 500 kN, L/D 15", R"({"W0":"588399.0 N","W1":"500 kN","LD":15.0})", {}},
        {"test_drain", "W0 60 t, W1 50000 kg, L/D 15", R"({"W0":"588399.0 N","W1":"490332.5 N","LD":15.0})", {}},
        // The second value is water drained, not the final weight: no order is read into it.
        {"test_drain", "weight 500 kN and water to drain 100 kN, L/D 15", R"({"LD":15.0})", {"W0", "W1"}},
        {"test_drain", "weight 5000 lbf with 800 lbf of water drained, L/D 12", R"({"LD":12.0})", {"W0", "W1"}},
        // An arrow tells the two ends of the change; a third free input of the quantity, no end
        // of it, stays free.
        {"test_rise", "rise 2000 m -> 8000 m", R"({"h1":"2000 m","h2":"8000 m"})", {"Hc"}},
        // Words beside the arrow label its ends; beside "to", they may tell another story (the water drained above).
        {"test_rise", "rise 2000 m dock -> pier 8000 m", R"({"h1":"2000 m","h2":"8000 m"})", {"Hc"}},
        // A value "to" another follows is the starting end, as after "from".
        {"test_rise", "rise 2000 m to 8000 m", R"({"h1":"2000 m","h2":"8000 m"})", {"Hc"}},
        // "between" the first "and" the second tells the ends in order too; so does "and" alone
        // between two values that no word tells apart, as a change is told in the order it happens.
        {"test_drain",
         "drain between weights of 600 kN and 450 kN, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
        {"test_drain", "weights of 600 kN and 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain", "between dawn at 600 kN. and 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        // Words after a labelled value that run straight into the next number label that number.
        {"test_drain", "initial weight 600 kN final 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain",
         "an initial weight of 600 kN final 450 kN, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
        {"test_drain", "weight 600 kN final 450 kN, L/D 15", R"({"W1":"450 kN","LD":15.0})", {"W0"}},
        // Labels written after their values, a value right after another's unit and the last
        // closed by its own words, are each the value's before them.
        {"test_drain",
         "drain L/D 15, 1 kN 600 kN initial 450 kN final",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
        // Each value named the same, as the quantity of both ends, or not named at all: no word
        // tells them apart.
        {"test_drain",
         "the weight is 600 kN at dawn and the weight is 450 kN on arrival, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
        {"test_drain",
         "the weight is 600 kN at dawn, 450 kN on arrival, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
    };
    expect_cases(cases);
}

// Symbols written without "=", with a Greek letter or without their subscript; a bare 0; units
// written the way people type them.
TEST_F(AskStatedValues, SymbolsZeroAndUnitsAreRead) {
    const StatedCase cases[] = {
        {"test_spigot", "pc = 7 MPa, pa = 0, gamma 1.2", R"({"pc":"7 MPa","pa":"0 Pa","gamma":1.2})", {}},
        {"test_spigot",
         "γ = 1.25, pc = 300 psia, pa = 14.7 psia",
         R"({"pc":"300 psia","pa":"14.7 psia","gamma":1.25})",
         {}},
        {"test_spigot",
         "pc = 2 MPa, pa = 1 atm, gamma = 1.2, At = 3 in",
         R"({"pc":"2 MPa","pa":"1 atm","gamma":1.2})",
         {}},
        {"test_spigot",
         "pc = 2 MPa, pa = 1 atm, gamma = 1.2, At = 3 inches",
         R"({"pc":"2 MPa","pa":"1 atm","At":"3 in","gamma":1.2})",
         {}},
        // A temperature's zero depends on its scale: a bare 0 is no temperature.
        {"test_spigot",
         "pc = 2 MPa, pa = 1 atm, gamma = 1.2, Tc = 0",
         R"({"pc":"2 MPa","pa":"1 atm","gamma":1.2})",
         {}},
        {"test_fold", "M = 2.5 over a ramp, theta 10 deg", R"({"M1":2.5,"theta":"10 deg"})", {}},
        // A symbol written short names the one input it begins whose unit the value is written in.
        {"test_spigot",
         "T = 300 K, pc = 2 MPa, pa = 1 atm, gamma 1.2",
         R"({"pc":"2 MPa","pa":"1 atm","Tc":"300 K","gamma":1.2})",
         {}},
        {"test_spigot", "p = 2 MPa, gamma 1.2", R"({"gamma":1.2})", {"pc", "pa"}},
        // Of two inputs it begins, the required one: the optional one keeps its default.
        {"test_swing", "swing sway: h = 3 m", R"({"hl":"3 m"})", {}},
        // A symbol of two characters or more before "of" names the value after it.
        {"test_spigot",
         "a pc of 2 MPa, gamma of 1.2 and ambient 1 atm",
         R"({"pc":"2 MPa","pa":"1 atm","gamma":1.2})",
         {}},
        {"test_fold", "M1 = 2 in water, theta = 8 deg, eta = 0.9", R"({"M1":2.0,"theta":"8 deg","eta_t":0.9})", {}},
        // A symbol written with its "_" left out labels its value before "=", a word such as "at" too.
        {"test_fold", "M1 = 2 in water, theta = 8 deg, at = 0.9", R"({"M1":2.0,"theta":"8 deg","a_t":0.9})", {}},
        // A meaning's "load-to-depth" is the ratio written "load/depth" or "L over D".
        {"test_drain", "weight 600 kN -> 450 kN, load/depth = 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain", "weight 600 kN -> 450 kN, L over D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", {}},
        {"test_drain", "weight 600 kN -> 450 kN, depth/load = 15", R"({"W0":"600 kN","W1":"450 kN"})", {"LD"}},
        // A hedge between a ratio and its value leaves the ratio its label.
        {"test_drain",
         "weight 600 kN -> 450 kN, 2 tanks, L/D about 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
    };
    expect_cases(cases);
}

// Values of twin inputs told apart by one word each go to them; a meaning written as one
// quantity over another is named by "ratio"; a value written per radian is one whose meaning
// says so, and one written per degree is taken per radian.
TEST_F(AskStatedValues, TwinInputsRatiosAndPerRadianValues) {
    const StatedCase cases[] = {
        {"test_tier",
         "upper shelf sag slope 4.8, lower shelf sag slope 4.2, lower-to-upper shelf area ratio 0.2",
         R"({"kw":4.8,"kt":4.2,"Ar":0.2})",
         {}},
        {"test_tier",
         "upper shelf sag slope 4.8 /rad, lower shelf sag slope 4.2 /rad, shelf area ratio 0.2",
         R"({"kw":4.8,"kt":4.2,"Ar":0.2})",
         {}},
        {"test_tier",
         "upper sag slope 4.8, lower sag slope 4.2, area ratio 0.2, grip 0.3 per rad",
         R"({"kw":4.8,"kt":4.2,"Ar":0.2})",
         {}},
        {"test_tier",
         "upper shelf sag slope 0.1 per degree, lower shelf sag slope 0.05 /deg, shelf area ratio 0.2",
         R"({"kw":5.72957795131,"kt":2.86478897565,"Ar":0.2})",
         {}},
        {"test_tier",
         "kw = 0.1 per degree, kt = 4.2 /rad, shelf area ratio 0.2",
         R"({"kw":5.72957795131,"kt":4.2,"Ar":0.2})",
         {}},
        // A value per degree is no value of a pure number whose meaning is not per radian.
        {"test_tier", "kw 4.8, kt 4.2, Ar = 0.2 per degree", R"({"kw":4.8,"kt":4.2})", {"Ar"}},
    };
    expect_cases(cases);
}

// A word of the capability's name before a value says its scene, where no quantity of the
// capability has the word, or where plain words head the question before its first value with a
// unit; a word of another capability's quantity names that quantity. The words of an input's
// default do not name it.
TEST_F(AskStatedValues, AWordOfTheNameBeforeAValueSaysTheScene) {
    const StatedCase cases[] = {
        {"test_hold",
         "hold at constant depth 2 m/s, 30 m, fin area ratio 2",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        {"test_hold", "fin area ratio 2, constant depth 2 m/s, 30 m", R"({"d":"30 m","f":2.0})", {"q"}},
        {"test_hold",
         "hold time when diving at a constant 30 m, sinking at 2 m/s, fin area ratio 2",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        // The words of a default name no input: "sea" is where the default holds.
        {"test_hold",
         "hold time in the sea with area ratio 4, depth 30 m, sinking at 2 m/s",
         R"({"d":"30 m","q":"2 m/s","f":4.0})",
         {}},
        {"test_spigot",
         "exit pressure with a constant 2 MPa, ambient 1 atm, gamma 1.2",
         R"({"pa":"1 atm","gamma":1.2})",
         {"pc"}},
    };
    expect_cases(cases);
}

// A word of another capability's quantity before a value names it only where such a quantity
// takes a value of that unit: "drains 2 m/s" names no draining quantity, "stream 2 m/s" names
// the stream's speed, and so does "2 m/s of stream" after any word, unless another noun ends the words.
// A word right after a value ("30 m depth 2 m/s", "2 m/s of sink 30 m") names the value before it, not one of
// another unit.
TEST_F(AskStatedValues, AWordNamesAValueOnlyOfItsQuantitiesUnits) {
    const StatedCase cases[] = {
        {"test_hold",
         "hold time at 30 m when the diver drains 2 m/s, fin area ratio 2",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        {"test_hold", "hold time at 30 m, fin area ratio 2, stream 2 m/s", R"({"d":"30 m","f":2.0})", {"q"}},
        {"test_hold",
         "hold time at 30 m when the diver drains 2 m/s of stream, fin area ratio 2",
         R"({"d":"30 m","f":2.0})",
         {"q"}},
        // The noun ends the words after "of": a stream sink is a sink. A word running into the next value labels that.
        {"test_hold",
         "hold time at 30 m when the diver drains 2 m/s of stream sink, fin area ratio 2",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        {"test_hold",
         "hold time at 30 m when the diver drains 2 m/s of sink stream 3 fin area ratio 2",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        // So does a noun of a quantity of the value's unit after "in", or closing the value's phrase.
        {"test_hold",
         "hold time, fin area ratio 2, sinking at 2 m/s, 30 m in drift",
         R"({"q":"2 m/s","f":2.0})",
         {"d"}},
        {"test_hold",
         "hold time, fin area ratio 2, sinking at 2 m/s, a 30 m drift.",
         R"({"q":"2 m/s","f":2.0})",
         {"d"}},
        {"test_hold",
         "hold time, fin area ratio 2, sinking at 2 m/s, 30 m in depth",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
        // A terse list's label after its value names no value of another unit after it.
        {"test_hold", "hold time 30 m depth 2 m/s, fin area ratio 2", R"({"d":"30 m","q":"2 m/s","f":2.0})", {}},
        // Nor does a word "of" joins to the value before its own label.
        {"test_hold",
         "hold time, fin area ratio 2, sinking 2 m/s of sink 30 m",
         R"({"d":"30 m","q":"2 m/s","f":2.0})",
         {}},
    };
    expect_cases(cases);
}

// A symbol the capability has not labels its value as the noun of the model's quantities so written would, of those
// whose kind takes the value; of none, it says nothing of the value; of several nouns, the value stays unplaced.
TEST_F(AskStatedValues, AnotherCapabilitysSymbolLabelsAsItsNoun) {
    const StatedCase cases[] = {
        {"test_coil", "coil stretch with pc = 2 MPa", R"({"kc":"2 MPa"})", {}},
        {"test_hold", "hold time, hl = 30 m, q = 2 m/s, fin area ratio 2", R"({"q":"2 m/s","f":2.0})", {"d"}},
        {"test_hold", "hold time, d = 30 m, lo = 2 m/s, fin area ratio 2", R"({"d":"30 m","q":"2 m/s","f":2.0})", {}},
        {"test_perch", "perch view, d = 3 m", "{}", {"h"}},
    };
    expect_cases(cases);
}

// A value written before the noun it measures belongs to that noun: the word before it
// qualifies the noun unless it names another input of the capability.
TEST_F(AskStatedValues, AValueBeforeItsNounMeasuresTheNoun) {
    const StatedCase cases[] = {
        {"test_spigot",
         "pc = 2 MPa, pa = 1 atm, gamma = 1.2 and an upstream 3 inches port",
         R"({"pc":"2 MPa","pa":"1 atm","At":"3 in","gamma":1.2})",
         {}},
        {"test_spigot",
         "pc = 2 MPa, pa = 1 atm, gamma = 1.2 and a tank 3 inches port",
         R"({"pc":"2 MPa","pa":"1 atm","gamma":1.2})",
         {}},
    };
    expect_cases(cases);
}

// Words of a result before a value leave the reading in doubt, unless the value is an end of a
// change ("from 3000 m"): where something starts is given, not a result.
TEST_F(AskStatedValues, AValueAfterAnEndWordIsNoResult) {
    const auto describes_result = [&](const char* question) {
        return testing::has_doubt(read("test_slide", question), DoubtKind::ValueDescribesResult);
    };
    EXPECT_FALSE(describes_result("time for a slide from 3000 m with steepness factor 15"));
    EXPECT_TRUE(describes_result("time for a slide of 3000 m with steepness factor 15"));
    // A value introduced by "at", "for" or "of a" and followed by its input's words is a condition;
    // without words of its own, or with another quantity's, it is not.
    EXPECT_FALSE(describes_result("time for a slide for 3000 m height with steepness factor 15"));
    EXPECT_TRUE(describes_result("time for a slide at 3000 m with steepness factor 15"));
    EXPECT_FALSE(describes_result("time for a slide of a 3000 m height with steepness factor 15"));
    EXPECT_TRUE(describes_result("time for a slide at 3000 m range with steepness factor 15"));
    // The words right before a value that name a result and not the input label it as that
    // result, however many of the input's words stand further back.
    EXPECT_TRUE(describes_result("range of a slide from 3000 m, steepness factor slope at time roughly 15"));
    EXPECT_FALSE(describes_result("range of a slide from 3000 m, steepness factor roughly 15"));
    // The input's symbol running into the value labels it alone: the result's words before the symbol ask.
    EXPECT_FALSE(describes_result("range of a slide from 3000 m at the time spent condition k 15"));
    EXPECT_FALSE(describes_result("range of a slide from 3000 m, time spent k 15"));
}

// A phrase saying an optional input's default leaves it out before the numbers are placed, so a
// value that could be either end goes to the other; the phrase may stand before the noun both share.
// A value whose words fit both as well goes to the required input; so does one whose only word of the
// optional input is asked after it ("at 700 m: what high drift is that?" asks the result; it labels no value).
TEST_F(AskStatedValues, APhraseSayingADefaultLeavesTheInputOut) {
    const StatedCase cases[] = {
        {"test_loop", "drift of a round 700 m loop", R"({"lo":"700 m"})", {}},
        {"test_loop", "drift of a 700 m round loop", R"({"lo":"700 m"})", {}},
        // Without the phrase, words the optional input shares go to the required one; words
        // only the optional one has keep the value there.
        {"test_loop", "drift of a 700 m loop", R"({"lo":"700 m"})", {}},
        {"test_loop", "drift with the high point at 700 m", R"({"hi":"700 m"})", {"lo"}},
        {"test_loop", "drift of a round loop, lo = 700 m, hi = 900 m", R"({"lo":"700 m","hi":"900 m"})", {}},
        {"test_loop", "at 700 m: what high drift is that?", R"({"lo":"700 m"})", {}},
    };
    expect_cases(cases);
    EXPECT_EQ(read("test_loop", "drift of a round 700 m loop").notes,
              std::vector<std::string>{"'round' read as hi at its default"});
}

// The asked words before a colon name the result, not the value the colon opens: "final" there
// leaves the first weight to the input its kind alone fits.
TEST_F(AskStatedValues, AskedWordsBeforeAColonNameNoValue) {
    const StatedCase cases[] = {
        {"test_drain",
         "what is the final drain factor: 600 kN, final weight 450 kN, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})",
         {}},
    };
    expect_cases(cases);
}

// A derivative written as the input's meaning writes it names the input, its variables by name,
// Greek letter, a beginning of three letters or more or the first letter, in their order.
TEST_F(AskStatedValues, ADerivativeNamesItsInput) {
    const StatedCase cases[] = {
        {"test_gain", "dphi/dtheta = 0.4, a = 2", R"({"dphi":0.4,"a":2.0})", {}},
        {"test_gain", "dφ/dθ = 0.4, a = 2", R"({"dphi":0.4,"a":2.0})", {}},
        {"test_gain", "dphi/dthe 0.4, a = 2", R"({"dphi":0.4,"a":2.0})", {}},
        {"test_gain", "dph/dtheta = 0.4, a = 2", R"({"a":2.0})", {"dphi"}},
        {"test_gain", "dp/dt = 0.4, a = 2", R"({"dphi":0.4,"a":2.0})", {}},
        {"test_gain", "dt/dp = 0.4, a = 2", R"({"a":2.0})", {"dphi"}},
        {"test_gain", "dtheta/dphi = 0.4, a = 2", R"({"a":2.0})", {"dphi"}},
    };
    expect_cases(cases);
}

// Numbers joined by the separator of a code after its word read as the code's values; so do
// numbers said in the words of its parts, with no unit of their own.
TEST_F(AskStatedValues, ASeparatedCodeReadsItsNumbers) {
    const StatedCase cases[] = {
        {"test_stream",
         "course 090, stream 270/25",
         R"({"course":"090 deg","stream_from":"270 deg","stream_speed":"25 mph"})",
         {}},
        {"test_stream", "course 090, stream 270 / 25", R"({"course":"090 deg"})", {"stream_from", "stream_speed"}},
        {"test_stream",
         "course 090, stream from 270 at 25",
         R"({"course":"090 deg","stream_from":"270 deg","stream_speed":"25 mph"})",
         {}},
        {"test_stream",
         "course 090, stream 270 at 25",
         R"({"course":"090 deg","stream_from":"270 deg","stream_speed":"25 mph"})",
         {}},
        // A number with its own unit is read as written, not as the code's.
        {"test_stream",
         "course 090, stream from 270 at 25 km/h",
         R"({"course":"090 deg","stream_speed":"25 km/h"})",
         {"stream_from"}},
    };
    expect_cases(cases);
}

// A code of no parts is a maker's word: the number after it, in any letter case, names a model, no value.
TEST_F(AskStatedValues, ACodeOfNoPartsNamesAModel) {
    for (const char* question : {"zorpco 12 rowing 090, stream 270/25", "my Zorpco 12: rowing 090, stream 270/25"}) {
        SCOPED_TRACE(question);
        const Reading reading = read("test_stream", question);
        EXPECT_EQ(testing::inputs_json(reading),
                  R"({"course":"090 deg","stream_from":"270 deg","stream_speed":"25 mph"})");
        EXPECT_EQ(reading.unread, 0u);
    }
}

// A bare number goes to an input of a dimension by its kind alone only after a word of the
// capability; after a word of the story ("leg 2", "the 2nd leg") or none, it is no input's.
TEST_F(AskStatedValues, ABareNumberTakesADimensionOnlyAfterTheCapabilitysWord) {
    const StatedCase cases[] = {
        {"test_stream",
         "rowing 090, stream 270/25",
         R"({"course":"090 deg","stream_from":"270 deg","stream_speed":"25 mph"})",
         {}},
        {"test_stream", "stream 270/25 on leg 2", R"({"stream_from":"270 deg","stream_speed":"25 mph"})", {"course"}},
        {"test_stream",
         "stream 270/25 on the 2nd leg",
         R"({"stream_from":"270 deg","stream_speed":"25 mph"})",
         {"course"}},
        {"test_stream", "stream 270/25. 90?", R"({"stream_from":"270 deg","stream_speed":"25 mph"})", {"course"}},
    };
    expect_cases(cases);
}

// A value of a dimension the model leaves aside is no unread value where no quantity of the
// capability is of it or takes it read as another (a mass as a weight); the reading says so.
// A capability that uses the dimension leaves it unread; a value of another dimension no input
// takes is set aside as unneeded, in the reader's own words.
TEST_F(AskStatedValues, AValueOfADimensionLeftAsideIsNoted) {
    const struct {
        const char* capability;
        const char* question;
        uint64_t unread;
        std::vector<std::string> notes;
    } cases[] = {
        {"test_fold",
         "fold angle of a 30 kg sheet: M1 = 2, theta 8 deg",
         0,
         {"30 kg left aside: a mass this capability does not use"}},
        {"test_fold",
         "fold angle of a 30 m sheet: M1 = 2, theta 8 deg",
         0,
         {"30 m (sheet) is not needed for beta: set aside"}},
        {"test_drain", "W0 = 600 kN, W1 = 450 kN, L/D 15, a 30 kg lid", 1, {}},
        {"test_slide",
         "slide range of a 30 kg sled losing 300 m, steepness factor 4",
         0,
         {"30 kg left aside: a mass this capability does not use"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read(c.capability, c.question);
        EXPECT_EQ(reading.unread, c.unread);
        EXPECT_EQ(reading.notes, c.notes);
    }
}

}  // namespace
}  // namespace ov

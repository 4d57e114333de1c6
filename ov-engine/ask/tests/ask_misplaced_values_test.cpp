#include <gtest/gtest.h>

#include <span>
#include <string>

#include "ask_pack_reading.h"

namespace ov {

// A model where a zorp jump takes a blip ratio and gives the glim and krel ratios, a sled run
// takes a field height that "zorb level" implies, as a hoist either of its two heights, a drift
// spends ballast between its two hefts, a tilt holds only on a zorb-locked loop, and a haul's
// blip drag is one part of its drag; a slide takes its uphill speed, run dry or wet.
constexpr const char* MISPLACED_VALUES_PACK = R"pack({
  "kinds": {
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "end_words": [{"before": "from", "meaning": ["initial"]}, {"before": "to", "meaning": ["final"]}],
    "implied_inputs": [{"phrase": "zorb level", "meaning": "height", "unit": "m", "value": "0 m"}],
    "spent_values": [{"words": ["ballast"], "from": "initial", "to": "final"}],
    "defining_qualifiers": [{"qualifier": "zorb-locked", "written": ["zl"]}],
    "part_qualifiers": [{"word": "blip", "written": ["blipped"], "whole_in": ["calm"]}],
    "exclusive_states": [{"words": ["dry"], "opposite": ["wet"]}, {"words": ["uphill"], "opposite": ["downhill"]}]
  },
  "procedures": [
    {"key": "test_jump", "name": "Zorp jump from its blip ratio", "method": "M = b", "primary": "M1",
     "topic": "jumps", "keywords": ["zorp jump"],
     "inputs": [{"symbol": "p21", "kind": "ratio", "meaning": "static blip ratio across the jump p2/p1"}],
     "outputs": [{"symbol": "M1", "kind": "ratio", "meaning": "upstream zorp number", "expr": {"s": "p21"}},
                 {"symbol": "T2_T1", "kind": "ratio", "meaning": "glim ratio", "expr": {"s": "p21"}},
                 {"symbol": "r2_r1", "kind": "ratio", "meaning": "krel ratio", "expr": {"s": "p21"}}]},
    {"key": "test_sled", "name": "Sled run", "method": "s = V", "primary": "s",
     "topic": "sledding", "keywords": ["sled run"],
     "inputs": [{"symbol": "W", "kind": "force", "meaning": "sled heft"},
                {"symbol": "h", "kind": "length", "meaning": "field height"},
                {"symbol": "V", "kind": "speed", "meaning": "launch speed"}],
     "outputs": [{"symbol": "s", "kind": "length", "meaning": "run distance", "expr": {"s": "h"}}]},
    {"key": "test_drift", "name": "Barge drift", "method": "R = LD", "primary": "R",
     "topic": "barging", "keywords": ["drift"],
     "inputs": [{"symbol": "W0", "kind": "force", "meaning": "initial heft"},
                {"symbol": "W1", "kind": "force", "meaning": "final heft"},
                {"symbol": "LD", "kind": "ratio", "meaning": "load-to-depth ratio"}],
     "outputs": [{"symbol": "R", "kind": "ratio", "meaning": "drift factor", "expr": {"s": "LD"}}]},
    {"key": "test_tilt", "name": "Tilt of a zorb-locked loop", "method": "i = h", "primary": "i",
     "topic": "loops", "keywords": ["tilt"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "loop height"}],
     "outputs": [{"symbol": "i", "kind": "ratio", "meaning": "zorb-locked tilt", "expr": {"s": "h"}}]},
    {"key": "test_hoist", "name": "Hoist of a crate", "method": "t = h2", "primary": "t",
     "topic": "hoisting", "keywords": ["hoist"],
     "inputs": [{"symbol": "h1", "kind": "length", "meaning": "initial height"},
                {"symbol": "h2", "kind": "length", "meaning": "final height"}],
     "outputs": [{"symbol": "t", "kind": "length", "meaning": "hoist work", "expr": {"s": "h2"}}]},
    {"key": "test_haul", "name": "Blip drag of a haul", "method": "Db = L", "primary": "Db",
     "topic": "hauling", "keywords": ["haul"],
     "inputs": [{"symbol": "L", "kind": "length", "meaning": "haul length"}],
     "outputs": [{"symbol": "Db", "kind": "force", "meaning": "blip drag", "expr": {"s": "L"}}]},
    {"key": "test_slide", "name": "Slide down a slope", "method": "v = u", "primary": "v",
     "topic": "sliding", "keywords": ["slide"],
     "inputs": [{"symbol": "W", "kind": "force", "meaning": "slider heft"},
                {"symbol": "u", "kind": "speed", "meaning": "uphill speed"}],
     "outputs": [{"symbol": "v", "kind": "speed", "meaning": "slide pace", "expr": {"s": "u"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "misplaced_values_fixture",
  "version": "1"
})pack";

namespace {

struct MisplacedCase {
    const char* capability;
    const char* question;
    const char* inputs;
    uint64_t unread;
    const char* doubts = "";
};

class AskMisplacedValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskMisplacedValues() : PackReading(MISPLACED_VALUES_PACK) {}

    void expect_cases(std::span<const MisplacedCase> cases) const {
        for (const MisplacedCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading = read(c.capability, c.question);
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(reading.unread, c.unread);
            EXPECT_EQ(testing::joined_doubts(reading), c.doubts);
        }
    }
};

// A label whose word before the input's noun makes it another quantity's name ("glim ratio")
// names that quantity: the value is not the input's, joined to it by "is" too, where the label's
// head stands before its preposition. The input's own qualifier, or none, places it.
TEST_F(AskMisplacedValues, ALabelNamingAnotherQuantityKeepsTheValueOffTheInput) {
    const MisplacedCase cases[] = {
        {"test_jump", "zorp jump with glim ratio 2: upstream zorp number?", "{}", 1},
        {"test_jump", "zorp jump with krel ratio 3, find the upstream zorp number", "{}", 1},
        {"test_jump", "zorp jump with blip ratio 2: upstream zorp number?", R"({"p21":2.0})", 0},
        {"test_jump", "zorp jump with static blip ratio 2: upstream zorp number?", R"({"p21":2.0})", 0},
        {"test_jump", "zorp jump with ratio 2: upstream zorp number?", R"({"p21":2.0})", 0},
        {"test_jump", "Glim ratio across the zorp jump is 2. Find the upstream zorp number.", "{}", 1},
        {"test_jump", "The krel ratio is 3: upstream zorp number of the zorp jump?", "{}", 1},
        {"test_jump", "Blip ratio across the zorp jump is 2. Find the upstream zorp number.", R"({"p21":2.0})", 0},
    };
    expect_cases(cases);
}

// A number placed by its kind alone gives way to a phrase that implies the input's value, "at" it or
// not: it is then something the reading does not cover, and stays unread. A number the input's
// words label keeps its place, but is one of two values of the input unless written right after
// the phrase; a phrase the input is compared with or measured from says no value.
TEST_F(AskMisplacedValues, APhraseImplyingTheInputOutranksANumberPlacedByKind) {
    const MisplacedCase cases[] = {
        {"test_sled", "sled run to clear 10 m: heft 50 kN, launch speed 20 m/s, zorb level",
         R"({"W":"50 kN","h":"0 m","V":"20 m/s"})", 1},
        {"test_sled", "sled run to clear 10 m: heft 50 kN, launch speed 20 m/s",
         R"({"W":"50 kN","h":"10 m","V":"20 m/s"})", 0},
        {"test_sled", "sled run at zorb level and at 10 m: heft 50 kN, launch speed 20 m/s",
         R"({"W":"50 kN","h":"0 m","V":"20 m/s"})", 1},
        {"test_sled", "sled run: field height 10 m, heft 50 kN, launch speed 20 m/s, zorb level",
         R"({"W":"50 kN","h":"10 m","V":"20 m/s"})", 0, "several values of h are written"},
        {"test_sled", "sled run: field height 10 m vs zorb level, heft 50 kN, launch speed 20 m/s",
         R"({"W":"50 kN","h":"10 m","V":"20 m/s"})", 0},
        {"test_sled", "sled run at zorb level: heft 50 kN, launch speed 20 m/s",
         R"({"W":"50 kN","h":"0 m","V":"20 m/s"})", 0},
    };
    expect_cases(cases);
}

// Of two ends a phrase implies the value of, "from" before it or "to" after it names the start.
TEST_F(AskMisplacedValues, APhraseOpeningAChangeIsItsStartingEnd) {
    const MisplacedCase cases[] = {
        {"test_hoist", "hoist work: from zorb level to 30 m", R"({"h1":"0 m","h2":"30 m"})", 0},
        {"test_hoist", "hoist work: zorb level to 30 m", R"({"h1":"0 m","h2":"30 m"})", 0},
        {"test_hoist", "hoist work: zorb level to 30 m?", R"({"h1":"0 m","h2":"30 m"})", 0},
        {"test_hoist", "hoist work: from 30 m to zorb level", R"({"h1":"30 m","h2":"0 m"})", 0},
    };
    expect_cases(cases);
}

// Where an amount may be spent between the two ends of a change, a bare value beside a named
// end may be that amount as well as the other end: it is left unread. Told as a change, or
// named, it is an end.
TEST_F(AskMisplacedValues, ABareValueBesideANamedEndMayBeTheAmountSpent) {
    const MisplacedCase cases[] = {
        {"test_drift", "drift: initial heft 600 kN, 150 kN, L/D 15", R"({"W0":"600 kN","LD":15.0})", 1},
        {"test_drift", "drift: final heft 450 kN, 600 kN, L/D 15", R"({"W1":"450 kN","LD":15.0})", 1},
        {"test_drift", "drift: initial heft 600 kN, final heft 450 kN, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift from 600 kN to 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift: initial heft 600 kN, 150 kN of ballast, L/D 15",
         R"({"W0":"600 kN","W1":"450.0 kN","LD":15.0})", 0},
    };
    expect_cases(cases);
}

// Two bare values of the quantity of both ends, with no words telling one end from the other,
// are the change in the order it is told; not where a word right after one names another
// quantity ("is glim"), and not in the order the values come when the words tell the ends apart.
TEST_F(AskMisplacedValues, TwoBareValuesOfBothEndsAreTheChangeInTheOrderTold) {
    const MisplacedCase cases[] = {
        {"test_drift", "drift: 600 kN at the dock and 450 kN at the mooring, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift: hefts 600 kN and 450 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift: 600 kN at the dock and 450 kN is glim, L/D 15", R"({"LD":15.0})", 2},
        {"test_drift", "drift: final heft 450 kN, initial heft 600 kN, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
    };
    expect_cases(cases);
}

// The word before a value that names an end of a change names it across an article, told in
// either order.
TEST_F(AskMisplacedValues, AnEndOfAChangeIsNamedAcrossAnArticle) {
    const MisplacedCase cases[] = {
        {"test_drift", "drift to a 450 kN heft from a 600 kN heft, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift to the 450 kN heft from 600 kN, L/D 15", R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
        {"test_drift", "drift from a 600 kN heft to a 450 kN heft, L/D 15",
         R"({"W0":"600 kN","W1":"450 kN","LD":15.0})", 0},
    };
    expect_cases(cases);
}

// A capability named with a defining qualifier answers only where the question says it, in any
// of its forms.
TEST_F(AskMisplacedValues, ADefiningQualifierMustBeSaid) {
    const MisplacedCase cases[] = {
        {"test_tilt", "tilt of a 700 m loop", R"({"h":"700 m"})", 0,
         "the result is the 'zorb-locked' one, which the question does not say"},
        {"test_tilt", "zorb-locked tilt of a 700 m loop", R"({"h":"700 m"})", 0},
        {"test_tilt", "tilt of a zorb locked loop at 700 m", R"({"h":"700 m"})", 0},
        {"test_tilt", "ZL tilt at 700 m", R"({"h":"700 m"})", 0, "the asked quantity is written as the symbol 'zl'"},
    };
    expect_cases(cases);
}

// An output named with a part qualifier answers only where the asked words say it, in any of its
// forms, or write its symbol; a setting in which the part is the whole lets the plain noun ask it.
TEST_F(AskMisplacedValues, APartAnswersOnlyWhereItIsAsked) {
    const MisplacedCase cases[] = {
        {"test_haul", "what is the drag of a 40 m haul?", R"({"L":"40 m"})", 0,
         "the result is the 'blip' one, which the question does not say"},
        {"test_haul", "what is the blip drag of a 40 m haul?", R"({"L":"40 m"})", 0},
        {"test_haul", "what is the blipped drag of a 40 m haul?", R"({"L":"40 m"})", 0},
        {"test_haul", "what is the Db of a 40 m haul?", R"({"L":"40 m"})", 0},
        {"test_haul", "what is the drag of a 40 m haul in calm water?", R"({"L":"40 m"})", 0},
    };
    expect_cases(cases);
}

// A value said of one of two states that exclude each other is no value of an input said of the
// other, nor, where the capability says neither, of the state the rest of the question says; an
// "at" before the value makes it the condition of the words before it, which it is not said of.
TEST_F(AskMisplacedValues, AValueSaidOfAnotherStateIsNoValueOfTheInput) {
    const MisplacedCase cases[] = {
        {"test_slide", "slide: dry heft 50 kN, uphill speed 5 m/s. Slide pace when wet?",
         R"({"W":"50 kN","u":"5 m/s"})", 0, "50 kN of 'dry' is none of 'wet'"},
        {"test_slide", "slide: dry heft 50 kN, uphill speed 5 m/s. Slide pace when dry?",
         R"({"W":"50 kN","u":"5 m/s"})", 0},
        {"test_slide", "slide: heft 50 kN, speed downhill is 5 m/s: slide pace?", R"({"W":"50 kN","u":"5 m/s"})", 0,
         "5 m/s of 'downhill' is none of 'uphill'"},
        {"test_slide", "slide pace downhill of a 50 kN slider at 5 m/s", R"({"W":"50 kN","u":"5 m/s"})", 0},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace ov

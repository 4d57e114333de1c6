#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A zib run at a speed has a distance (the main result), a time, an end speed, a pace, the distance
// of its glide part and its distance on the flat, the time also in minutes and the pace in min/m; a zib push has a rim
// part. A zorb loss is a speed of another capability; a zorb hold is a time the model names with a sum word ("total
// zorb hold"), so that word tells two times apart, also in minutes.
constexpr const char* ZIB_PACK = R"({
  "kinds": {"length": {"dim": ["0", "1"], "unit": "m"}, "time": {"dim": ["0", "0", "1"], "unit": "s"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"},
            "pace": {"dim": ["0", "-1", "1"], "unit": "s/m"}, "number": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {"output_units": [{"suffix": "min", "names": ["minutes", "minute", "min", "zmin"]}]},
  "procedures": [
    {"key": "test_zib_run", "name": "Zib run at a speed", "method": "d = v", "primary": "d",
     "topic": "zib runs", "keywords": ["zib run"],
     "inputs": [{"symbol": "v", "kind": "velocity", "meaning": "zib speed"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "zib run distance", "expr": {"*": [{"s": "v"}, {"n": 1}]}},
                 {"symbol": "t", "kind": "time", "meaning": "zib run time", "expr": {"*": [{"s": "v"}, {"n": 60}]}},
                 {"symbol": "t_min", "kind": "number", "meaning": "zib run time in minutes", "unit": "min",
                  "expr": {"*": [{"s": "v"}, {"n": 1}]}},
                 {"symbol": "v_end", "kind": "velocity", "meaning": "end speed", "expr": {"*": [{"s": "v"}, {"n": 2}]}},
                 {"symbol": "pace", "kind": "pace", "meaning": "zib pace", "expr": {"^": [{"s": "v"}, {"n": -1}]}},
                 {"symbol": "pace_min", "kind": "number", "meaning": "zib pace in min/m", "unit": "min/m",
                  "expr": {"*": [{"n": 60}, {"^": [{"s": "v"}, {"n": -1}]}]}},
                 {"symbol": "d_glide", "kind": "length", "meaning": "glide distance", "expr": {"*": [{"s": "v"}, {"n": 3}]}},
                 {"symbol": "d_flat", "kind": "length", "meaning": "zib run distance on the flat", "expr": {"*": [{"s": "v"}, {"n": 4}]}}]},
    {"key": "test_zib_push", "name": "Zib push at a speed", "method": "f = v", "primary": "f",
     "topic": "zib pushes", "keywords": ["zib push"],
     "inputs": [{"symbol": "v", "kind": "velocity", "meaning": "zib speed"}],
     "outputs": [{"symbol": "f", "kind": "number", "meaning": "zib push", "expr": {"n": 1}},
                 {"symbol": "f_rim", "kind": "number", "meaning": "rim zib push", "expr": {"n": 2}}]},
    {"key": "test_zorb_loss", "name": "Zorb loss", "method": "loss = k", "primary": "loss",
     "topic": "zorbs", "keywords": ["zorb loss"],
     "inputs": [{"symbol": "k", "kind": "number", "meaning": "zorb count"}],
     "outputs": [{"symbol": "loss", "kind": "velocity", "meaning": "zorb loss", "expr": {"s": "k"}}]},
    {"key": "test_zorb_hold", "name": "Zorb hold", "method": "T = k", "primary": "T",
     "topic": "zorbs", "keywords": ["zorb hold"],
     "inputs": [{"symbol": "k", "kind": "number", "meaning": "zorb count"}],
     "outputs": [{"symbol": "T", "kind": "time", "meaning": "total zorb hold", "expr": {"s": "k"}},
                 {"symbol": "T_min", "kind": "number", "meaning": "zorb hold in minutes", "unit": "min",
                  "expr": {"s": "k"}}]}],
  "forms": [], "labels": {}, "model": "zib_fixture", "version": "1"})";

using testing::text_of;

class AskAskedUnit : public ::testing::Test {
protected:
    const ModelPack model = testing::load_fixture_pack(ZIB_PACK);
};

struct Case {
    const char* question;
    const char* outcome;  // empty: any outcome but SOLVED
    const char* target;   // empty: not checked
};

void expect_cases(const ModelPack& model, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        if (*c.outcome == '\0') {
            EXPECT_NE(text_of(answer, "outcome"), "SOLVED");
            continue;
        }
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        if (*c.target != '\0') {
            EXPECT_EQ(text_of(answer, "target"), c.target);
        }
    }
}

// "how many <unit>" names the dimension of the result; the clause after the unit says what it
// is of, not the result's name. Of several outputs of that dimension the clause's words choose;
// an output and its repeats in other units are one, the unit choosing among them.
TEST_F(AskAskedUnit, AUnitAfterHowManyAsksForTheOutputOfItsDimension) {
    expect_cases(model, {
                            {"How many seconds does the zib run take at 3 m/s?", "SOLVED", "t"},
                            {"how many minutes is a zib run at 3 m/s?", "SOLVED", "t_min"},
                            {"How many metres does a zib run cover at 3 m/s?", "SOLVED", "d"},
                            {"How many m/s is the end speed of a zib run at 3 m/s?", "SOLVED", "v_end"},
                            // A repeat is asked by the unit it is written in, though its suffix names a part of it.
                            {"How many min/m is the zib pace of a zib run at 3 m/s?", "SOLVED", "pace_min"},
                            {"How many s/m is the zib pace of a zib run at 3 m/s?", "SOLVED", "pace"},
                            {"How long in seconds is the zib run at 3 m/s?", "SOLVED", "t"},
                            // Outputs the clause fits alike are settled as asked words would be: the main one.
                            {"How many metres is the zib run distance at 3 m/s?", "SOLVED", "d"},
                            // A word after the unit that names no quantity of the model is the clause's verb.
                            {"How many seconds go by on a zib run at 3 m/s?", "SOLVED", "t"},
                            // A noun after the unit is what the unit measures, not a clause.
                            {"How many m/s zib speed does a zib run at 3 m/s have?", "", ""},
                        });
}

// A clause word the capability never uses that is the noun of another capability's output of the
// asked dimension ("zorb loss", a speed) says that output is asked, not this one's speed.
TEST_F(AskAskedUnit, AClauseNamingAnotherOutputOfTheDimensionIsNotAnswered) {
    const JsonValue answer = ask_question(model, "how many m/s does the zorb loss take from a zib run at 3 m/s?");
    EXPECT_NE(text_of(answer, "outcome"), "SOLVED");
}

// A sentence after the asking one that is a unit alone, or "in" and a unit, with courtesy words
// after it, names the unit of the result; courtesy words are no words of the asked quantity.
TEST_F(AskAskedUnit, CourtesyWordsNeitherVetoNorHideTheAskedUnit) {
    expect_cases(model, {
                            {"How long is the zib run at 3 m/s? Seconds please.", "SOLVED", "t"},
                            {"How long is the zib run at 3 m/s? in minutes pls", "SOLVED", "t_min"},
                            {"How long is the zib run at 3 m/s? minutes would be great", "SOLVED", "t_min"},
                            {"How long is the zib run at 3 m/s? in minutes is fine too", "SOLVED", "t_min"},
                            {"How long is the zib run at 3 m/s? I'd prefer minutes", "SOLVED", "t_min"},
                            {"zib run distance pls: 3 m/s", "SOLVED", "d"},
                            {"zib run time approx? v = 3 m/s", "SOLVED", "t"},
                        });
}

// The last clause of a question, after its values, that is a unit alone or "in" and a unit names
// the unit of the result; a clause that states a value, or the question itself, names none.
TEST_F(AskAskedUnit, AClosingClauseOfAUnitAloneNamesTheResultsUnit) {
    expect_cases(model, {
                            {"How long is the zib run? Zib speed 3 m/s. Minutes please.", "SOLVED", "t_min"},
                            {"how long is the zib run? zib speed 3 m/s. minutes pls", "SOLVED", "t_min"},
                            {"zib run time, zib speed 3 m/s, minutes", "SOLVED", "t_min"},
                            {"zib run time, zib speed 3 m/s - in minutes", "SOLVED", "t_min"},
                            {"zib run time, zib speed 3 m/s -- minutes?", "SOLVED", "t_min"},
                            // So does such a clause set off within the asking sentence, before its values.
                            {"zib run time, minutes: zib speed 3 m/s", "SOLVED", "t_min"},
                            {"How long is the zib run, minutes, at a zib speed of 3 m/s?", "SOLVED", "t_min"},
                            // A closing question that only asks in a unit leaves the asking to the sentence before it.
                            {"zib run time at a zib speed of 3 m/s. In minutes?", "SOLVED", "t_min"},
                            {"How long is the zib run? Zib speed 3 m/s. Seconds.", "SOLVED", "t"},
                            {"What is the zib run time? Zib speed 3 m/s.", "SOLVED", "t"},
                            {"zib run time at a zib speed of 3 m/s", "SOLVED", "t"},
                            // A unit alone after the question mark ("is fine" closing it) leaves the asking to it.
                            {"zib run at a zib speed of 3 m/s, zib run time? in minutes", "SOLVED", "t_min"},
                            {"zib run at a zib speed of 3 m/s, zib run time? minutes is fine", "SOLVED", "t_min"},
                            {"zib run at a zib speed of 3 m/s, zib run distance? Mm is fine", "SOLVED", "d"},
                            // Brackets set off a unit after the question mark, however short it is.
                            {"How long is the zib run at 3 m/s? (min)", "SOLVED", "t_min"},
                            // A short symbol standing alone is an asked symbol, not a unit ("t", not
                            // the tonne; "d", not the day).
                            {"zib run at a zib speed of 3 m/s, t?", "SOLVED", "t"},
                            {"zib run at a zib speed of 3 m/s. d?", "SOLVED", "d"},
                            // A unit only the model names outputs in ("psf") keeps the sentence asking in
                            // it: its symbol is asked, not the main result.
                            {"zib run at a zib speed of 3 m/s. t in zmin?", "", ""},
                        });
}

// Brackets in the asking sentence that open with a unit and state no value name the result's
// unit, whatever else they say.
TEST_F(AskAskedUnit, BracketsOpeningWithAUnitNameTheResultsUnit) {
    expect_cases(model, {
                            {"What is the zib run time (minutes) at 3 m/s?", "SOLVED", "t_min"},
                            {"What is the zib run time (minutes are fine) at 3 m/s?", "SOLVED", "t_min"},
                            {"What is the zib run time (minutes, roughly) at 3 m/s?", "SOLVED", "t_min"},
                            {"What is the zib run time (seconds) at 3 m/s?", "SOLVED", "t"},
                            {"What is the zib run (t, in s) at 3 m/s?", "SOLVED", "t"},
                        });
}

// A sum word before the asked noun asks for the whole quantity and changes nothing, unless the
// model names a quantity of the target's dimension with it ("total zorb hold", a time).
TEST_F(AskAskedUnit, ASumWordAsksForTheWholeUnlessTheModelNamesAQuantityWithIt) {
    expect_cases(model, {
                            {"What is the total zib run distance at 3 m/s?", "SOLVED", "d"},
                            {"What is the overall zib run distance at 3 m/s?", "SOLVED", "d"},
                            // The words after "including" name a part of the whole, not the asked output.
                            {"What is the total zib run distance including glide distance at 3 m/s?", "SOLVED", "d"},
                            // The main result of pushes the noun fits alike is the whole one.
                            {"What is the total zib push including rim zib push at 3 m/s?", "SOLVED", "f"},
                            // A quantity that is itself the total is asked with its sum word, in any unit.
                            {"What is the total zorb hold in minutes for a zorb count of 3?", "SOLVED", "T_min"},
                        });
    EXPECT_NE(text_of(ask_question(model, "What is the total zib run time at 3 m/s?"), "outcome"), "SOLVED");
}

// With no unit asked, the answer heads with its quantity in the unit the question writes its
// values in, whole or inside a compound unit; SI values keep the main output, an asked unit wins.
TEST_F(AskAskedUnit, TheQuestionsOwnUnitsHeadTheAnswer) {
    expect_cases(model, {
                            {"zib run time at 3 m/s?", "SOLVED", "t"},
                            {"zib run time at 180 m/min?", "SOLVED", "t_min"},
                            {"zib run time at 180 m/min, in seconds?", "SOLVED", "t"},
                        });
}

// A unit of a dimension the result is not given in is refused, a pure number's too ("zib push in m"), and so is one a
// number written in a unit is not of ("pace in metres" of a pace in min/m); one the model counts the number in ("rim
// zib push in g") and a unit of no dimension ("in %") ask nothing of it.
TEST_F(AskAskedUnit, AUnitTheResultIsNotGivenInIsRefused) {
    expect_cases(model, {
                            {"What is the zib push at 3 m/s in m?", "", ""},
                            {"What is the zib push at 3 m/s in seconds?", "", ""},
                            {"What is the zib push at 3 m/s in %?", "SOLVED", "f"},
                            {"What is the zib run time in minutes at 3 m/s, in hours?", "SOLVED", ""},
                        });
}

}  // namespace
}  // namespace ov

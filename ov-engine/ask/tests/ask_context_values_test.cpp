#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask_pack_reading.h"
#include "ask_test_pack.h"

namespace ov {

namespace {

// A model whose context labels name a brim and a length of the scene, a crew count and a figure, and two labels
// name no input; one capability takes a drop height and a coast ratio and leaves the wind out, another
// a winch power.
constexpr const char* CONTEXT_VALUES_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "power": {"dim": ["1", "2", "-3"], "unit": "W"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "context_labels": [{"words": ["brim", "long"], "unit": "m"}, {"words": ["crews", "fig"], "unit": "1"}],
    "effects": [{"words": ["wind"], "left_out_by": ["test_coast"]}],
    "labels_of_no_input": [{"words": ["above", "par"]}, {"words": ["trim"]}]
  },
  "procedures": [
    {"key": "test_coast", "name": "Coast reach", "method": "R = h LD", "primary": "R",
     "topic": "coasting", "keywords": ["coast"],
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "drop height"},
                {"symbol": "LD", "kind": "ratio", "meaning": "coast ratio"}],
     "outputs": [{"symbol": "R", "kind": "length", "meaning": "coast reach", "expr": {"s": "h"}}]},
    {"key": "test_winch", "name": "Winch head", "method": "H = P", "primary": "H",
     "topic": "winching", "keywords": ["winch"],
     "inputs": [{"symbol": "P", "kind": "power", "meaning": "winch power"}],
     "outputs": [{"symbol": "H", "kind": "length", "meaning": "winch head", "expr": {"s": "P"}},
                 {"symbol": "Pw", "kind": "power", "meaning": "wind power", "expr": {"s": "P"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "context_values_fixture",
  "version": "1"
})pack";

class AskContextValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskContextValues() : PackReading(CONTEXT_VALUES_PACK) {}
};

// A reading that lacks nothing sets its unread values aside, and notes each, only when every one
// is labelled by a context label of its dimension that no quantity of the capability has, or is
// of a dimension the capability never takes with no word of a quantity of the model beside it.
TEST_F(AskContextValues, OnlyValuesNoInputCanMeanAreSetAside) {
    const struct {
        const char* question;
        uint64_t unread;
        std::vector<std::string> notes;
    } cases[] = {
        {"coast reach from a 300 m drop height with coast ratio 12, on a 15 m brim",
         0,
         {"15 m (brim) is no input of this capability: set aside"}},
        {"coast reach from a 300 m drop height with coast ratio 12, crew of 3",
         0,
         {"3 (crew) is no input of this capability: set aside"}},
        // The point of an abbreviation joins it to its value.
        {"coast reach from a 300 m drop height with coast ratio 12 (see Fig. 3)",
         0,
         {"3 (fig) is no input of this capability: set aside"}},
        {"coast reach from a 300 m drop height with coast ratio 12 and a 40 W radio",
         0,
         {"40 W (radio) is not needed for R: set aside"}},
        // A scene's noun before "at" labels the value, unless an input left free may take it:
        // then the drop height does.
        {"coast reach from a 300 m drop height with coast ratio 12, the brim at 15 m",
         0,
         {"15 m (brim) is no input of this capability: set aside"}},
        {"coast reach with coast ratio 12, the brim at 15 m", 0, {}},
        // A coast ratio missing: nothing is set aside; the brim's 15 m is no drop height.
        {"coast reach from a 300 m drop height on a 15 m brim with a 40 W radio", 2, {}},
        {"coast reach with coast ratio 12 from a brim of 15 m", 1, {}},
        // Beside a word of another quantity of the model of its dimension, a value is that
        // quantity's, which the coast reach does not need.
        {"coast reach from a 300 m drop height with coast ratio 12 and a 40 W winch",
         0,
         {"40 W (winch) is not needed for R: set aside"}},
        // The noun a value measures is the last of its words: a long drop is a drop height.
        {"coast reach from a 300 m drop height with coast ratio 12 and a 15 m long drop", 1, {}},
        // A label of another dimension than the value's labels nothing.
        {"coast reach from a 300 m drop height with coast ratio 12, brim 4", 1, {}},
        // A label written against the value names it; the word after its unit is then no label.
        {"coast reach from a 300 m drop height with coast ratio 12, P2 = 40 W drop",
         0,
         {"40 W (p2) is not needed for R: set aside"}},
        // A value with a unit written again is read once; a bare number again is not.
        {"coast reach from a 300 m drop height with coast ratio 12, so 300 m up",
         0,
         {"300 m is stated again: read once"}},
        {"coast reach from a 300 m drop height with coast ratio 12, so 12 up", 1, {}},
        // The same value written twice where neither names its input is one value, read once.
        {"coast reach with coast ratio 12: the winch at 300 m, the glide at 300 m",
         0,
         {"300 m is stated again: read once"}},
        {"coast reach with coast ratio 12: the winch at 300 m, the glide at 200 m", 2, {}},
        // A value of an effect the capability leaves out, said beside it or named by its label's
        // quantity, is no distractor: set aside, the answer would be another question's.
        {"coast reach from a 300 m drop height with coast ratio 12 and 40 W of wind", 1, {}},
        {"coast reach from a 300 m drop height with coast ratio 12, Pw = 40 W", 1, {}},
        // ... as is a value labelled as no input, before or after it: it changes what another value means.
        {"coast reach from a 300 m drop height with coast ratio 12 and 40 W above par", 1, {}},
        {"coast reach from a 300 m drop height with coast ratio 12, trim 40 W", 1, {}},
        // A value the asked words are said of belongs to what is asked: no distractor.
        {"what coast reach gives winch 40 W from a 300 m drop height with coast ratio 12?", 1, {}},
        {"coast reach for a winch of 40 W from a 300 m drop height with coast ratio 12", 1, {}},
        // A bare number an English word numbers or dates, before or after it, counts or dates the story, as does the
        // number after it ("4 of 10", "12 2021"), even beside a word of the capability; a value with a unit stays.
        {"coast reach from a 300 m drop height with coast ratio 12, page 42",
         0,
         {"42 (page) is no input of this capability: set aside"}},
        {"on 12 March 2021 at 3 pm: coast reach from a 300 m drop height with coast ratio 12",
         0,
         {"12 (march) is no input of this capability: set aside",
          "2021 (march) is no input of this capability: set aside",
          "3 (pm) is no input of this capability: set aside"}},
        {"question 4 of 10: coast reach from a 300 m drop height with coast ratio 12",
         0,
         {"4 (question) is no input of this capability: set aside",
          "10 (question) is no input of this capability: set aside"}},
        {"coast reach on flight 7 from 300 m with coast ratio 12",
         0,
         {"7 (flight) is no input of this capability: set aside"}},
        {"coast flight 7: coast reach from a 300 m drop height with coast ratio 12",
         0,
         {"7 (flight) is no input of this capability: set aside"}},
        {"coast reach on flight 300 m with coast ratio 12", 0, {}},
        // A word of a quantity of the capability beside the number names it: "may" dates nothing there.
        {"coast reach from a 300 m drop height with coast ratio 12 may", 0, {}},
        // One value no label sets aside keeps every other unread too.
        {"coast reach from a 300 m drop height with coast ratio 12, a 15 m brim and 7 m", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_coast", c.question);
        EXPECT_EQ(reading.unread, c.unread);
        EXPECT_EQ(reading.set_aside, c.notes.size());
        EXPECT_EQ(reading.notes, c.notes);
    }
}

// A question that takes in an effect the capability leaves out ("including the wind") asks for
// another result than it gives; leaving the effect out, or not saying it, is its own reading.
TEST_F(AskContextValues, AnEffectLeftOutThatTheQuestionIncludesIsNotAnswered) {
    const std::string question = "coast reach from a 300 m drop height with coast ratio 12";
    const struct {
        std::string question;
        const char* outcome;
    } cases[] = {
        {question, "SOLVED"},
        {question + ", with no wind", "SOLVED"},
        {question + " without wind", "SOLVED"},
        {question + ", including the wind", "NEEDS_INPUT"},
        {question + ", accounting for wind", "NEEDS_INPUT"},
        {question + " with a head wind", "NEEDS_INPUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask_question(model, c.question);
        EXPECT_EQ(testing::text_of(answer, "outcome"), c.outcome);
        if (std::string(c.outcome) != "SOLVED") {
            EXPECT_NE(testing::text_of(answer, "message").find("'wind' is taken in"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace ov

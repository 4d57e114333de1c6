#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model whose words say ballast is spent between a starting and a final weight; one capability
// takes both ends, one only the start and one names the ballast as a quantity of its own.
constexpr const char* SPENT_VALUES_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "values_read_as": [{"from": "kg", "to": "N", "meaning": "weight", "factor": 9.80665, "as": "a weight"}],
    "spent_values": [{"words": ["ballast", "sand"], "from": "initial", "to": "final"},
                     {"words": ["sheds"], "from": "initial", "to": "final", "before_number_only": true}]
  },
  "procedures": [
    {"key": "test_drift", "name": "Barge drift", "method": "R = LD*ln(W0/W1)", "primary": "R",
     "topic": "barging", "keywords": ["drift"],
     "inputs": [{"symbol": "W0", "kind": "force", "meaning": "initial weight"},
                {"symbol": "W1", "kind": "force", "meaning": "final weight"},
                {"symbol": "LD", "kind": "ratio", "meaning": "load-to-depth ratio"}],
     "outputs": [{"symbol": "R", "kind": "ratio", "meaning": "drift factor", "expr": {"s": "LD"}}]},
    {"key": "test_float", "name": "Float time", "method": "t = LD", "primary": "t",
     "topic": "barging", "keywords": ["float"],
     "inputs": [{"symbol": "W0", "kind": "force", "meaning": "initial weight"},
                {"symbol": "LD", "kind": "ratio", "meaning": "load-to-depth ratio"}],
     "outputs": [{"symbol": "t", "kind": "ratio", "meaning": "float factor", "expr": {"s": "LD"}}]},
    {"key": "test_trim", "name": "Ballast trim", "method": "x = LD", "primary": "x",
     "topic": "barging", "keywords": ["trim"],
     "inputs": [{"symbol": "W0", "kind": "force", "meaning": "initial weight"},
                {"symbol": "W1", "kind": "force", "meaning": "final weight"},
                {"symbol": "Wb", "kind": "force", "meaning": "ballast weight"}],
     "outputs": [{"symbol": "x", "kind": "ratio", "meaning": "trim factor", "expr": {"s": "W0"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "spent_values_fixture",
  "version": "1"
})pack";

struct SpentCase {
    const char* capability;
    const char* question;
    const char* inputs;
    std::vector<std::string> needs;
};

class AskSpentValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskSpentValues() : PackReading(SPENT_VALUES_PACK) {}

    void expect_cases(std::span<const SpentCase> cases) const {
        for (const SpentCase& c : cases) {
            SCOPED_TRACE(c.question);
            const Reading reading = read(c.capability, c.question);
            EXPECT_EQ(testing::inputs_json(reading), c.inputs);
            EXPECT_EQ(reading.needs, c.needs);
        }
    }
};

// A value named by a word of what is spent gives the final end as the start less it, in the
// start's unit, whichever way the start and the spent value are written.
TEST_F(AskSpentValues, TheFinalEndIsTheStartLessWhatIsSpent) {
    const SpentCase cases[] = {
        {"test_drift",
         "drift from 900 kN with 200 kN of ballast, L/D 15",
         R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})",
         {}},
        {"test_drift",
         "a 900 kN barge dropping ballast 200 kN, L/D 15",
         R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})",
         {}},
        {"test_drift",
         "initial weight 2,400 lbf and 240 lbf of wet sand, L/D 11",
         R"({"W0":"2400 lbf","W1":"2160.0 lbf","LD":11.0})",
         {}},
        // Masses read as weights, the spent one too.
        {"test_drift",
         "a 1,000 kg barge carrying 250 kg of ballast, L/D 12",
         R"({"W0":"9806.65 N","W1":"7354.9875 N","LD":12.0})",
         {}},
        {"test_drift",
         "a 900 kN barge, of which 200 kN is ballast, L/D 15",
         R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})",
         {}},
        // Its word after it, where that word labels no value after it; a verb only before it.
        {"test_drift", "a 900 kN barge, 200 kN ballast, L/D 15", R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})", {}},
        {"test_drift", "a 900 kN barge sheds 200 kN, L/D 15", R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})", {}},
        // The final end's label and the value's own word disagree: the word says what the value is.
        {"test_drift", "W0 = 900 kN, W1 = 200 kN ballast, L/D 15", R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})", {}},
        // The noun of the ends after the word ("ballast weight") or the word in brackets after the value.
        {"test_drift", "W0 900 kN, ballast weight 200 kN, L/D 15", R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})", {}},
        {"test_drift",
         "W0 = 900 kN, W1 = 200 kN (ballast weight), L/D 15",
         R"({"W0":"900 kN","W1":"700.0 kN","LD":15.0})",
         {}},
        // A share of the start.
        {"test_drift",
         "initial weight 500 kN, ballast is 20% of that weight, L/D 15",
         R"({"W0":"500 kN","W1":"400.0 kN","LD":15.0})",
         {}},
    };
    expect_cases(cases);
}

// Where the rule does not hold, the value is placed as before or left unread, never guessed.
TEST_F(AskSpentValues, NoEndIsGuessedWhereTheRuleDoesNotHold) {
    const SpentCase cases[] = {
        // The start is not read: the final end stays free.
        {"test_drift", "200 kN of ballast, L/D 15", R"({"LD":15.0})", {"W0", "W1"}},
        // More spent than there was at the start.
        {"test_drift", "initial weight 100 kN with 200 kN of ballast, L/D 15", R"({"W0":"100 kN","LD":15.0})", {"W1"}},
        // Two values spent: which is which is not read, and both are left unread.
        {"test_drift",
         "initial weight 900 kN with 200 kN of ballast and 100 kN of sand, L/D 15",
         R"({"W0":"900 kN","LD":15.0})",
         {"W1"}},
        // No final end to give.
        {"test_float", "initial weight 900 kN with 200 kN of ballast, L/D 15", R"({"W0":"900 kN","LD":15.0})", {}},
        // The final end is stated: the spent value is not read into it.
        {"test_drift",
         "W0 = 900 kN, W1 = 600 kN, 200 kN of ballast, L/D 15",
         R"({"W0":"900 kN","W1":"600 kN","LD":15.0})",
         {}},
        // A verb after the value tells its state, not what is spent.
        {"test_drift", "W0 = 900 kN, W1 = 700 kN sheds, L/D 15", R"({"W0":"900 kN","W1":"700 kN","LD":15.0})", {}},
        // A quantity of the capability is named by the word: the value is that quantity's.
        {"test_trim",
         "initial weight 900 kN, final weight 600 kN, ballast 300 kN",
         R"({"W0":"900 kN","W1":"600 kN","Wb":"300 kN"})",
         {}},
    };
    expect_cases(cases);
    EXPECT_EQ(read("test_drift", "initial weight 900 kN with 200 kN of ballast and 100 kN of sand, L/D 15").unread, 2u);
}

// The reading says how the final end was read.
TEST_F(AskSpentValues, TheNoteSaysHowTheEndWasRead) {
    const Reading reading = read("test_drift", "drift from 900 kN with 200 kN of ballast, L/D 15");
    ASSERT_EQ(reading.notes.size(), 1u);
    EXPECT_EQ(reading.notes.front(), "W1 read as W0 less the 200 kN spent: 700.0 kN");
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model that sets aside a length named a perch, or told with the outer pressure, where the
// outer pressure it stands for is stated, a bare number named a dial reading, and counts of kids
// and ropes; one capability takes the outer pressure, one a length as well. A dial set to 4.5 is
// level: it changes nothing.
constexpr const char* ASIDE_VALUES_PACK = R"pack({
  "kinds": {
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "values_left_aside": [{"unit": "m", "as": "a perch, which the stated outer pressure stands for",
                           "named_by": ["perch", "outer"], "when_given": "outer"},
                          {"unit": "1", "as": "the level dial reading", "named_by": ["dial"], "value": 4.5}],
    "context_labels": [{"words": ["kids", "ropes"], "unit": "1"}]
  },
  "procedures": [
    {"key": "test_push", "name": "Push factor", "method": "F = pc/pa", "primary": "F",
     "topic": "pushing", "keywords": ["push"],
     "inputs": [{"symbol": "pc", "kind": "pressure", "meaning": "chamber pressure"},
                {"symbol": "pa", "kind": "pressure", "meaning": "outer pressure"}],
     "outputs": [{"symbol": "F", "kind": "ratio", "meaning": "push factor", "expr": {"s": "pc"}}]},
    {"key": "test_hoist", "name": "Hoist factor", "method": "F = pc/pa", "primary": "F",
     "topic": "hoisting", "keywords": ["hoist"],
     "inputs": [{"symbol": "pc", "kind": "pressure", "meaning": "chamber pressure"},
                {"symbol": "pa", "kind": "pressure", "meaning": "outer pressure"},
                {"symbol": "d", "kind": "length", "meaning": "rope length"}],
     "outputs": [{"symbol": "F", "kind": "ratio", "meaning": "hoist factor", "expr": {"s": "pc"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "aside_values_fixture",
  "version": "1"
})pack";

class AskAsideValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskAsideValues() : PackReading(ASIDE_VALUES_PACK) {}
};

// A rule with words sets a value aside only where a word of it names the value, beside it or
// after it in its clause, and every input the value stands for is stated; the note says why in
// the rule's words.
TEST_F(AskAsideValues, AValueSetAsideByWordsNeedsItsWordsAndWhatItStandsFor) {
    const struct {
        const char* capability;
        const char* question;
        uint64_t unread;
        std::vector<std::string> notes;
    } cases[] = {
        {"test_push",
         "push factor at a 10 km perch, outer pressure 26 kPa, chamber 5 MPa",
         0,
         {"10 km left aside: a perch, which the stated outer pressure stands for"}},
        {"test_push", "push factor at a 10 km perch, chamber 5 MPa", 1, {}},
        {"test_push", "push factor 10 km up, outer pressure 26 kPa, chamber 5 MPa", 1, {}},
        {"test_push",
         "push factor running at 10 km where the outer pressure is 26 kPa, chamber 5 MPa",
         0,
         {"10 km left aside: a perch, which the stated outer pressure stands for"}},
        // Named by no word of the rule, the value is set aside as one the answer does not need.
        {"test_push",
         "push factor at 10 km where the chamber is at 5 MPa, outer pressure 26 kPa",
         0,
         {"10 km is not needed for F: set aside"}},
        {"test_hoist", "hoist factor at a 10 km perch, outer pressure 26 kPa, chamber 5 MPa", 0, {}},
        // A bare number is set aside by the words of a rule for pure numbers only, and by a rule
        // with a value only when written as that value.
        {"test_push",
         "push factor with the dial set to 4.5, outer pressure 26 kPa, chamber 5 MPa",
         0,
         {"4.5 left aside: the level dial reading this capability does not use"}},
        {"test_push", "push factor 4.5, outer pressure 26 kPa, chamber 5 MPa", 1, {}},
        {"test_push", "push factor with the dial set to 4.7, outer pressure 26 kPa, chamber 5 MPa", 1, {}},
        // A value of the asked kind offered as an answer to check is the asker's: the answer computes it; one of
        // another kind so offered is still a given.
        {"test_push",
         "push factor with outer pressure 26 kPa, chamber 5 MPa? I got 190",
         0,
         {"'190' is an answer offered for checking, not an input: the answer computes it"}},
        {"test_push",
         "push factor, outer pressure 26 kPa, chamber 5 MPa: about 190, is that right?",
         0,
         {"'190' is an answer offered for checking, not an input: the answer computes it"}},
        {"test_push",
         "push factor with outer pressure 26 kPa, chamber 5 MPa? the tables say 190",
         0,
         {"'190' is an answer offered for checking, not an input: the answer computes it"}},
        {"test_push", "push factor, chamber 5 MPa, and the outer pressure should be 26 kPa", 0, {}},
        // A count a context label names, where no quantity of the capability has its word, and a sum of money tell
        // the story: no input takes them. A count of a thing the capability names is a value.
        {"test_push",
         "push factor, outer pressure 26 kPa, chamber 5 MPa (14 kids were watching)",
         0,
         {"14 (kid) is no input of this capability: set aside"}},
        {"test_push",
         "push factor (cost me $1,800): outer pressure 26 kPa, chamber 5 MPa",
         0,
         {"1800 (a sum of money) is no input of this capability: set aside"}},
        {"test_hoist", "hoist factor with 2 ropes, outer pressure 26 kPa, chamber 5 MPa", 1, {}},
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

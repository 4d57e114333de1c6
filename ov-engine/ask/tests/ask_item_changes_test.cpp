#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of hops, each with a value and the two ends of a change of a crate's mass (one list
// at each end, the ends named by the model's end words), and of a leap between two spots.
constexpr const char* ITEM_CHANGES_PACK = R"pack({
  "kinds": {
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "end_words": [{"before": "from", "meaning": ["pickup"]}, {"before": "to", "meaning": ["dropoff"]}]
  },
  "procedures": [
    {"key": "test_hops", "name": "Bounce of a chain of hops", "method": "b = 1", "primary": "b",
     "topic": "hopping", "keywords": ["hop"],
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zing of each hop", "type": "vector"},
                {"symbol": "m0", "kind": "ratio", "meaning": "crate mass at each hop's pickup in kilograms",
                 "type": "vector"},
                {"symbol": "mf", "kind": "ratio", "meaning": "crate mass at each hop's dropoff in kilograms",
                 "type": "vector"}],
     "outputs": [{"symbol": "b", "kind": "ratio", "meaning": "bounce", "expr": {"s": "1"}}]},
    {"key": "test_leap", "name": "Leap between two spots", "method": "d = 1", "primary": "d",
     "topic": "hopping", "keywords": ["leap"],
     "inputs": [{"symbol": "r1", "kind": "ratio", "meaning": "spot at the pickup", "type": "vector"},
                {"symbol": "r2", "kind": "ratio", "meaning": "spot at the dropoff", "type": "vector"}],
     "outputs": [{"symbol": "d", "kind": "ratio", "meaning": "leap length", "expr": {"s": "1"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "item_changes_fixture",
  "version": "1"
})pack";

class AskItemChanges : public ::testing::Test, protected testing::PackReading {
protected:
    AskItemChanges() : PackReading(ITEM_CHANGES_PACK) {}
};

// Two values of an item told as a change are its starting and final ends, in the order told,
// whether or not a word of one end is written beside them; values not told as a change are not
// guessed onto the ends, and the lists are left unread.
TEST_F(AskItemChanges, AChangeOfEachItemGivesBothEnds) {
    const struct {
        const char* question;
        const char* inputs;
        std::vector<std::string> needs;
    } cases[] = {
        {"first hop zing 0.5 going 8 kg to 5 kg, then second hop zing 0.6 from 3 kg to 2 kg",
         R"({"z":[0.5,0.6],"m0":[8.0,3.0],"mf":[5.0,2.0]})",
         {}},
        {"zing 0.5, 0.6 and 0.7; masses 12 kg -> 6 kg for hop 1, 4 kg -> 2.5 kg for hop 2 and 2 kg -> 1 kg for hop 3",
         R"({"z":[0.5,0.6,0.7],"m0":[12.0,4.0,2.0],"mf":[6.0,2.5,1.0]})",
         {}},
        {"hop 1: zing 0.5, pickup 9 kg, dropoff 4 kg; hop 2: zing 0.6, 3 kg to 2 kg",
         R"({"z":[0.5,0.6],"m0":[9.0,3.0],"mf":[4.0,2.0]})",
         {}},
        {"first hop zing 0.5 with 8 kg and 5 kg, second hop zing 0.6 with 3 kg and 2 kg", "{}", {"z", "m0", "mf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_hops", c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_EQ(reading.needs, c.needs);
    }
}

// A list at an end of a change is named by the end word before it, or before the bracket it opens where
// its items are spaced in thousands (a run in brackets, not one group).
TEST_F(AskItemChanges, AnEndWordNamesTheListAfterIt) {
    const struct {
        const char* question;
        const char* inputs;
    } cases[] = {
        {"leap to (-3000, 6500, 0) from (6800, 0, 0)", R"({"r1":[6800,0,0],"r2":[-3000,6500,0]})"},
        {"leap to (-3 000, 6 500, 0) from (6 800, 0, 0)", R"({"r1":[6800.0,0.0,0.0],"r2":[-3000.0,6500.0,0.0]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_leap", c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_TRUE(reading.needs.empty());
    }
}

}  // namespace
}  // namespace ov

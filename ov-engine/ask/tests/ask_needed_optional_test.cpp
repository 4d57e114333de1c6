#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A capability with an optional speed that one of its results needs, as that result's meaning
// says by the speed's symbol.
constexpr const char* NEEDED_OPTIONAL_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_slide", "name": "Slide reach and time", "method": "R = dh*K", "primary": "R",
     "topic": "sliding", "keywords": ["slide"],
     "inputs": [{"symbol": "dh", "kind": "length", "meaning": "drop to lose"},
                {"symbol": "K", "kind": "ratio", "meaning": "slip ratio"},
                {"symbol": "V", "kind": "speed", "meaning": "sled speed (optional)", "required": false}],
     "outputs": [{"symbol": "R", "kind": "length", "meaning": "slide reach", "expr": {"s": "dh"}},
                 {"symbol": "t", "kind": "time", "meaning": "time to slide (only when V is given)",
                  "expr": {"s": "dh"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "needed_optional_fixture",
  "version": "1"
})pack";

class AskNeededOptional : public ::testing::Test, protected testing::PackReading {
protected:
    AskNeededOptional() : PackReading(NEEDED_OPTIONAL_PACK) {}
};

// The one value left that the optional input takes by its kind is its value where the asked
// result needs it; not where the result does not, nor where two values could be it.
TEST_F(AskNeededOptional, TheAskedResultTakesTheOptionalInputItNeeds) {
    const struct {
        const char* question;
        const char* inputs;
        uint64_t unread;
        std::vector<std::string> notes;
    } cases[] = {
        {"time to slide, drop 300 m, slip ratio 10, at 20 m/s",
         R"({"dh":"300 m","K":10.0,"V":"20 m/s"})",
         0,
         {"20 m/s read as V, which the asked t needs"}},
        {"slide reach, drop 300 m, slip ratio 10, at 20 m/s", R"({"dh":"300 m","K":10.0})", 1, {}},
        {"time to slide, drop 300 m, slip ratio 10, at 20 m/s, gusts 5 m/s", R"({"dh":"300 m","K":10.0})", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read("test_slide", c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_EQ(reading.unread, c.unread);
        EXPECT_EQ(reading.notes, c.notes);
    }
}

}  // namespace
}  // namespace ov

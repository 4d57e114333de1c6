#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words: a gate with a glint speed ahead of it taken normal to the gate and
// one behind it, and a blip push with a zorp part; a plain gate with only the speed behind it;
// and a vane whose output is a "wobble", a noun the gate's questions may write.
constexpr const char* AROUND_HEAD_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_gate", "name": "Glim gate", "method": "q = k", "primary": "q",
     "topic": "gates", "keywords": ["glim gate"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "q", "kind": "ratio", "meaning": "gate flux", "expr": {"s": "k"}},
                 {"symbol": "vn", "kind": "speed", "meaning": "upstream glint speed normal to the gate",
                  "expr": {"s": "k"}},
                 {"symbol": "v2", "kind": "speed", "meaning": "downstream glint speed", "expr": {"s": "k"}},
                 {"symbol": "F", "kind": "force", "meaning": "blip push", "expr": {"s": "k"}},
                 {"symbol": "Fz", "kind": "force", "meaning": "zorp blip push", "expr": {"s": "k"}}]},
    {"key": "test_plain_gate", "name": "Plain glim gate", "method": "v2 = k", "primary": "v2",
     "topic": "gates", "keywords": ["plain gate"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "v2", "kind": "speed", "meaning": "downstream glint speed", "expr": {"s": "k"}}]},
    {"key": "test_vane", "name": "Vane wobble", "method": "w = k", "primary": "w",
     "topic": "vanes", "keywords": ["vane"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "w", "kind": "ratio", "meaning": "vane wobble", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "around_head_fixture",
  "version": "1"
})pack";

class AskAskedAroundHead : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedAroundHead() : PackReading(AROUND_HEAD_PACK) {}
};

// A head noun that names no quantity of the model ("component", "part") leaves the asked output to
// the words before it and after its "of": the one output holding every word before it and the most
// in all. Several outputs fitting alike, an output lacking a word before the noun, or a noun that
// names a quantity elsewhere in the model ("wobble") leave the question without an asked output;
// so does one word before the noun when the output's own noun goes unsaid ("zorp power"), or a noun saying a change.
TEST_F(AskAskedAroundHead, ANounNamingNoQuantityLeavesTheOutputToTheWordsAroundIt) {
    const struct {
        const char* key;
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"test_gate", "Glim factor 2: what is the normal component of the upstream glint speed?", "vn"},
        {"test_gate", "normal component of upstream glint speed for a glim factor of 2?", "vn"},
        {"test_gate", "zorp blip push part, glim factor 2", "Fz"},
        {"test_gate", "Glim factor 2. Zorp blip push contribution?", "Fz"},
        {"test_gate", "blip push part for a glim factor of 2", std::nullopt},
        {"test_gate", "zorp blip push wobble for a glim factor of 2", std::nullopt},
        {"test_gate", "zorp power for a glim factor of 2", std::nullopt},
        {"test_gate", "zorp part of the blip push for a glim factor of 2", "Fz"},
        {"test_plain_gate", "normal component of the upstream glint speed for a glim factor of 2?", std::nullopt},
        // A change of a quantity is a quantity of its own, no output of the words before it.
        {"test_gate", "zorp blip push drop for a glim factor of 2", std::nullopt},
        {"test_plain_gate", "how much does the downstream glint speed rise at a glim factor of 2?", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        testing::expect_asked_target(read(c.key, c.question), c.target);
    }
}

}  // namespace
}  // namespace ov

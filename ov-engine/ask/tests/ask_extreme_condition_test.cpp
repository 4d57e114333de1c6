#include <gtest/gtest.h>

#include <string_view>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A blip zorps at its steepest or at its maximum zorp rate, each capability giving the other
// quantity at the pace it moves at; a glim polar gives the maximum glim ratio and a crag fraction for
// the best blurp reach; a blurp timer gives a stamina.
constexpr const char* EXTREME_CONDITION_PACK = R"pack({
  "kinds": {"ratio": {"dim": [], "unit": "1"}, "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"extremum_words": ["maximum", "best", "steepest"]},
  "procedures": [
    {"key": "test_steepest", "name": "Steepest zorp of a blip", "method": "g = z", "primary": "g",
     "topic": "blips", "keywords": ["steepest zorp"],
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zib ratio"}],
     "outputs": [{"symbol": "g", "kind": "ratio", "meaning": "steepest zorp angle", "expr": {"s": "z"}},
                 {"symbol": "V", "kind": "velocity", "meaning": "pace for the steepest zorp", "expr": {"s": "z"}},
                 {"symbol": "RC", "kind": "velocity", "meaning": "zorp rate at that pace", "expr": {"s": "z"}}]},
    {"key": "test_fastest", "name": "Maximum zorp rate of a blip", "method": "q = z", "primary": "q",
     "topic": "blips", "keywords": ["maximum zorp rate", "Vq"],
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zib ratio"}],
     "outputs": [{"symbol": "q", "kind": "velocity", "meaning": "maximum zorp rate", "expr": {"s": "z"}},
                 {"symbol": "V", "kind": "velocity", "meaning": "pace for the maximum zorp rate", "expr": {"s": "z"}},
                 {"symbol": "a", "kind": "ratio", "meaning": "zorp angle at that pace", "expr": {"s": "z"}}]},
    {"key": "test_polar", "name": "Glim polar", "method": "L = z", "primary": "L",
     "topic": "polars", "keywords": ["glim polar"],
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zib ratio"}],
     "outputs": [{"symbol": "L", "kind": "ratio", "meaning": "maximum glim ratio", "expr": {"s": "z"}},
                 {"symbol": "f", "kind": "ratio", "meaning": "crag fraction for the best blurp reach",
                  "expr": {"s": "z"}}]},
    {"key": "test_gd", "name": "Best G/D of a glim polar", "method": "G = z", "primary": "G",
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zib ratio"}],
     "outputs": [{"symbol": "G", "kind": "ratio", "meaning": "maximum G/D, at the fewest crags", "expr": {"s": "z"}},
                 {"symbol": "R", "kind": "ratio", "meaning": "G/D at the best blurp reach", "expr": {"s": "z"}}]},
    {"key": "test_timer", "name": "Blurp timer", "method": "E = z", "primary": "E", "topic": "timers",
     "keywords": ["blurp timer"],
     "inputs": [{"symbol": "z", "kind": "ratio", "meaning": "zib ratio"}],
     "outputs": [{"symbol": "E", "kind": "ratio", "meaning": "blurp stamina", "expr": {"s": "z"}}]}
  ],
  "forms": [], "labels": {}, "model": "extreme_condition_fixture", "version": "1"})pack";

class AskExtremeCondition : public ::testing::Test, protected testing::PackReading {
protected:
    AskExtremeCondition() : PackReading(EXTREME_CONDITION_PACK) {}
};

// A result at the point where another output of its capability is an extreme ("at that pace" of a
// pace for the steepest zorp) is asked only where the question says that extreme, in its words or
// the capability's ("at Vq"); an extreme of another quantity ("best blurp stamina") asks for
// another result.
TEST_F(AskExtremeCondition, AResultAtAnExtremeIsAskedOnlyWhereTheQuestionSaysIt) {
    const struct {
        const char* key;
        const char* question;
        const char* target;
        DoubtKind doubt;
        bool doubted;
    } cases[] = {
        {"test_steepest", "What is the zorp rate for zib ratio 3?", "RC", DoubtKind::UnsaidModifier, true},
        {"test_steepest", "What is the maximum zorp rate for zib ratio 3?", "RC", DoubtKind::UnsaidModifier, true},
        {"test_steepest", "What is the zorp rate at the steepest zorp for zib ratio 3?", "RC",
         DoubtKind::UnsaidModifier, false},
        {"test_fastest", "What is the zorp angle for zib ratio 3?", "a", DoubtKind::UnsaidModifier, true},
        {"test_fastest", "What is the zorp angle flown at the best zorp rate for zib ratio 3?", "a",
         DoubtKind::UnsaidModifier, false},
        {"test_fastest", "What is the zorp angle at Vq for zib ratio 3?", "a", DoubtKind::UnsaidModifier, false},
        {"test_steepest", "What is the zorp rate at the maximum zorp angle for zib ratio 3?", "RC",
         DoubtKind::UnsaidModifier, false},
        {"test_polar", "What is the glim ratio for maximum stamina, zib ratio 3?", "L", DoubtKind::ExtremeOfAnother,
         true},
        {"test_polar", "What is the maximum glim ratio for zib ratio 3?", "L", DoubtKind::ExtremeOfAnother, false},
        {"test_polar", "What is the crag fraction for the best blurp reach, zib ratio 3?", "f",
         DoubtKind::ExtremeOfAnother, false},
        // A ratio asked at an extreme of another quantity is the one at that optimum, in any extremum word.
        {"test_gd", "What is the G/D for maximum blurp reach, zib ratio 3?", "R", DoubtKind::UnsaidModifier, false},
        {"test_gd", "What is the G/D at the best blurp reach, zib ratio 3?", "R", DoubtKind::UnsaidModifier, false},
        {"test_gd", "What is the G/D for blurp reach, zib ratio 3?", "R", DoubtKind::UnsaidModifier, true},
    };
    for (const auto& c : cases) {
        const Reading reading = read(c.key, c.question);
        EXPECT_EQ(reading.target, c.target) << c.question;
        EXPECT_EQ(testing::has_doubt(reading, c.doubt), c.doubted)
            << c.question << ": " << testing::joined_doubts(reading);
    }
}

}  // namespace
}  // namespace ov

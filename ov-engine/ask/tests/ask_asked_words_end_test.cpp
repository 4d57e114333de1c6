// Where the asked words end and what they name: an auxiliary or a participle before "by" closes
// the asked phrase, a name set equal to "?" or words closing the values (or set off after them) ask, a closing clause
// that leaves something out asks nothing, a symbol written with hyphens or as a keyword with a
// subscript names its output, a ratio's second symbol is the ratio's even where it spells a word,
// and a word asking for an extreme vetoes only where the model has that extreme of the asked noun.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A glide whose drift length no quantity of the model is the maximum of, beside a drift whose
// reach the model does have a maximum of.
constexpr const char* WORDS_END_PACK = R"pack({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {"extremum_words": ["maximum"]},
  "procedures": [
    {"key": "test_glide", "name": "Sweep of a zorb", "method": "r = k", "primary": "r",
     "topic": "glides", "keywords": ["zorb sweep", "Wp", "WXQ"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "zorb factor"}],
     "outputs": [{"symbol": "r", "kind": "length", "meaning": "glide reach", "expr": {"s": "k"}},
                 {"symbol": "d", "kind": "length", "meaning": "drift length", "expr": {"s": "k"}},
                 {"symbol": "z_star", "kind": "speed", "meaning": "characteristic zap", "expr": {"s": "k"}},
                 {"symbol": "q", "kind": "ratio", "meaning": "glide span ratio Qx/At", "expr": {"s": "k"}},
                 {"symbol": "W", "kind": "speed", "meaning": "wobble pace", "expr": {"s": "k"}}]},
    {"key": "test_drift", "name": "Drift of a blip", "method": "h = k", "primary": "h",
     "topic": "drifts", "keywords": ["blip drift"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "blip factor"}],
     "outputs": [{"symbol": "h", "kind": "length", "meaning": "maximum glide reach", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "words_end_fixture",
  "version": "1"
})pack";

class AskAskedWordsEnd : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedWordsEnd() : PackReading(WORDS_END_PACK) {}
};

bool doubts_of_kind(const Reading& reading, DoubtKind kind) {
    return std::any_of(reading.doubts.begin(), reading.doubts.end(), [&](const Doubt& d) { return d.kind == kind; });
}

TEST_F(AskAskedWordsEnd, TheAskedWordsEndWhereTheirClauseDoes) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"zorb factor 2: what drift length did the glide give?", "d"},
        {"what is the drift length caused by a zorb factor of 2?", "d"},
        {"zorb factor 2, drift length = ?", "d"},
        {"zorb factor 2: what's the z-star?", "z_star"},
        // A unit in brackets after "how long" names the result's unit; the words after it the result.
        {"zorb factor 2: how long (m) is the drift length?", "d"},
        // "how much of A is B" asks for B.
        {"zorb factor 2: how much of the glide reach is drift length?", "d"},
        // A symbol after the "/" belongs to the ratio, whatever word it spells.
        {"Qx/At for a zorb factor of 2", "q"},
        // A keyword that is an output's symbol with a lower-case subscript names that output; one
        // in capitals spells other words.
        {"zorb factor 2: what is wp?", "W"},
        {"zorb factor 2: what is WXQ?", std::nullopt},
        // A closing clause that leaves something out asks nothing: the capability's main result.
        {"Sweep of a zorb, zorb factor 2, no wind?", "r"},
        {"Sweep of a zorb, zorb factor 2, wind?", std::nullopt},
        // Without an intent word, two words or more closing the question after its values name
        // the output that alone holds them; one word is too few.
        {"Sweep of a zorb, zorb factor 2 drift length", "d"},
        {"Sweep of a zorb, zorb factor 2 drift", "r"},
        // A mark may set the closing words off after the values; courtesy words say nothing, and
        // one word names an output only as its whole symbol.
        {"Sweep of a zorb, zorb factor 2 -> drift length", "d"},
        {"Sweep of a zorb, zorb factor 2 - I need the drift length pls", "d"},
        {"Sweep of a zorb, zorb factor 2 -> W", "W"},
        {"Sweep of a zorb, zorb factor 2 -> drift", "r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_glide", c.question).target, c.target);
    }
}

TEST_F(AskAskedWordsEnd, AnExtremeVetoesOnlyWhereTheModelHasIt) {
    const Reading unnamed = read("test_glide", "what is the maximum drift length for a zorb factor of 2?");
    EXPECT_EQ(unnamed.target, "d");
    EXPECT_FALSE(doubts_of_kind(unnamed, DoubtKind::AskedNotCapabilityWord)) << testing::joined_doubts(unnamed);
    // The model has a maximum glide reach; the glide's reach is not it.
    const Reading named = read("test_glide", "what is the maximum glide reach for a zorb factor of 2?");
    EXPECT_FALSE(named.complete()) << testing::inputs_json(named);
}

}  // namespace
}  // namespace ov

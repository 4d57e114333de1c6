#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/asked_fit.h"
#include "ask/readers/reader_model.h"
#include "ask/words/question_words.h"
#include "ask_pack_reading.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// Two capabilities of a glorp that give its zoom angle: one from its mass and push, and one at
// the peak of the push from its mass alone.
constexpr const char* UNSAID_CONDITION_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "number": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_pushed_zoom", "name": "Zoom of a pushed glorp", "method": "a = F/m",
     "primary": "a", "topic": "glorps", "keywords": ["zoom angle", "glorp"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "glorp mass"},
                {"symbol": "F", "kind": "force", "meaning": "glorp push"}],
     "outputs": [{"symbol": "a", "kind": "number", "meaning": "glorp zoom angle",
                  "expr": {"*": [{"s": "F"}, {"^": [{"s": "m"}, {"n": -1}]}]}}]},
    {"key": "test_peak_zoom", "name": "Peak push of a glorp", "method": "F = 3 m",
     "primary": "F_peak", "topic": "glorps", "keywords": ["peak push", "glorp"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "glorp mass"}],
     "outputs": [{"symbol": "F_peak", "kind": "number", "meaning": "peak push",
                  "expr": {"*": [{"s": "m"}, {"n": 3}]}},
                 {"symbol": "a", "kind": "number", "meaning": "zoom angle at the peak, degrees",
                  "expr": {"*": [{"s": "m"}, {"n": 5}]}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "unsaid_condition_fixture",
  "version": "1"
})pack";

// A complete reading whose result holds at a condition the question does not say gives way to
// the best-ranked plain reading of the same quantity that lacks an input: the question is short of a value.
// A rival short only of a word that tells it from a sibling still counts. Said conditions, a
// complete rival, one in another doubt, one ranked below, or one naming a word the question does
// not say leave it be.
TEST(AskUnsaidCondition, AResultAtAnUnsaidConditionGivesWayToAPlainReadingShortOfAnInput) {
    const ModelPack model = testing::load_fixture_pack(UNSAID_CONDITION_PACK);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const Reading at_peak{.capability = "test_peak_zoom", .target = "a", .score = 5.0f};
    const Reading lacking{.capability = "test_pushed_zoom", .needs = {"F"}, .target = "a", .score = 6.0f};
    Reading complete_rival = lacking;
    complete_rival.needs.clear();
    Reading doubted_rival = lacking;
    doubted_rival.doubts = {{DoubtKind::NoResultNamed}};
    Reading ranked_below = lacking;
    ranked_below.score = 4.0f;
    // Short of a word that would tell it from a sibling, it still names the quantity plainly.
    Reading untold_rival = lacking;
    untold_rival.doubts = {{DoubtKind::UnsaidSibling, {"pushed", "Peak push of a glorp"}}};
    const std::string unsaid = "the result is the 'peak' one, which the question does not say";
    const struct {
        const char* question;
        Reading rival;
        std::string doubt;  // of the reading at the peak
    } cases[] = {
        {"glorp zoom angle for a 4 kg glorp?", lacking, unsaid},
        {"glorp zoom angle at the peak for a 4 kg glorp?", lacking, ""},
        {"glorp zoom angle for a 4 kg glorp?", complete_rival, ""},
        {"glorp zoom angle for a 4 kg glorp?", doubted_rival, ""},
        {"glorp zoom angle for a 4 kg glorp?", untold_rival, unsaid},
        {"glorp zoom angle for a 4 kg glorp?", ranked_below, ""},
        {"zoom angle for 4 kg?", lacking, ""},  // the rival's 'glorp' is not said
    };
    for (const auto& c : cases) {
        // Sorted best first, as the pipeline sorts them.
        const bool rival_first = c.rival.score > at_peak.score;
        std::vector<Reading> readings{rival_first ? c.rival : at_peak, rival_first ? at_peak : c.rival};
        doubt_unsaid_conditions(model, *reader, read_question_words(tokenize(c.question), reader->vocabulary),
                                readings);
        EXPECT_EQ(testing::joined_doubts(readings[rival_first ? 1 : 0]), c.doubt) << c.question;
    }
}

}  // namespace
}  // namespace ov

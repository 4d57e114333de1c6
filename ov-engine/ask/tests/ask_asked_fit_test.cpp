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

// Two capabilities of one glorp that read the same values, each giving as its main result what
// the other gives on the side under a shorter name: the steepest zoom's "maximum zoom angle"
// beside the fastest zoom's "zoom angle at that push", and the other way round.
constexpr const char* ASKED_FIT_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "number": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_steepest_zoom", "name": "Steepest zoom angle of a glorp", "method": "a = F/m",
     "primary": "a_max", "topic": "glorps", "keywords": ["zoom angle", "maximum zoom angle", "glorp"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "glorp mass"},
                {"symbol": "F", "kind": "force", "meaning": "glorp push"}],
     "outputs": [{"symbol": "a_max", "kind": "number", "meaning": "maximum zoom angle",
                  "expr": {"*": [{"s": "F"}, {"^": [{"s": "m"}, {"n": -1}]}]}},
                 {"symbol": "r", "kind": "number", "meaning": "zoom rate at that push",
                  "expr": {"*": [{"s": "F"}, {"n": 3}]}}]},
    {"key": "test_fastest_zoom", "name": "Maximum zoom rate of a glorp", "method": "r = 2 F",
     "primary": "r_max", "topic": "glorps", "keywords": ["zoom rate", "maximum zoom rate", "glorp"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "glorp mass"},
                {"symbol": "F", "kind": "force", "meaning": "glorp push"}],
     "outputs": [{"symbol": "r_max", "kind": "number", "meaning": "maximum zoom rate",
                  "expr": {"*": [{"s": "F"}, {"n": 2}]}},
                 {"symbol": "a", "kind": "number", "meaning": "zoom angle at that push",
                  "expr": {"*": [{"s": "F"}, {"n": 5}]}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "asked_fit_fixture",
  "version": "1"
})pack";

// The rule on readings as the readers leave them: a complete reading whose result the asked
// words fit less than another's is in doubt, naming the word it lacks; readings whose results the
// words fit alike, or an incomplete rival, leave it be.
TEST(AskAskedFit, AReadingWhoseResultFitsLessIsInDoubt) {
    const ModelPack model = testing::load_fixture_pack(ASKED_FIT_PACK);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const auto doubts_after = [&](std::string_view question, std::vector<Reading> readings) {
        doubt_outputs_fitting_less(model, *reader, read_question_words(tokenize(question), reader->vocabulary),
                                   readings);
        std::vector<std::string> texts;
        for (const Reading& reading : readings) texts.push_back(testing::joined_doubts(reading));
        return texts;
    };
    const Reading steepest{.capability = "test_steepest_zoom", .target = "a_max"};
    const Reading fastest{.capability = "test_fastest_zoom", .target = "a"};
    EXPECT_EQ(doubts_after("What is the maximum zoom angle?", {steepest, fastest}),
              (std::vector<std::string>{"",
                                        "the asked 'maximum' names a result of Steepest zoom angle of a glorp, not "
                                        "this one"}));
    EXPECT_EQ(doubts_after("What is the zoom angle?", {steepest, fastest}), (std::vector<std::string>{"", ""}));
    Reading lacking = steepest;
    lacking.needs = {"m"};
    EXPECT_EQ(doubts_after("What is the maximum zoom angle?", {lacking, fastest}), (std::vector<std::string>{"", ""}));
}

// A modifier of one reading's result said only in the condition after "at" that names the other
// capability ("at the maximum zoom rate") qualifies that condition: the first reading is in doubt.
TEST(AskAskedFit, AModifierSaidOnlyOfANamedConditionIsNotSaidOfTheResult) {
    const ModelPack model = testing::load_fixture_pack(ASKED_FIT_PACK);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const auto doubts_after = [&](std::string_view question, std::vector<Reading> readings) {
        doubt_modifiers_of_a_named_condition(model, *reader,
                                             read_question_words(tokenize(question), reader->vocabulary), readings);
        std::vector<std::string> texts;
        for (const Reading& reading : readings) texts.push_back(testing::joined_doubts(reading));
        return texts;
    };
    const Reading steepest{.capability = "test_steepest_zoom", .target = "a_max"};
    const Reading fastest{.capability = "test_fastest_zoom", .target = "a"};
    EXPECT_EQ(doubts_after("What is the zoom angle at the maximum zoom rate of the glorp?", {steepest, fastest}),
              (std::vector<std::string>{"the result is the 'maximum' one, which the question does not say", ""}));
    for (const char* question : {"What is the maximum zoom angle?", "What is the zoom angle at a push of 3 N?",
                                 "What is the maximum zoom angle at a push of 3 N?"}) {
        SCOPED_TRACE(question);
        EXPECT_EQ(doubts_after(question, {steepest, fastest}), (std::vector<std::string>{"", ""}));
    }
}

}  // namespace
}  // namespace ov

// A word written as two words of a quantity's name joined ("zorpspeed") reads as those words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/words/model_word_pairs.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A blip's zorp speed, and a glim whose name the model also writes joined ("glimrate").
constexpr const char* JOINED_NAMES_PACK = R"pack({
  "kinds": {"speed": {"dim": ["0", "1", "-1"], "unit": "m/s"}, "number": {"dim": [], "unit": "1"}},
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_zorp_speed", "name": "Zorp speed of a blip", "method": "v = 2 u", "primary": "v",
     "topic": "blips", "keywords": ["zorp speed", "glimrate"],
     "inputs": [{"symbol": "u", "kind": "speed", "meaning": "blip drift speed"}],
     "outputs": [{"symbol": "v", "kind": "speed", "meaning": "zorp speed", "expr": {"*": [{"s": "u"}, {"n": 2}]}},
                 {"symbol": "g", "kind": "number", "meaning": "glim rate", "expr": {"n": 1}},
                 {"symbol": "w", "kind": "number", "meaning": "ox bow", "expr": {"n": 1}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "joined_names_fixture",
  "version": "1"
})pack";

std::string words_of(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += (text.empty() ? "" : " ") + token.lower;
    return text;
}

TEST(AskJoinedNames, AWordJoiningTwoWordsOfAQuantitysNameReadsAsThoseWords) {
    const std::shared_ptr<const ReaderModel> reader = reader_model(testing::load_fixture_pack(JOINED_NAMES_PACK));
    const struct {
        const char* written;
        const char* read;
        size_t notes;
    } cases[] = {
        {"Zorpspeed of a blip at 3 m/s?", "zorp speed of a blip at 3 m / s ?", 1},
        {"blip driftspeed 3 m/s, zorpspeed?", "blip drift speed 3 m / s , zorp speed ?", 2},
        {"glimrate of a blip?", "glimrate of a blip ?", 0},    // the model writes it so
        {"oxbow of a blip?", "oxbow of a blip ?", 0},          // parts shorter than 3 letters
        {"speedzorp of a blip?", "speedzorp of a blip ?", 0},  // not in the name's order
    };
    for (const auto& c : cases) {
        std::vector<std::string> notes;
        EXPECT_EQ(words_of(split_joined_names(tokenize(c.written), reader->joined_names, notes)), c.read) << c.written;
        EXPECT_EQ(notes.size(), c.notes) << c.written;
    }
}

}  // namespace
}  // namespace ov

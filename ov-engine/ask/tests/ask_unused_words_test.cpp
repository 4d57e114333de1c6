#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/unused_words.h"
#include "ask/words/question_words.h"
#include "ask_test_pack.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Pods of made-up kinds: the blip speed of any pod, the zorb drift of a pod, and, in the second
// model, a zorb pod's own blip speed from the same mass.
constexpr const char* POD_CAPABILITIES = R"(
    {"key": "test_blip", "name": "Blip speed of a pod", "method": "v = m", "primary": "v",
     "topic": "pods", "keywords": ["blip"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "blip speed", "expr": {"s": "m"}}]},
    {"key": "test_drift", "name": "Zorb drift of a pod", "method": "d = m", "primary": "d",
     "topic": "pods", "keywords": ["zorb", "drift"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "d", "kind": "number", "meaning": "zorb drift", "expr": {"s": "m"}}]})";
constexpr const char* ZORB_BLIP = R"(,
    {"key": "test_zorb_blip", "name": "Blip speed of a zorb pod", "method": "v = 2 m", "primary": "v",
     "topic": "pods", "keywords": ["zorb", "blip"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "zorb pod mass"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "blip speed of a zorb pod",
                  "expr": {"*": [{"s": "m"}, {"n": 2}]}}]})";

std::string pod_pack(bool with_zorb_blip) {
    return std::string(R"({"kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
      "relations": [], "terms": {}, "procedures": [)") +
           POD_CAPABILITIES + (with_zorb_blip ? ZORB_BLIP : "") +
           R"(], "forms": [], "labels": {}, "model": "pods_fixture", "version": "1"})";
}

// The doubts of the blip speed's reading of the question, once the unused words are judged.
std::vector<DoubtKind> blip_doubts(const ModelPack& model, std::string_view question) {
    const std::shared_ptr<const SearchIndex> index = search_index(model);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const std::vector<Token> tokens = tokenize(question);
    const QuestionWords words = read_question_words(tokens, reader->vocabulary);
    std::vector<Reading> readings;
    for (const ProcedureSpec& procedure : model.procedures)
        readings.push_back(read_procedure(model, *index, *reader, procedure, words));
    judge_unused_words(model, *index, *reader, words, readings);
    std::vector<DoubtKind> kinds;
    for (const Doubt& doubt : readings.front().doubts) kinds.push_back(doubt.kind);
    return kinds;
}

// A word after the asked one that the capability does not use ("for a zorb pod") vetoes it only
// when another capability uses the word, reads the same values with no doubt on them and gives the
// asked quantity.
TEST(AskUnusedWords, AWordAfterTheAskedOneVetoesOnlyForARival) {
    const char* question = "What is the blip speed for a zorb pod of 3 kg?";
    const ModelPack without_rival = testing::load_fixture_pack(pod_pack(false));
    EXPECT_EQ(blip_doubts(without_rival, question), std::vector<DoubtKind>{});
    const ModelPack with_rival = testing::load_fixture_pack(pod_pack(true));
    EXPECT_EQ(blip_doubts(with_rival, question), std::vector<DoubtKind>{DoubtKind::WordOfAnother});
    // A rival in doubt on a value it placed does not read the question's values.
    EXPECT_EQ(blip_doubts(with_rival, "What is the blip speed for a zorb pod with m = 3 kg, m = 4 kg?"),
              std::vector<DoubtKind>{DoubtKind::GivenTwice});
}

}  // namespace
}  // namespace ov

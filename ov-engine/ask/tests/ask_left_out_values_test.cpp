#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/question_words.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A blip slides with an optional zorp brake speed and an optional wobble count.
constexpr const char* SLIDE_PACK = R"pack({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"},
            "number": {"dim": [], "unit": "1"}},
  "relations": [], "terms": {},
  "procedures": [
    {"key": "test_slide", "name": "Slide of a blip", "method": "v = m", "primary": "v",
     "topic": "blips", "keywords": ["slide"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "blip mass"},
                {"symbol": "d", "kind": "velocity", "meaning": "zorp brake speed, default 0", "required": false,
                 "type": "number"},
                {"symbol": "n", "kind": "number", "meaning": "wobble count, default 0", "required": false,
                 "type": "number"}],
     "outputs": [{"symbol": "v", "kind": "velocity", "meaning": "slide speed", "expr": {"s": "m"}}]}],
  "forms": [], "labels": {}, "model": "slide_fixture", "version": "1"})pack";

Reading read_slide(std::string_view question) {
    const ModelPack model = testing::load_fixture_pack(SLIDE_PACK);
    const std::shared_ptr<const SearchIndex> index = search_index(model);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const std::vector<Token> tokens = tokenize(question);
    return read_procedure(model, *index, *reader, model.procedures.front(),
                          read_question_words(tokens, reader->vocabulary));
}

std::vector<std::string> symbols_read(const Reading& reading) {
    std::vector<std::string> symbols;
    for (const auto& [symbol, value] : reading.inputs) symbols.push_back(symbol);
    return symbols;
}

// "no <words of an optional input>" says the input is zero; a number after the words states a
// value of its own, and words that name no input leave nothing.
TEST(AskLeftOutValues, NoBeforeAnOptionalInputReadsItAsZero) {
    const Reading zero = read_slide("slide speed of a 3 kg blip with no zorp brake");
    EXPECT_EQ(symbols_read(zero), (std::vector<std::string>{"m", "d"}));
    EXPECT_EQ(zero.left_out, (std::vector<std::string>{"zorp", "brake"}));
    EXPECT_EQ(zero.notes, std::vector<std::string>{"'no zorp brake' read as d = 0 m/s"});
    const Reading count = read_slide("slide speed of a 3 kg blip without wobble");
    EXPECT_EQ(symbols_read(count), (std::vector<std::string>{"m", "n"}));
    EXPECT_EQ(count.notes, std::vector<std::string>{"'without wobble' read as n = 0"});
    for (const char* question :
         {"slide speed of a 3 kg blip, no zorp brake 2 m/s", "slide speed of a 3 kg blip, no blup"}) {
        SCOPED_TRACE(question);
        EXPECT_TRUE(read_slide(question).left_out.empty());
    }
}

}  // namespace
}  // namespace ov

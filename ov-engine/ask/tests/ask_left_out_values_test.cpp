#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/question_words.h"
#include "ask_test_pack.h"
#include "engine/coerce/input_text.h"
#include "engine/solve/find_procedure.h"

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

// A glim drifts with the outside glow warmth at a zib height; a hop takes the height alone. The glow warmth of the
// norm at a height, 300 K less 0.01 K per metre, is the reference a warmth stated against the norm is read from.
constexpr const char* GLOW_PACK = R"pack({
  "kinds": {"length": {"dim": ["0", "1"], "unit": "m"}, "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"}},
  "relations": [],
  "terms": {"values_from_reference": [{"references": ["norm"], "meaning": "outside glow", "at": "zib height",
            "capability": "test_norm", "input": "h", "output": "T", "as": "norm", "unless": ["field"]}]},
  "procedures": [
    {"key": "test_norm", "name": "Norm glow", "method": "T = 300 - 0.01 h", "primary": "T", "topic": "norm",
     "keywords": ["norm"], "inputs": [{"symbol": "h", "kind": "length", "meaning": "height"}],
     "outputs": [{"symbol": "T", "kind": "temperature", "meaning": "norm glow warmth",
                  "expr": {"+": [{"n": 300}, {"*": [{"n": -0.01}, {"s": "h"}]}]}}]},
    {"key": "test_drift", "name": "Glim drift", "method": "d = T", "primary": "d", "topic": "glims",
     "keywords": ["drift"],
     "inputs": [{"symbol": "hz", "kind": "length", "meaning": "zib height"},
                {"symbol": "T", "kind": "temperature", "meaning": "outside glow warmth"}],
     "outputs": [{"symbol": "d", "kind": "temperature", "meaning": "drift", "expr": {"s": "T"}}]},
    {"key": "test_hop", "name": "Glim hop", "method": "g = hz", "primary": "g", "topic": "glims",
     "keywords": ["hop"], "inputs": [{"symbol": "hz", "kind": "length", "meaning": "zib height"}],
     "outputs": [{"symbol": "g", "kind": "length", "meaning": "hop", "expr": {"s": "hz"}}]}],
  "forms": [], "labels": {}, "model": "glow_fixture", "version": "1"})pack";

// A value stated against the norm is the norm's warmth at the stated zib height with the difference, a sign between
// the norm's word and a bare number; no height stated, a word saying the height is of another sort, or a capability
// with no glow input leaves the number unread.
TEST(AskReferenceValues, ADifferenceFromTheNormIsTheNormsValueAtTheStatedHeightWithIt) {
    const ModelPack model = testing::load_fixture_pack(GLOW_PACK);
    const std::shared_ptr<const SearchIndex> index = search_index(model);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    const struct {
        const char* capability;
        const char* question;
        const char* warmth;  // "" for none read
    } cases[] = {
        {"test_drift", "drift at zib height 1000 m, norm+10", "300 K"},
        {"test_drift", "drift at zib height 1000 m, norm-5", "285 K"},
        {"test_drift", "drift at norm+10", ""},
        {"test_drift", "drift at a field zib height 1000 m, norm+10", ""},
        {"test_hop", "hop at zib height 1000 m, norm+10", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<Token> tokens = tokenize(c.question);
        const Reading reading = read_procedure(model, *index, *reader, *find_procedure(model.procedures, c.capability),
                                               read_question_words(tokens, reader->vocabulary));
        const auto warmth =
            std::ranges::find(reading.inputs, std::string("T"), [](const auto& in) { return in.first; });
        EXPECT_EQ(warmth == reading.inputs.end() ? "" : input_text(warmth->second), c.warmth);
        EXPECT_EQ(reading.unread, std::string_view(c.warmth).empty() ? 1 : 0);
    }
    const std::vector<Token> tokens = tokenize("drift at zib height 1000 m, norm+10");
    const Reading read = read_procedure(model, *index, *reader, *find_procedure(model.procedures, "test_drift"),
                                        read_question_words(tokens, reader->vocabulary));
    EXPECT_EQ(read.notes, std::vector<std::string>{"'norm+10' read as T = 300 K, the norm T at hz = 1000 m with 10 K"});
}

}  // namespace
}  // namespace ov

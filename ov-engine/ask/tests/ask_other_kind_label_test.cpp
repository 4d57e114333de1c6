#include <gtest/gtest.h>

#include <span>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// "plain", "blip" and "total" are words this model names kinds of a noun by; "total" is also a
// sum word. A zorp gauge reads a plain zorp speed and a blip depth; a flat gauge a zorp speed with
// no kind of its own.
constexpr const char* OTHER_KIND_PACK = R"pack({
  "kinds": {"length": {"dim": ["0", "1"], "unit": "m"},
            "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [],
  "terms": {"kind_qualifiers": ["plain", "blip", "total"]},
  "procedures": [
    {"key": "test_gauge", "name": "Zorp gauge", "method": "r = u d", "primary": "r", "topic": "gauges",
     "keywords": ["zorp gauge"],
     "inputs": [{"symbol": "u", "kind": "velocity", "meaning": "plain zorp speed"},
                {"symbol": "d", "kind": "length", "meaning": "blip depth"}],
     "outputs": [{"symbol": "r", "kind": "length", "meaning": "gauge reach", "expr": {"s": "d"}}]},
    {"key": "test_flat", "name": "Flat gauge", "method": "r = u d", "primary": "r", "topic": "gauges",
     "keywords": ["flat gauge"],
     "inputs": [{"symbol": "u", "kind": "velocity", "meaning": "zorp speed"},
                {"symbol": "d", "kind": "length", "meaning": "blip depth"}],
     "outputs": [{"symbol": "r", "kind": "length", "meaning": "flat reach", "expr": {"s": "d"}}]},
    {"key": "test_vane", "name": "Blip vane", "method": "v = f", "primary": "v", "topic": "vanes",
     "keywords": ["blip vane"],
     "inputs": [{"symbol": "f", "kind": "length", "meaning": "mark the blip rolls from (plain)"},
                {"symbol": "d", "kind": "length", "meaning": "vane depth"}],
     "outputs": [{"symbol": "v", "kind": "length", "meaning": "vane offset", "expr": {"s": "f"}}]}
  ],
  "forms": [], "labels": {}, "model": "other_kind_fixture", "version": "1"})pack";

class AskOtherKindLabel : public ::testing::Test, protected testing::PackReading {
protected:
    AskOtherKindLabel() : PackReading(OTHER_KIND_PACK) {}
};

struct LabelCase {
    const char* capability;
    const char* question;
    const char* inputs;
};

// A value labelled with another kind of the input's noun than the input's own is not the input's,
// however the label is joined to it; the input's own kind, no kind, a word the model does not
// name kinds by, a sum word, or an input named with no kind of its own keep the value.
TEST_F(AskOtherKindLabel, AValueOfAnotherKindOfTheNounIsNotTheInputs) {
    const LabelCase cases[] = {
        {"test_gauge", "gauge reach: blip zorp speed 5 m/s, blip depth 2 m", R"({"d":"2 m"})"},
        {"test_gauge", "gauge reach: the blip zorp speed is 5 m/s, blip depth 2 m", R"({"d":"2 m"})"},
        {"test_gauge", "gauge reach: blip zorp speed of 5 m/s, blip depth 2 m", R"({"d":"2 m"})"},
        {"test_gauge", "gauge reach: plain zorp speed 5 m/s, blip depth 2 m", R"({"u":"5 m/s","d":"2 m"})"},
        {"test_gauge", "gauge reach: zorp speed 5 m/s, blip depth 2 m", R"({"u":"5 m/s","d":"2 m"})"},
        {"test_gauge", "gauge reach: shiny zorp speed 5 m/s, blip depth 2 m", R"({"u":"5 m/s","d":"2 m"})"},
        {"test_gauge", "gauge reach: total zorp speed 5 m/s, blip depth 2 m", R"({"u":"5 m/s","d":"2 m"})"},
        {"test_flat", "flat reach: blip zorp speed 5 m/s, blip depth 2 m", R"({"u":"5 m/s","d":"2 m"})"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(testing::inputs_json(read(c.capability, c.question)), c.inputs);
    }
}

// A value said to be where a thing goes to is not the input of where it comes from.
TEST_F(AskOtherKindLabel, WhereAThingGoesIsNotWhereItComesFrom) {
    const LabelCase cases[] = {
        {"test_vane", "vane offset: the blip rolls towards 5 m, vane depth 2 m", R"({"d":"2 m"})"},
        {"test_vane", "vane offset: the blip rolls to 5 m, vane depth 2 m", R"({"d":"2 m"})"},
        {"test_vane", "vane offset: the blip rolls from 5 m, vane depth 2 m", R"({"f":"5 m","d":"2 m"})"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(testing::inputs_json(read(c.capability, c.question)), c.inputs);
    }
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model with a ratio written as a fraction (Q/R), the word of an extreme in two forms, and a
// pair of inputs that share a symbol told apart by a subscript and a word (z_u, z_l).
constexpr const char* QUALIFIED_VALUES_PACK = R"pack({
  "kinds": {
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "maximum", "written": ["max"]}],
    "extremum_words": ["maximum", "minimum"]
  },
  "procedures": [
    {"key": "test_soak", "name": "Sponge soak", "method": "t = QR", "primary": "t",
     "topic": "sponges", "keywords": ["soak"],
     "inputs": [{"symbol": "QR", "kind": "ratio", "meaning": "quench-to-rinse ratio"},
                {"symbol": "F", "kind": "force", "meaning": "press force"}],
     "outputs": [{"symbol": "t", "kind": "ratio", "meaning": "soak time", "expr": {"s": "QR"}}]},
    {"key": "test_shelf", "name": "Shelf balance", "method": "b = z_u", "primary": "b",
     "topic": "shelving", "keywords": ["shelf"],
     "inputs": [{"symbol": "z_u", "kind": "ratio", "meaning": "upper shelf sag slope"},
                {"symbol": "z_l", "kind": "ratio", "meaning": "lower shelf sag slope"}],
     "outputs": [{"symbol": "b", "kind": "ratio", "meaning": "balance", "expr": {"s": "z_u"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "qualified_values_fixture",
  "version": "1"
})pack";

struct QualifiedCase {
    const char* capability;
    const char* question;
    const char* inputs;
};

class AskQualifiedValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskQualifiedValues() : PackReading(QUALIFIED_VALUES_PACK) {}

    void expect_cases(std::span<const QualifiedCase> cases) const {
        for (const QualifiedCase& c : cases) {
            SCOPED_TRACE(c.question);
            EXPECT_EQ(testing::inputs_json(read(c.capability, c.question)), c.inputs);
        }
    }
};

// A word of an extreme between a symbol and its value says where the value holds, in any form the
// model writes it and before "=" or "of".
TEST_F(AskQualifiedValues, AnExtremeAfterTheSymbolKeepsItsValue) {
    const QualifiedCase cases[] = {
        {"test_soak", "soak time, Q/R max 18, press force 20 N", R"({"QR":18.0,"F":"20 N"})"},
        {"test_soak", "soak time, Q/R maximum = 18, press force 20 N", R"({"QR":18.0,"F":"20 N"})"},
        {"test_soak", "soak time, Q/R minimum of 9, press force 20 N", R"({"QR":9.0,"F":"20 N"})"},
    };
    expect_cases(cases);
}

// A symbol written without its subscript, after a word of one input's meaning, names that input;
// a word of both inputs' meanings picks neither.
TEST_F(AskQualifiedValues, AWordBeforeASymbolPicksItsSubscript) {
    const QualifiedCase cases[] = {
        {"test_shelf", "shelf balance: upper z = 0.3, lower z = 0.2", R"({"z_u":0.3,"z_l":0.2})"},
        {"test_shelf", "shelf balance: lower z = 0.2, upper z = 0.3", R"({"z_u":0.3,"z_l":0.2})"},
        {"test_shelf", "shelf balance: shelf z = 0.3, shelf z = 0.2", "{}"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A made-up fling with three outputs of one kind: the question's noun ("speed") names their kind
// only, and the words after "is" say which one is asked.
constexpr const char* PREDICATE_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "synonyms": [{"word": "sapped", "written": ["sap"]}]
  },
  "procedures": [
    {"key": "test_fling", "name": "Fling of a glim", "method": "f = k", "primary": "f",
     "topic": "flings", "keywords": ["fling"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "f", "kind": "speed", "meaning": "fling speed at the rim", "expr": {"s": "k"}},
                 {"symbol": "p", "kind": "speed", "meaning": "pure speed (no murk)", "expr": {"s": "k"}},
                 {"symbol": "s", "kind": "speed", "meaning": "murk sap", "expr": {"s": "k"}},
                 {"symbol": "m", "kind": "ratio", "meaning": "murk sap share", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "predicate_fixture",
  "version": "1"
})pack";

class AskAskedPredicate : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedPredicate() : PackReading(PREDICATE_PACK) {}
};

// The predicate names the one output of the asked kind holding two of its words or more, in any
// form the model writes them; one word, or a predicate that names no output, leaves the noun's;
// a clause of givens after it ("when ...") or the goal of a need ("needed to reach ...") is no part of it.
TEST_F(AskAskedPredicate, WordsAfterTheLinkingVerbSayWhichOutputOfTheKindIsAsked) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"Glim factor 2. How much speed is sapped by the murk?", "s"},
        {"Glim factor 2. How much pure speed is sapped by the murk?", "s"},
        {"How much pure speed is sapped by the murk when the glim factor is 2?", "s"},
        {"Glim factor 2. How much pure speed is lost to the murk?", "p"},
        {"Glim factor 2. What fling speed is reached at the rim?", "f"},
        {"Glim factor 2. What pure speed is needed to reach the murk sap?", "p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(read("test_fling", c.question).target, std::optional<std::string>(c.target));
    }
}

}  // namespace
}  // namespace ov

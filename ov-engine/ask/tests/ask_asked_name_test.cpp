#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/model_phrases.h"
#include "ask/words/typed_numbers.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A model of made-up words: two outputs share the asked words, one in its name and the other
// only in the explanation in brackets after its name.
constexpr const char* ASKED_NAME_PACK = R"pack({
  "kinds": {
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_tiers", "name": "Zib fraction of a stack of equal tiers", "method": "f = k", "primary": "f",
     "topic": "stacks", "keywords": ["equal tiers", "zib fraction"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor of every tier"}],
     "outputs": [{"symbol": "lam", "kind": "ratio", "meaning": "zib ratio of each tier (zib above / tier mass)",
                  "expr": {"s": "k"}},
                 {"symbol": "f", "kind": "ratio", "meaning": "overall zib fraction", "expr": {"s": "k"}},
                 {"symbol": "R", "kind": "ratio", "meaning": "mass ratio of each tier", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "asked_name_fixture",
  "version": "1"
})pack";

class AskAskedName : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedName() : PackReading(ASKED_NAME_PACK) {}

    std::optional<std::string> target(std::string_view question) const { return read("test_tiers", question).target; }
};

// Asked words that two outputs hold name the one whose name, before its explanation, holds
// them; the explanation's words still name an output when no name holds them.
TEST_F(AskAskedName, TheNameBeforeItsExplanationNamesTheOutput) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"Glim factor 0.1 for four equal tiers: find the mass ratio of each tier.", "R"},
        {"Glim factor 0.1 for four equal tiers: find the mass ratio.", "R"},
        {"Glim factor 0.1 for four equal tiers: find the zib ratio of each tier.", "lam"},
        {"Glim factor 0.1 for four equal tiers: find the overall zib fraction.", "f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(target(c.question), std::optional<std::string>(c.target));
    }
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words: a cart whose roll length and zib speed follow from a glim factor
// and a track height.
constexpr const char* LABELLED_VALUES_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_cart", "name": "Cart roll", "method": "v = k", "primary": "d",
     "topic": "carts", "keywords": ["cart roll"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"},
                {"symbol": "h", "kind": "length", "meaning": "track height"}],
     "outputs": [{"symbol": "d", "kind": "length", "meaning": "roll length", "expr": {"s": "h"}},
                 {"symbol": "v", "kind": "speed", "meaning": "zib speed", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "labelled_values_fixture",
  "version": "1"
})pack";

class AskAskedAfterValues : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedAfterValues() : PackReading(LABELLED_VALUES_PACK) {}
};

// A question typed as labelled values with no intent word: when it opens with a label, the words
// closing it after the last value and its unit ask; the label word that runs into a number is
// no word of the asked quantity. A question opening with its asked words keeps them.
TEST_F(AskAskedAfterValues, ClosingWordsAfterLabelledValuesAsk) {
    const struct {
        const char* question;
        std::optional<std::string> target;
    } cases[] = {
        {"k 2 h 3 m zib speed?", "v"}, {"cart k 2 h 3 m zib speed?", "v"},      {"k 2 h 3 m roll length?", "d"},
        {"zib speed k 2 h 3 m", "v"},  {"cart roll zib speed k 2 h 3 m?", "v"}, {"zib speed at 3 m track height?", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        testing::expect_asked_target(read("test_cart", c.question), c.target);
    }
}

}  // namespace
}  // namespace ov

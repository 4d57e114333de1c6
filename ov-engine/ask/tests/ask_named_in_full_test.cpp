#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// A pod's maximum zorb angle and its drift rate, from its mass.
constexpr const char* ZORB_PACK = R"({
  "kinds": {"mass": {"dim": ["1"], "unit": "kg"}, "number": {"dim": [], "unit": "1"}},
  "relations": [], "terms": {}, "forms": [], "labels": {}, "model": "zorb_fixture", "version": "1",
  "procedures": [
    {"key": "test_zorb_angle", "name": "Maximum zorb angle of a pod", "method": "a = m", "primary": "a",
     "topic": "pods", "keywords": ["zorb"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "a", "kind": "number", "meaning": "maximum zorb angle", "expr": {"s": "m"}}]},
    {"key": "test_drift_rate", "name": "Drift rate of a pod", "method": "r = m", "primary": "r",
     "topic": "pods", "keywords": ["drift"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "pod mass"}],
     "outputs": [{"symbol": "r", "kind": "number", "meaning": "drift rate", "expr": {"s": "m"}}]}]})";

std::string outcome_of(const JsonValue& answer) {
    const JsonValue* value = answer.find("outcome");
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// A word the model never uses before the asked words comments on a quantity the model's words
// after it name in full; before a single word, or a part of a name, it asks for another field's
// quantity.
TEST(AskNamedInFull, AnUnknownWordBeforeAFullNameOnlyCommentsOnIt) {
    const ModelPack model = testing::load_fixture_pack(ZORB_PACK);
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"What is the theoretical maximum zorb angle of a 3 kg pod?", "SOLVED"},
        {"What is the maximum zorb angle of a 3 kg pod?", "SOLVED"},
        {"What is the plasma angle of a 3 kg pod?", "OUT_OF_SCOPE"},
        {"What is the exchange rate of a 3 kg pod?", "OUT_OF_SCOPE"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome_of(ask_question(model, c.question)), c.outcome) << c.question;
}

}  // namespace
}  // namespace ov

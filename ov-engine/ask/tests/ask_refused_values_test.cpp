#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/choose_reading.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

using testing::text_of;

// A reading held back only by which result is asked is refused as the capability refuses its
// values: a weight written as a mass gives no rack loading, whichever output was meant. Any
// other doubt, an input lacking or a value unplaced leaves it to the usual refusal.
TEST(AskRefusedValues, ValuesTheCapabilityRefusesAreRefusedWhicheverOutputIsAsked) {
    const ModelPack model = testing::load_ask_test_pack();
    const NamedInputs refused_values = {{"W", std::string("100 kg")}, {"S", std::string("20 m^2")}};
    const NamedInputs taken_values = {{"W", std::string("100 kN")}, {"S", std::string("20 m^2")}};
    struct Case {
        const char* what;
        Reading reading;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"no result named",
         {.capability = "demo_rack_loading", .inputs = refused_values, .doubts = {{DoubtKind::NoResultNamed}}},
         true},
        {"an asked word the capability lacks",
         {.capability = "demo_rack_loading",
          .inputs = refused_values,
          .doubts = {{DoubtKind::NoResultNamed}, {DoubtKind::AskedNotCapabilityWord, {"glorp"}}}},
         true},
        {"values taken",
         {.capability = "demo_rack_loading", .inputs = taken_values, .doubts = {{DoubtKind::NoResultNamed}}},
         false},
        {"a word of another capability",
         {.capability = "demo_rack_loading",
          .inputs = refused_values,
          .doubts = {{DoubtKind::NoResultNamed}, {DoubtKind::WordOfAnother, {"reach", "Reach"}}}},
         false},
        {"an input lacking",
         {.capability = "demo_rack_loading",
          .inputs = {{"W", std::string("100 kg")}},
          .needs = {"S"},
          .doubts = {{DoubtKind::NoResultNamed}}},
         false},
        {"a value unplaced",
         {.capability = "demo_rack_loading",
          .inputs = refused_values,
          .doubts = {{DoubtKind::NoResultNamed}},
          .unread = 1},
         false},
        {"no doubt at all", {.capability = "demo_rack_loading", .inputs = refused_values}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<JsonValue> answer = refused_whatever_asked(model, c.reading);
        ASSERT_EQ(answer.has_value(), c.refused);
        if (!answer) continue;
        EXPECT_EQ(text_of(*answer, "outcome"), "INVALID_INPUT");
        EXPECT_EQ(text_of(*answer, "capability"), "demo_rack_loading");
        EXPECT_FALSE(text_of(*answer, "message").empty());
    }
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/precision_request.h"

namespace ov {
namespace {

// A request for the answer's precision is taken out of the question, with a note; a number
// that counts digits of nothing else stays.
TEST(AskPrecisionRequest, APrecisionIsNoValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"zorp at 3 km to 3 significant figures?", "zorp at 3 km?"},
        {"zorp at 3 km, to 2 decimal places", "zorp at 3 km,"},
        {"zorp at 3 km in 4 sig figs", "zorp at 3 km"},
        {"zorp at 3 km (2 dp)", "zorp at 3 km ()"},
        {"zorp at 3 km, 3 s.f.", "zorp at 3 km,"},
        {"zorp at 3 km to 2 d.p. please", "zorp at 3 km please"},
        {"zorp at 3 km, 3 s.", "zorp at 3 km, 3 s."},
        {"zorp at 3 km to 5 figures", "zorp at 3 km to 5 figures"},
        {"Zorp at 3 km. Give your answer to 3 significant figures.", "Zorp at 3 km."},
        {"Zorp at 3 km? Round the final result to 2 d.p.", "Zorp at 3 km?"},
        {"Zorp at 3 km, the answer to 3 s.f.", "Zorp at 3 km, the answer"},
        {"zorp at 3 km to 2.5 decimal places", "zorp at 3 km to 2.5 decimal places"},
    };
    for (const auto& [question, kept] : cases) {
        SCOPED_TRACE(question);
        std::vector<std::string> notes;
        EXPECT_EQ(written_text(without_precision_request(tokenize(question), notes)), kept);
        EXPECT_EQ(notes.size(), std::string(question) == kept ? 0u : 1u);
    }
    std::vector<std::string> notes;
    without_precision_request(tokenize("zorp to 3 significant figures"), notes);
    EXPECT_EQ(notes,
              std::vector<std::string>{
                  "'to 3 significant figures' is a precision, not a value: the answer shows its value as computed"});
}

// A stated value asked in another unit of its dimension, or one unit counted in another ("how many
// lbs in a kg"), is a unit conversion; a quantity asked in a unit, or a unit of another dimension,
// is none.
TEST(AskUnitConversion, AValueAskedInAnotherUnitIsAConversion) {
    const std::pair<const char*, const char*> cases[] = {
        {"convert 100 knots to mph", "convert"},
        {"Convert 3 km into ft?", "Convert"},
        {"100 kt converted to km/h", "converted"},
        {"conversion of 5 kg in lb", "conversion"},
        {"convert 100 knots to m", ""},
        {"convert 100 knots of zorp at 3 km", ""},
        {"zorp at 100 knots in mph", ""},
        {"how many lbs in a kg", "how many"},
        {"what is 250 knots in km/h", "what is"},
        {"What's 3 km in ft?", "What's"},
        {"what is 250 knots of zorp in km/h", ""},
        {"what is the zorp at 250 knots in km/h", ""},
        {"how many ft are in 1 m?", ""},
        {"how many seconds in an orbit", ""},
    };
    for (const auto& [question, word] : cases) {
        SCOPED_TRACE(question);
        EXPECT_EQ(unit_conversion_word(tokenize(question)).value_or(""), word);
    }
}

}  // namespace
}  // namespace ov

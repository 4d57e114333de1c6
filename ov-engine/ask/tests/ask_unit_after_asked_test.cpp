#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output.h"
#include "ask/words/question_words.h"

namespace ov {
namespace {

// A quotient's unit written with a "/" right after the asked words names the unit asked for; one
// after a number is a value's, one in capitals a ratio of symbols, one spelled without a "/" and
// the unit of "how many" are read as before.
TEST(AskUnitAfterAsked, AQuotientAfterTheAskedWordsIsTheAskedUnit) {
    const struct {
        const char* question;
        std::optional<std::string> unit;
    } cases[] = {
        {"zorp rate deg/s at zib 4", "deg/s"},
        {"zorp speed m/s for a 3 kg cart", "m/s"},
        {"blip 3, glim 2: zorp rate deg/s?", "deg/s"},
        {"what is the zorp speed m/s of a 3 kg cart", "m/s"},
        {"zorp speed 3 m/s at zib 4", std::nullopt},
        {"zorp rate Zb/Zc at zib 4", std::nullopt},
        {"zorp load kg per m2 for a 3 kg cart", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<Token> tokens = tokenize(c.question);
        const std::optional<UnitRun> unit = asked_unit(tokens, intent_span(tokens));
        EXPECT_EQ(unit ? std::optional<std::string>(unit->text) : std::nullopt, c.unit);
    }
}

// After "how many" and a unit, a conjunction such as "until" opens the clause that says what the
// result is of: the unit alone is asked. A noun after the unit is what it measures. A clause of a
// unit alone closing the question asks for it alone too.
TEST(AskUnitAfterAsked, AConjunctionAfterHowManyAndAUnitLeavesTheUnitAlone) {
    const struct {
        const char* question;
        bool alone;
    } cases[] = {
        {"how many minutes until the cart stops, zorp speed 3 m/s?", true},
        {"how many minutes till it stops?", true},
        {"how many minutes zorp delay for a zorp speed of 3 m/s?", false},
        {"zorp delay, zorp speed 3 m/s, minutes?", true},
        {"zorp delay blip 3 kg minutes?", true},  // after the last value's own unit
        {"zorp delay blip 3 minutes?", false},    // the last value's unit
        {"zorp speed 3 m/s, zorp delay?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<Token> tokens = tokenize(c.question);
        EXPECT_EQ(read_question_words(tokens).unit_alone.second > 0, c.alone);
    }
}

}  // namespace
}  // namespace ov

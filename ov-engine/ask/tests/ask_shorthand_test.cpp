#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_phrases.h"

namespace ov {
namespace {

std::string written(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += (token.space_before && !text.empty() ? " " : "") + token.text;
    return text;
}

// "w/" before a spaced word or number reads "with" and "w/o" "without"; a slash with no space
// after it, or an upper-case W, is a ratio or a unit. "wat" and "wut" are "what" as spelt in a chat,
// "g's" the plural of a letter and "what'll" "what will".
TEST(AskShorthand, WithAndWithoutAreWrittenOut) {
    const struct {
        const char* question;
        const char* read;
    } cases[] = {
        {"zorp speed w/ blip rule", "zorp speed with blip rule"},
        {"zorp speed w/ 40 kN of blip", "zorp speed with 40 kN of blip"},
        {"zorp speed w/o blip", "zorp speed without blip"},
        {"zorp speed 3 w/s", "zorp speed 3 w/s"},
        {"W/ 40 kN", "W/ 40 kN"},
        {"ratio W/S 40", "ratio W/S 40"},
        {"wat is the zorp speed", "what is the zorp speed"},
        {"Wut zorp speed, wats blip?", "what zorp speed, whats blip?"},
        // A letter, or two capitals, with "'s" is their plural; "it's" stays.
        {"how many g's, the ZP's, it's", "how many g, the ZP, it's"},
        // A small word's contraction of "will", "are" or "would" is the two words; a word of the model's keeps its own.
        {"What'll the zorp be, they're zibs, I'd say, req'd",
         "What will the zorp be, they are zibs, I would say, req'd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(written(spell_out_shorthand(tokenize(c.question))), c.read);
    }
}

}  // namespace
}  // namespace ov

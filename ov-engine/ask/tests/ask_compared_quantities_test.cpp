// A comparison of two kinds of one quantity reads as their difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/words/compared_quantities.h"

namespace ov {
namespace {

std::string words_of(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += (text.empty() ? "" : " ") + token.lower;
    return text;
}

TEST(AskComparedQuantities, TwoKindsOfOneQuantityComparedReadAsTheirDifference) {
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        // The lesser kind is taken from the greater, whichever the question names first.
        {"How much lower is the zib flux than the zab flux at 3 m?", "how much is the zab minus zib flux at 3 m ?"},
        {"how much higher is the outer zab flux than the zib flux at 3 m?",
         "how much is the outer zab minus zib flux at 3 m ?"},
        {"By how much does the zab flux exceed the zib flux at 3 m?", "by how much is the zab minus zib flux at 3 m ?"},
        {"How many metres is the zab flux above the zib flux at 3 m?",
         "how many metres is the zab minus zib flux at 3 m ?"},
        {"how much was the zib flux below the zab flux at 3 m?", "how much was the zab minus zib flux at 3 m ?"},
        {"the difference between zab and zib flux at 3 m", "the zab minus zib flux at 3 m"},
        {"difference between the zab flux and the zib flux at 3 m?", "zab minus zib flux at 3 m ?"},
        // The comparative may close the first kind; two quantities it compares after the verb that are no kinds of one
        // noun are read as their difference too, taken as written.
        {"By how much is the zab flux faster than the zib flux at 3 m?",
         "by how much is the zab minus zib flux at 3 m ?"},
        {"by how many zd is the zib rate less than the zab at 3 m?",
         "by how many zd is the zab minus zib rate at 3 m ?"},
        {"how much is the zib flux hotter than the zab at 3 m?", "how much is the zib flux minus zab at 3 m ?"},
        // Nothing is read where the two are not kinds of one noun, or a side is no run of words.
        {"how much lower is the zib flux than the zab rate?", "how much lower is the zib flux than the zab rate ?"},
        {"how much lower is the flux at 3 m than at 5 m?", "how much lower is the flux at 3 m than at 5 m ?"},
        {"difference between the two fluxes", "difference between the two fluxes"},
        {"how high is the zib flux above the ground at 3 m?", "how high is the zib flux above the ground at 3 m ?"},
        {"the zib flux is lower than 3 m", "the zib flux is lower than 3 m"},
        // A question stating no value asks what tells them apart.
        {"explain the difference between zab and zib flux", "explain the difference between zab and zib flux"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> notes;
        const std::vector<Token> read = read_compared_quantities(tokenize(c.written), notes);
        EXPECT_EQ(words_of(read), c.read) << c.written;
        EXPECT_EQ(notes.size(), words_of(read) == words_of(tokenize(c.written)) ? 0u : 1u) << c.written;
    }
}

}  // namespace
}  // namespace ov

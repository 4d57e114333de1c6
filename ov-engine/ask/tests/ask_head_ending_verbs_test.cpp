#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/asked_output.h"

namespace ov {
namespace {

// A verb after the asked noun ("occurs", "show", "read") ends the asked words as a stop word does.
TEST(AskHeadEndingVerbs, AVerbAfterTheAskedNounEndsTheAskedWords) {
    const struct {
        const char* question;
        std::vector<std::string> head;
    } cases[] = {
        {"Blip 3: what zorp angle occurs at the widest glim?", {"zorp", "angle"}},
        {"what will my zorp gauge show at a blip of 3?", {"my", "zorp", "gauge"}},
        {"what would the zorp gauge read in seconds at blip 3?", {"zorp", "gauge"}},
        {"what zorp peak happens at blip 3?", {"zorp", "peak"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(asked_phrase_words(tokenize(c.question)), c.head);
    }
}

}  // namespace
}  // namespace ov

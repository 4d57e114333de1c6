#include "english_near_words.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

TEST(EnglishNearWords, ReadsTheWordsOfLettersOnlyInLowerCase) {
    const std::unordered_set<std::string> words = aero::dictionary_words("Thirst\nthrust's\nplate\n\nX-ray\n");
    EXPECT_EQ(words, (std::unordered_set<std::string>{"thirst", "plate"}));
}

// The English words a letter wrong, missing, typed twice or swapped away from a pack word of five
// letters or more: "plate" of "plane" (a letter wrong), "plan" and "slat" of "plane" and "slant"
// (one missing), "slantt" of "slant" (typed twice; "planet" has one too many),
// also when the pack writes it itself ("plan"); "drug" is near "drag", too short to look near, and
// "plain" and "pilot" are two letters or more away.
TEST(EnglishNearWords, AreTheEnglishWordsOneLetterFromThePacksLongerWords) {
    const ov::JsonValue pack = ov::parse_json(R"({"procedures": [{"name": "Plane slant", "keywords": ["plan", "drag"]}],
                                                 "terms": {"phrases": [{"written": "Lpane", "model": "plane"}]}})")
                                   .value();
    const std::unordered_set<std::string> english{"plate", "slat",  "plan",  "planet", "slantt",
                                                  "drug",  "plain", "pilot", "zebra"};
    EXPECT_EQ(aero::english_words_near_model(pack, english),
              (std::vector<std::string>{"plan", "plate", "slantt", "slat"}));
}

}  // namespace

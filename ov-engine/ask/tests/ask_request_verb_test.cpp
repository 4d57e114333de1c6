#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/question_words.h"

namespace ov {
namespace {

using Words = std::vector<std::string>;

Words asked_head(const char* question) {
    const std::vector<Token> tokens = tokenize(question);
    return read_question_words(tokens).asked_phrase.head;
}

// A verb of wanting or of radio talk ("say") asks for the phrase after it as an intent word does; one before a value, a
// stop word or an asking word's clause says what is required, and the asking stays where it is.
TEST(AskRequestVerb, AVerbOfWantingAsksOnlyForTheNounAfterIt) {
    const struct {
        const char* question;
        Words head;
    } cases[] = {
        {"Hello, for my report I need the glim flux of a wobbler at q = 3 m/s", {"glim", "flux"}},
        {"The client wants the zonk number of a wobbler with k = 2.", {"zonk", "number"}},
        {"Wobbler at q = 3 m/s and k = 2? Need zonk", {"zonk"}},
        {"q = 3 m/s, k = 2. We need zonk.", {"zonk"}},
        {"dispatch needs a zonk: q = 3 m/s, k = 2", {"zonk"}},
        // A question reported: the one asked stands between the verb and what is asked.
        {"My daughter asked me the glim flux of a wobbler at q = 3 m/s", {"glim", "flux"}},
        {"Our teacher asked us the zonk number at k = 2.", {"zonk", "number"}},
        {"q = 3 m/s, k = 2. My boss is asking the zonk number.", {"zonk", "number"}},
        {"Find the zonk number; the wobbler was asked to run at q = 3 m/s", {"zonk", "number"}},
        {"q = 3 m/s, k = 2. The last part asked the glim flux, but now: zonk number?", {"zonk", "number"}},
        // What is required, not what is asked.
        {"Find the zonk number; the wobbler needs 3 m/s of glim flux", {"zonk", "number"}},
        {"Find the zonk number; the wobbler needs a 3 m/s glim flux", {"zonk", "number"}},
        {"Find the zonk number if the wobblers need at least k = 2", {"zonk", "number"}},
        {"What zonk number does a wobbler need at q = 3 m/s?", {"zonk", "number"}},
        // Nor is what the asker does not need.
        {"What is the zonk number at k = 2? We don't need the glim flux.", {"zonk", "number"}},
        // After "and", the verb's subject is the one the sentence opens with: the asker, or not.
        {"I'm sizing a wobbler and need zonk at q = 3 m/s", {"zonk"}},
        {"We are testing a wobbler at k = 2 and need the glim flux", {"glim", "flux"}},
        {"Find the zonk number; the wobbler spins and needs glim flux", {"zonk", "number"}},
        // A restatement asks in its own words; one that states a value, or "I mean it", leaves the asking.
        {"What does the wobbler give at k = 2? I mean the glim flux.", {"glim", "flux"}},
        {"What is the glim flux, I mean the zonk number, of a wobbler at k = 2?", {"zonk", "number"}},
        {"What is the glim flux of the wobbler? I mean a q of 3 m/s.", {"glim", "flux"}},
        {"What is the glim flux of the wobbler at k = 2? I mean it.", {"glim", "flux"}},
        // "just the X", "only the X" opening a clause restrict what is asked as "I mean X" does; inside one they ask
        // nothing.
        {"What does the wobbler give at k = 2? Just the glim flux.", {"glim", "flux"}},
        {"What is the glim flux and what is the zonk number at k = 2, only the zonk number", {"zonk", "number"}},
        {"What is the glim flux of the wobbler counting only the zonk at k = 2?", {"glim", "flux"}},
        {"What is the glim flux of the wobbler at k = 2? Just the ideal number.", {"glim", "flux"}},
        // An aside restricts too, and so does a speaker who only needs one of the nouns listed.
        {"Find the zonk number and the glim flux at k = 2 (just the glim flux)", {"glim", "flux"}},
        {"What are the zonk number and the glim flux at k = 2? I only need the glim flux.", {"glim", "flux"}},
        {"What are the zonk number and the glim flux at k = 2? We just need the glim flux", {"glim", "flux"}},
        // "say X" closing its clause asks for X, as radio talk puts it; a value after it is supposed, not asked.
        {"wobbler q 3 m/s, k 2, say zonk number", {"zonk", "number"}},
        {"Say glim 3 m/s, what is the zonk number?", {"zonk", "number"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(asked_head(c.question), c.head);
    }
}

// A written ratio after a verb of wanting, or after "just" or "only" restricting the asked, is asked, whatever its
// first letter ("A" is also an article).
TEST(AskRequestVerb, ARatioAfterAVerbOfWantingIsAsked) {
    for (const char* question :
         {"I am sizing a wobbler and need A/Q at q = 3 m/s", "Need A/Q at q = 3 m/s",
          "What are Z/Q and A/Q at q = 3 m/s? Only A/Q", "Z/Q and A/Q at q = 3 m/s (just A/Q)"}) {
        SCOPED_TRACE(question);
        const std::vector<Token> tokens = tokenize(question);
        EXPECT_EQ(read_question_words(tokens).asked_ratio, std::optional<std::string>("a/q"));
    }
}

// Once a sentence asks, "which" straight after a noun opens a clause about that noun; after a
// comma or opening a sentence it asks.
TEST(AskRequestVerb, WhichAfterANounOfAnAskingSentenceAsksNothingNew) {
    const struct {
        const char* question;
        Words head;
    } cases[] = {
        {"What is the glim flux of a wobbler which turns at 3 m/s?", {"glim", "flux"}},
        {"Please find zonk number for wobbler which has k = 2", {"zonk", "number"}},
        {"Find the glim flux. Which zonk number is it at k = 2?", {"zonk", "number"}},
        {"For a wobbler at 3 m/s, which zonk number is it?", {"zonk", "number"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(asked_head(c.question), c.head);
    }
}

}  // namespace
}  // namespace ov

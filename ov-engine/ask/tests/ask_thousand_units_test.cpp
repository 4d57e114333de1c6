#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/number_words.h"

namespace ov {
namespace {

// A "k" typed against a unit that takes no prefix reads as thousands of that unit, and so does one
// against the first end of such a range; a word that is a unit as written, or no unit without its "k", stays.
TEST(AskThousandUnits, AKForThousandsBeforeAUnitOfNoPrefix) {
    const struct {
        const char* question;
        const char* read;
        size_t notes;
    } cases[] = {
        {"70 klb at start", "70000 lb at start", 1},
        {"20 klbf -> 16 klbf", "20000 lbf -> 16000 lbf", 2},
        {"at 35 kft", "at 35000 ft", 1},
        {"2.5 klb/h", "2500 lb/h", 1},
        {"5 kg", "5 kg", 0},
        {"250 kt", "250 kt", 0},
        {"250 kts", "250 kts", 0},
        {"12 kN", "12 kN", 0},
        {"2 kick stages", "2 kick stages", 0},
        {"4 k", "4 k", 0},
        {"30k ft constant", "30000 ft constant", 1},
        {"at 3200k", "at 3200k", 0},
        {"30 k ft", "30 k ft", 0},
        {"zorp 70 klb", "zorp 70000 lb", 1},
        // The first end of a range whose last is in thousands of a unit is in thousands too.
        {"80k to 62k lb", "80000 to 62000 lb", 2},
        {"80k - 62k lb", "80000 - 62000 lb", 2},
        {"80k to 62 lb", "80k to 62 lb", 0},
        {"at 18k", "at 18k", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        std::vector<std::string> notes;
        EXPECT_EQ(written_text(read_thousand_units(tokenize(c.question), notes)), c.read);
        EXPECT_EQ(notes.size(), c.notes);
    }
}

TEST(AskThousandUnits, ANoteSaysTheValueAsRead) {
    std::vector<std::string> notes;
    read_thousand_units(tokenize("zorp 70 klb"), notes);
    EXPECT_EQ(notes, std::vector<std::string>{"'70 klb' read as 70000 lb"});
}

}  // namespace
}  // namespace ov

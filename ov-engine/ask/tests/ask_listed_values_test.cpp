#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/count_words.h"
#include "ask/words/typed_numbers.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A model of tiered racks: lists of one value per tier in a unit their meanings name, a count
// of bins, a number beside the lists, and a panel with two lengths.
constexpr const char* LISTED_VALUES_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_rack", "name": "Load of a tiered rack", "method": "L = k", "primary": "L",
     "topic": "storage", "keywords": ["rack", "tier"],
     "inputs": [{"symbol": "w", "kind": "ratio", "meaning": "crate weight on each tier in kilograms",
                 "type": "vector"},
                {"symbol": "h", "kind": "ratio", "meaning": "clearance height of each tier in metres",
                 "type": "vector"},
                {"symbol": "k", "kind": "ratio", "meaning": "safety factor"}],
     "outputs": [{"symbol": "L", "kind": "ratio", "meaning": "rack load", "expr": {"s": "k"}}]},
    {"key": "test_bins", "name": "Cargo split between bins", "method": "c = m/n", "primary": "c",
     "topic": "storage", "keywords": ["bin", "cargo"],
     "inputs": [{"symbol": "n", "kind": "ratio", "meaning": "number of bins", "type": "integer"},
                {"symbol": "m", "kind": "mass", "meaning": "cargo mass"}],
     "outputs": [{"symbol": "c", "kind": "mass", "meaning": "cargo per bin", "expr": {"s": "m"}}]}
,
    {"key": "test_panel", "name": "Panel of a crate", "method": "a = l", "primary": "a",
     "topic": "storage", "keywords": ["panel"],
     "inputs": [{"symbol": "l", "kind": "length", "meaning": "panel length"},
                {"symbol": "b", "kind": "length", "meaning": "panel breadth"},
                {"symbol": "t", "kind": "ratio", "meaning": "thickness ratio"}],
     "outputs": [{"symbol": "a", "kind": "length", "meaning": "panel size", "expr": {"s": "l"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "listed_values_fixture",
  "version": "1"
})pack";

class AskListedValues : public ::testing::Test {
protected:
    const ModelPack model = testing::load_fixture_pack(LISTED_VALUES_PACK);
    const std::shared_ptr<const SearchIndex> index = search_index(model);

    Reading read(std::string_view key, std::string_view question) const {
        const ModelVocabulary& vocabulary = reader_model(model)->vocabulary;
        const std::vector<Token> tokens = join_typed_numbers(tokenize(question), vocabulary);
        return read_procedure(model, *index, *find_procedure(model.procedures, key), tokens);
    }
};

struct ListedCase {
    const char* capability;
    const char* question;
    const char* inputs;
    std::vector<std::string> needs;
    uint64_t unread;
};

// Lists written in words: runs joined by commas, slashes, "and" or "then" (two items where the question
// counts two), per-item values gathered by their words, written units read into the unit the
// input's meaning names; counts written in digits or words before the counted noun.
TEST_F(AskListedValues, ListsAndCountsAreReadFromWords) {
    const ListedCase cases[] = {
        {"test_rack",
         "weights 100, 200 and 300 kg, heights 1, 2 and 3 m, factor 1.5",
         R"({"w":[100.0,200.0,300.0],"h":[1.0,2.0,3.0],"k":1.5})",
         {},
         0},
        {"test_rack",
         "a 3 tier rack: weights 0.1 t / 0.2 t / 0.3 t, heights 100/200/300 cm, factor 1.5",
         R"({"w":[100.0,200.0,300.0],"h":[1.0,2.0,3.0],"k":1.5})",
         {},
         0},
        // Items written with a decimal comma are parted by semicolons; a run keeps its one mark.
        {"test_rack",
         "weights 0,1; 0,2 and 0,3 t, heights 1,5; 2,5; 3,5 m, factor 1,5",
         R"({"w":[100.0,200.0,300.0],"h":[1.5,2.5,3.5],"k":1.5})",
         {},
         0},
        {"test_rack", "weights 100; 200, 300 kg, factor 1.5", R"({"k":1.5})", {"w", "h"}, 3},
        // Two items form a list only where the question says there are two.
        {"test_rack",
         "a two-tier rack, weights 100 kg and 200 kg, heights 1 m and 2 m, factor 1.5",
         R"({"w":[100.0,200.0],"h":[1.0,2.0],"k":1.5})",
         {},
         0},
        {"test_rack", "weights 100 kg and 200 kg, factor 1.5", R"({"k":1.5})", {"w", "h"}, 2},
        // "then" closes a run as "and" does.
        {"test_rack",
         "a two-tier rack, weights 100 kg then 200 kg, heights 1, then 2 m, factor 1.5",
         R"({"w":[100.0,200.0],"h":[1.0,2.0],"k":1.5})",
         {},
         0},
        // A count that disagrees with the run leaves the run unread.
        {"test_rack", "three tiers, weights 100 kg and 200 kg, factor 1.5", R"({"k":1.5})", {"w", "h"}, 2},
        {"test_rack",
         "top tier: crate weight 100 kg, clearance 1 m; bottom tier: crate weight 200 kg, clearance 2 m. factor 2",
         R"({"w":[100.0,200.0],"h":[1.0,2.0],"k":2.0})",
         {},
         0},
        // A number after the noun of the items labels an item; one value said of each item is
        // every item's.
        {"test_rack",
         "two tiers. tier 1: crate weight 100 kg, clearance 1 m. tier 2: crate weight 200 kg, clearance 2 m. factor 2",
         R"({"w":[100.0,200.0],"h":[1.0,2.0],"k":2.0})",
         {},
         0},
        {"test_rack",
         "three tiers: crate weights 10, 20 and 30 kg, clearance 2 m each, factor 1.2",
         R"({"w":[10.0,20.0,30.0],"h":[2.0,2.0,2.0],"k":1.2})",
         {},
         0},
        // A value of another unit after a run closed by "and" is no item of it.
        {"test_rack",
         "two tiers: weights 10 and 20, 1 m and 2 m heights, factor 1.2",
         R"({"w":[10.0,20.0],"h":[1.0,2.0],"k":1.2})",
         {},
         0},
        {"test_rack",
         "three tiers: crate weights 10, 20 and 30 kg, clearance 2 m, factor 1.2",
         R"({"w":[10.0,20.0,30.0],"k":1.2})",
         {"h"},
         1},
        // A unit of another dimension than the meaning's is no value of the list: both lists are
        // left unread rather than the other one guessed onto the first input.
        {"test_rack", "weights 100, 200 and 300 s, heights 1, 2 and 3 m", "{}", {"w", "h", "k"}, 2},
        {"test_bins", "cargo of 600 kg split between four bins", R"({"n":4,"m":"600 kg"})", {}, 0},
        {"test_bins", "cargo of 600 kg in 3 identical bins", R"({"n":3,"m":"600 kg"})", {}, 0},
        {"test_bins", "600 kg of cargo, a single bin", R"({"n":1,"m":"600 kg"})", {}, 0},
        {"test_bins", "600 kg of cargo in 2.5 bins", R"({"m":"600 kg"})", {"n"}, 1},
    };
    for (const ListedCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read(c.capability, c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_EQ(reading.needs, c.needs);
        EXPECT_EQ(reading.unread, c.unread);
    }
}

// Two values written as a product go to the two free inputs of their unit in declared order;
// not where another unit is written or the unit fits another number of inputs.
TEST_F(AskListedValues, ValuesWrittenAsAProductFillTwoInputsInOrder) {
    const ListedCase cases[] = {
        {"test_panel", "a 3 m x 2 m panel, thickness ratio 0.1", R"({"l":"3 m","b":"2 m","t":0.1})", {}, 0},
        {"test_panel", "a 300 × 200 cm panel, thickness ratio 0.1", R"({"l":"300 cm","b":"200 cm","t":0.1})", {}, 0},
        {"test_panel", "a 3 m x 2 kg panel, thickness ratio 0.1", R"({"t":0.1})", {"l", "b"}, 2},
        {"test_panel", "a 3 by 2 m panel, thickness ratio 0.1", R"({"l":"3 m","b":"2 m","t":0.1})", {}, 0},
        {"test_bins", "cargo of 600 kg x 2 kg in two bins", R"({"n":2,"m":"600 kg"})", {}, 1},
    };
    for (const ListedCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read(c.capability, c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_EQ(reading.needs, c.needs);
        EXPECT_EQ(reading.unread, c.unread);
    }
}

// Two different counts of one noun leave the count in doubt.
TEST_F(AskListedValues, CountsThatDisagreeAreInDoubt) {
    const Reading reading = read("test_bins", "cargo of 600 kg in two bins, that is 3 bins");
    EXPECT_EQ(testing::inputs_json(reading), R"({"m":"600 kg"})");
    const std::vector<std::string> doubts = doubt_texts(reading.doubts);
    EXPECT_NE(std::find(doubts.begin(), doubts.end(), "several values of n are written"), doubts.end())
        << ::testing::PrintToString(doubts);
}

// Groups in brackets beside lists of items may each be one item's values: only a documented form reads them.
TEST_F(AskListedValues, BracketedGroupsBesideListsOfItemsAreInDoubt) {
    const Reading reading = read("test_rack", "weights (100, 200) kg and heights (1, 2) m, factor 1.5");
    const std::vector<std::string> doubts = doubt_texts(reading.doubts);
    EXPECT_NE(std::find(doubts.begin(), doubts.end(), "points written as pairs are read only by a documented form"),
              doubts.end())
        << ::testing::PrintToString(doubts);
}

TEST(CountWords, CountsAreReadBeforeTheirNoun) {
    const struct {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"two bins", 2},
        {"two-bin", 2},
        {"3 bins", 3},
        {"3-bin", 3},
        {"twelve small bins", 12},
        {"single bin", 1},
        {"3 kg bins", std::nullopt},
        {"two big red bins", std::nullopt},
        {"two crates", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Token> tokens = tokenize(c.text);
        const std::optional<WrittenCount> count = count_at(tokens, 0, "bin");
        EXPECT_EQ(count ? std::optional<int>(count->value) : std::nullopt, c.count);
    }
}

}  // namespace
}  // namespace ov

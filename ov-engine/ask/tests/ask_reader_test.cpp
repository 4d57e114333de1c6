#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_state.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

class AskReader : public ::testing::Test {
protected:
    const ModelPack model = testing::load_ask_test_pack();
    const std::shared_ptr<const SearchIndex> index = search_index(model);

    Reading read(std::string_view key, std::string_view question) const {
        const std::vector<Token> tokens = tokenize(question);
        return read_procedure(model, *index, *find_procedure(model.procedures, key), tokens);
    }
};

struct ReaderCase {
    const char* capability;
    const char* question;
    const char* inputs;
    std::vector<std::string> needs;
    uint64_t unread;
    std::vector<std::string> doubts;  // the doubts of the placing phases, before the wording checks
};

// Values written against symbols, lists, numbers by their words, and choices.
TEST_F(AskReader, ValuesArePlacedOnTheirInputs) {
    const std::string loading = "demo_rack_loading", crop = "demo_mean_crop", reach = "demo_reach",
                      kinetic = "demo_kinetic_energy";
    const ReaderCase cases[] = {
        {"demo_rack_loading", "W = 100 kN, S = 30 m^2", R"({"W":"100 kN","S":"30 m^2"})", {}, 0, {}},
        {"demo_rack_loading", "w = 100 kN, s = 30 m^2", R"({"W":"100 kN","S":"30 m^2"})", {}, 0, {}},
        {"demo_rack_loading",
         "W = 100 kN, W = 120 kN, S = 3 m^2",
         R"({"W":"120 kN","S":"3 m^2"})",
         {},
         0,
         {"W is given twice"}},
        {"demo_rack_loading", "W = 100, S = 30 m^2", R"({"S":"30 m^2"})", {"W"}, 1, {"W needs a unit of its kind"}},
        {"demo_rack_loading", "W = 1 kN, S = 3 m^2, e = 80 %", R"({"W":"1 kN","S":"3 m^2","e":0.8})", {}, 0, {}},
        {"demo_rack_loading",
         "W = 1 kN, S = 3 m^2, e = 0.8 kg",
         R"({"W":"1 kN","S":"3 m^2"})",
         {},
         1,
         {"e is a pure number, but a unit is written after it"}},
        {"demo_rack_loading", "W = 1 kN, S = 3 m^2, m = 5", R"({"W":"1 kN","S":"3 m^2"})", {}, 1, {}},
        {"demo_rack_loading",
         "W = 1 kN, S = 3 m^2, rule = varro-tesk",
         R"({"W":"1 kN","S":"3 m^2","rule":"varro-tesk"})",
         {},
         0,
         {}},
        {"demo_rack_loading",
         "W = 1 kN, S = 3 m^2, rule = varro tesk",
         R"({"W":"1 kN","S":"3 m^2","rule":"varro-tesk"})",
         {},
         0,
         {"rule is written as an expression this reader does not read"}},
        {"demo_rack_loading",
         "a weight of 100 kN on a rack area of 30 m^2",
         R"({"W":"100 kN","S":"30 m^2"})",
         {},
         0,
         {}},
        {"demo_rack_loading",
         "a weight of 100 kN with the varro-tesk rule",
         R"({"W":"100 kN","rule":"varro-tesk"})",
         {"S"},
         0,
         {}},
        {"demo_rack_loading",
         "100 kN, hollis-brand or varro-tesk",
         R"({"W":"100 kN"})",
         {"S"},
         0,
         {"several values of rule are written"}},
        {"demo_mean_crop", "crops = [1, 2, 3], x = 4", R"({"crops":[1,2,3],"x":4.0})", {}, 0, {}},
        {"demo_mean_crop", "readings 1, 2 and 3", R"({"crops":[1.0,2.0,3.0]})", {"x"}, 0, {}},
        {"demo_mean_crop", "readings 1, 2", "{}", {"crops", "x"}, 2, {}},
        {"demo_mean_crop", "readings 1, 2 and 3, 4", "{}", {"crops", "x"}, 4, {}},
        {"demo_mean_crop", "readings [1, a]", "{}", {"crops", "x"}, 0, {"a list that is not a list of numbers"}},
        {"demo_mean_crop",
         "(1, 2) and (3, 4)",
         R"({"crops":[1,2]})",
         {"x"},
         1,
         {"points written as pairs are read only by a documented form",
          "points written as pairs are read only by a documented form"}},
        {"demo_mean_crop", "readings [1, 2, 3] then 7", R"({"crops":[1,2,3],"x":7.0})", {}, 0, {}},
        // One group in brackets for each list input that holds no items is that input's list.
        {"demo_bed_balance", "masses (1, 2) and crops (3, 4)", R"({"masses":[1,2],"crops":[3,4]})", {}, 0, {}},
        {"demo_bed_balance", "masses [1, 2] and crops [3, 4]", R"({"masses":[1,2],"crops":[3,4]})", {}, 0, {}},
        {"demo_bed_balance", "crops [3, 4] and masses [1, 2]", R"({"masses":[1,2],"crops":[3,4]})", {}, 0, {}},
        {"demo_bed_balance", "[1, 2] and [3, 4]", R"({"masses":[1,2],"crops":[3,4]})", {}, 0, {}},
        {"demo_bed_balance",
         "bed [1, 2] and [3, 4]",
         R"({"masses":[1,2],"crops":[3,4]})",
         {},
         0,
         {"which list is which is not clear from the words before them"}},
        {"demo_bed_balance", "[1, 2], [3, 4] and [5, 6]", R"({"masses":[1,2],"crops":[3,4]})", {}, 1, {}},
        {"demo_reach", "W = 9 kN with 2 pulleys", R"({"W":"9 kN","n":2})", {}, 0, {}},
        {"demo_reach", "W = 9 kN with 2.5 pulleys", R"({"W":"9 kN"})", {"n"}, 1, {}},
        {"demo_reach", "W = 9 kN with 2 % pulleys", R"({"W":"9 kN"})", {"n"}, 1, {}},
        {"demo_reach", "W = 9 kN and 2", R"({"W":"9 kN","n":2})", {}, 0, {}},
        {"demo_kinetic_energy", "a 3 kg mass at a speed of 4 m/s", R"({"m":"3 kg","v":"4 m/s"})", {}, 0, {}},
        {"demo_kinetic_energy", "a mass of 3 kg and 4 kg", R"({"m":"3 kg"})", {"v"}, 1, {}},
        {"demo_rack_loading", "W = 1 kN and S = 3 m^2 and 30 m ^ 2", R"({"W":"1 kN","S":"3 m^2"})", {}, 1, {}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.question);
        const Reading reading = read(c.capability, c.question);
        EXPECT_EQ(testing::inputs_json(reading), c.inputs);
        EXPECT_EQ(reading.needs, c.needs);
        EXPECT_EQ(reading.unread, c.unread);
        const std::vector<std::string> doubts = doubt_texts(reading.doubts);
        const std::vector<std::string> placing(doubts.begin(),
                                               doubts.begin() + std::min(doubts.size(), c.doubts.size()));
        EXPECT_EQ(placing, c.doubts) << ::testing::PrintToString(doubts);
    }
}

// The asked output and the checks of the question's words, each adding its doubt.
TEST_F(AskReader, WordingChecksAddTheirDoubts) {
    const struct {
        const char* capability;
        const char* question;
        std::optional<std::string> target;
        std::string doubt;  // empty: no doubt at all
        float bonus;
    } cases[] = {
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is its kinetic energy?", "E", "", 3.5f},
        {"demo_momentum", "A 3 kg mass moves at a speed of 4 m/s. What is its linear momentum?", "p", "", 3.5f},
        {"demo_momentum", "A 3 kg mass moves at a speed of 4 m/s. What is its momentum?", "p", "", 2.5f},
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is its energy?", "E", "", 2.5f},
        {"demo_reach", "W = 9 kN with 2 pulleys. What is the absolute reach of the crane?", "h_abs", "", 3.5f},
        {"demo_reach", "W = 9 kN with 2 pulleys. What is the absolute reach of the crane in feet?", "h_abs_ft", "",
         2.0f},
        // A closing sentence that states no value names the unit too.
        {"demo_reach", "W = 9 kN with 2 pulleys. What is the absolute reach of the crane? Answer in feet.", "h_abs_ft",
         "", 2.0f},
        {"demo_reach", "W = 9 kN with 2 pulleys. What is the absolute reach of the crane? Say 3 in feet.", "h_abs", "",
         3.5f},
        // A word in capitals is read as any other: the asked unit is judged against the whole question.
        {"demo_rack_loading", "W = 9 kN over S = 3 m^2. What is the rack loading in MPH?", "WS", "", 3.5f},
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. Find its kinetic energy and double it", "E",
         "the question asks about 'double', which this capability does not mention", 3.5f},
        {"demo_kinetic_energy", "Verify a 3 kg mass moving at a speed of 4 m/s", "E",
         "the question does not say which quantity it asks for", 1.5f},
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is the object speed energy?", "E",
         "the asked quantity is the input v", 2.5f},
        // One letter names the result when no other symbol of the capability is written with it.
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is E?", "E", "", 2.5f},
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is the kinetic energy of the flywheel?",
         "E", "", 3.5f},
        // A word after the asked one is judged with the whole question, against the capabilities that use it.
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is the kinetic energy of the crane?", "E",
         "", 3.5f},
        {"demo_kinetic_energy", "A CRANE of 3 kg moves at a speed of 4 m/s. What is its kinetic energy?", "E", "",
         3.5f},
        {"demo_kinetic_energy", "A 3 kg mass moves at a speed of 4 m/s. What is its kinetic power?", std::nullopt,
         "the asked 'power' is not a word of this capability", 0.0f},
        {"demo_bed_balance", "Bed masses [1, 2] and bed crops [3, 4]. What is the balance?", "R", "", 1.5f},
        // A "/" of an operation is a doubt; the "/" of a unit after a number is not.
        {"demo_kinetic_energy", "What is the kinetic energy / 2 of a 3 kg mass at 4 m/s?", "E",
         "the question asks about '/', which this capability does not mention", 3.5f},
        {"demo_kinetic_energy", "What is the kinetic energy, with a 3 kg mass at 4 m/s?", "E", "", 3.5f},
    };
    for (const auto& c : cases) {
        const Reading reading = read(c.capability, c.question);
        const std::vector<std::string> doubts = doubt_texts(reading.doubts);
        SCOPED_TRACE(std::string(c.question) + " " + ::testing::PrintToString(doubts));
        EXPECT_EQ(reading.target, c.target);
        EXPECT_FLOAT_EQ(reading.bonus, c.bonus);
        if (c.doubt.empty()) {
            EXPECT_TRUE(doubts.empty()) << ::testing::PrintToString(doubts);
        } else {
            EXPECT_NE(std::find(doubts.begin(), doubts.end(), c.doubt), doubts.end())
                << ::testing::PrintToString(doubts);
        }
    }
}

// Capabilities with the same inputs are told apart by a word of their names.
TEST_F(AskReader, SiblingIsToldApartByAWordOfItsName) {
    const Reading reading = read("demo_momentum", "A 3 kg mass moves at a speed of 4 m/s. What is its value?");
    const std::vector<std::string> doubts = doubt_texts(reading.doubts);
    EXPECT_NE(std::find(doubts.begin(), doubts.end(),
                        "the question does not say 'linear', which tells this capability from Kinetic energy of a "
                        "moving mass"),
              doubts.end())
        << ::testing::PrintToString(doubts);
}

TEST(AskReaderWords, PhraseWordsTakeTheHeadAndTheTail) {
    const auto phrase = [](std::string_view text) {
        const std::vector<Token> tokens = tokenize(text);
        return phrase_words(tokens, 0, tokens.size());
    };
    using Words = std::vector<std::string>;
    EXPECT_EQ(phrase("the kinetic energy of the object").head, (Words{"kinetic", "energy"}));
    EXPECT_EQ(phrase("the kinetic energy of the object").tail, (Words{"object"}));
    EXPECT_EQ(phrase("total mass at noon").head, (Words{"total", "mass"}));
    EXPECT_TRUE(phrase("total mass at noon").tail.empty());
    EXPECT_EQ(phrase("3 % the new speed").head, (Words{"speed"}));
    // A participle between nouns qualifies the noun after it; before a stop word it ends the head.
    EXPECT_EQ(phrase("minimum power required speed at sea level").head, (Words{"minimum", "power", "speed"}));
    EXPECT_EQ(phrase("outlet area needed for a flow").head, (Words{"outlet", "area"}));
    EXPECT_EQ(phrase("idle speed as an equivalent pace").tail, (Words{"equivalent", "pace"}));
    // A word written against a value labels it and ends the head.
    EXPECT_EQ(phrase("mixer equation qz=450 m0=100").head, (Words{"mixer", "equation"}));
    // An article after the head's first word opens another phrase; after a lone word, that word was a verb.
    EXPECT_EQ(phrase("glim flux inside a wobbler").head, (Words{"glim", "flux", "inside"}));
    EXPECT_EQ(phrase("size the wobbler for a glim").head, (Words{"wobbler"}));
    // A verb that ends the head ("gives", "corresponds", "based") opens its tail.
    EXPECT_EQ(phrase("zonk number corresponds to a glim").head, (Words{"zonk", "number"}));
    EXPECT_EQ(phrase("zonk number based on the glim").head, (Words{"zonk", "number"}));
    EXPECT_EQ(phrase("glim factor gives minimum zonk").tail, (Words{"minimum", "zonk"}));
    EXPECT_EQ(phrase("a b c d e f g h i of j k l m n o p").head.size(), 8u);
    EXPECT_EQ(phrase("a1 b c d e f g h i j of k").tail.size(), 0u);
    EXPECT_EQ(phrase("b c d e f g h i of j k l m n o p").tail, (Words{"j", "k", "l", "m", "n", "o"}));
}

TEST(AskReaderWords, ContextWordsAreWeighedByDistance) {
    const std::vector<Token> tokens = tokenize("the bed mass of 5 kg and more");
    const std::vector<ContextWord> context = value_context_words(tokens, 4, 1, empty_vocabulary());
    ASSERT_EQ(context.size(), 2u);
    EXPECT_EQ(context[0].word, "mass");
    EXPECT_EQ(context[0].weight, 1.0f);
    EXPECT_EQ(context[1].word, "bed");
    EXPECT_EQ(context[1].weight, 0.8f);
    EXPECT_EQ(context_match_score({{"mass", 1.0f}, {"mass", 0.8f}}, {"mass"}, {{"mass", 0.2f}}), 0.5f);
    const WordSet left_out{"bed"};  // a word left out counts nothing, the others as they weigh
    EXPECT_EQ(context_match_score({{"bed", 0.8f}, {"mass", 1.0f}}, {"mass", "bed"}, {}, &left_out), 1.0f);
    EXPECT_EQ(choice_words("varro-tesk"), (std::vector<std::string>{"varro", "tesk"}));
}

// A conjunction that starts another clause ends a value's words as a comma does.
TEST(AskReaderWords, AnotherClauseEndsTheContextWords) {
    const auto words_after = [](const char* text) {
        std::vector<std::string> words;
        for (const ContextWord& word : value_context_words(tokenize(text), 0, 1, empty_vocabulary()))
            words.push_back(word.word);
        return words;
    };
    using Words = std::vector<std::string>;
    EXPECT_EQ(words_after("5 kg of grit while the other load is 3 kg"), (Words{"grit"}));
    EXPECT_EQ(words_after("5 kg whereas the other load is 3 kg"), Words{});
    EXPECT_EQ(words_after("5 kg but the other load is 3 kg"), Words{});
    EXPECT_EQ(words_after("5 kg where the other load is 3 kg"), Words{});
    EXPECT_EQ(words_after("5 kg if the other load is 3 kg"), Words{});
    EXPECT_EQ(words_after("5 kg when the other load is 3 kg"), Words{});
    EXPECT_EQ(words_after("5 kg grit load"), (Words{"grit", "load"}));
}

TEST(AskReaderWords, AssignmentNeedsAMargin) {
    using Pairs = std::vector<std::pair<size_t, size_t>>;
    EXPECT_EQ(assign_values({{3.0f, 2.1f}}, 1.5f).pairs, Pairs{});
    EXPECT_EQ(assign_values({{3.0f, 2.0f}}, 1.5f).pairs, (Pairs{{0, 0}}));  // 3 is not below 1.5 x 2
    EXPECT_EQ(assign_values({{3.0f, 1.0f}}, 1.5f).pairs, (Pairs{{0, 0}}));
    const Assignment column_lost = assign_values({{3.0f}, {2.5f}}, 1.5f);
    EXPECT_EQ(column_lost.pairs, Pairs{});
    EXPECT_EQ(column_lost.free_rows, (std::vector<size_t>{0, 1}));
    // The second value fits the first input as well as the second, so it does not contest the second.
    EXPECT_EQ(assign_values({{0.0f, 2.4f}, {1.66f, 1.66f}}, 1.5f).pairs, (Pairs{{0, 1}, {1, 0}}));
    EXPECT_EQ(assign_values({{0.0f, 2.4f}, {1.0f, 1.66f}}, 1.5f).pairs, Pairs{});
    EXPECT_EQ(assign_values({}, 1.5f).pairs, Pairs{});
    // Two values that each fit their own input better, in opposite ways, take them though the
    // words they share leave no margin; equal fits, or the same preference, leave both free.
    EXPECT_EQ(assign_values({{3.0f, 2.5f}, {2.5f, 3.0f}}, 1.5f).pairs, (Pairs{{0, 0}, {1, 1}}));
    EXPECT_EQ(assign_values({{3.0f, 3.0f}, {3.0f, 3.0f}}, 1.5f).pairs, Pairs{});
    EXPECT_EQ(assign_values({{3.0f, 2.5f}, {3.0f, 2.5f}}, 1.5f).pairs, Pairs{});
}

TEST(AskReaderWords, IntentSpanRunsFromTheLastIntentWord) {
    const std::vector<Token> tokens = tokenize("Find the rack area; what is the load?");
    EXPECT_EQ(asked_phrase_words(tokens), (std::vector<std::string>{"load"}));
    EXPECT_TRUE(asked_phrase_words(tokenize("Given a mass of 3 kg")).empty());
    EXPECT_EQ(asked_phrase_words(tokenize("What is v?")), (std::vector<std::string>{"v"}));
    // A verb among the intent words after a question word of its clause is that question's verb.
    EXPECT_EQ(asked_phrase_words(tokenize("What zonk number does the glim give at 3 m?")),
              (std::vector<std::string>{"zonk", "number"}));
    EXPECT_EQ(asked_phrase_words(tokenize("What is the glim here, find the zonk")), (std::vector<std::string>{"zonk"}));
    // Without an intent word, the sentence the question mark closes asks, not the first.
    EXPECT_EQ(asked_phrase_words(tokenize("Mass 3 kg, speed 4 m/s. Kinetic energy?")),
              (std::vector<std::string>{"kinetic", "energy"}));
    // "which" after a noun and a preposition opens a relative clause; at the head of a sentence it asks.
    EXPECT_EQ(asked_phrase_words(tokenize("What is the zonk angle for which the glim stays whole at 3 m?")),
              (std::vector<std::string>{"zonk", "angle"}));
    EXPECT_EQ(asked_phrase_words(tokenize("Find the rack area at which the load stands")),
              (std::vector<std::string>{"rack", "area"}));
    EXPECT_EQ(asked_phrase_words(tokenize("Mass 3 kg. At which height is the load 2 kg?")),
              (std::vector<std::string>{"height"}));
}

// Without an intent word, the sentence or clause that closes the question names the result.
TEST_F(AskReader, TheClosingSentenceNamesTheResult) {
    for (const char* question :
         {"A 3 kg mass moves at 4 m/s. Kinetic energy?", "m 3 kg, v 4 m/s - kinetic energy?",
          "m 3 kg, v 4 m/s -- kinetic energy?", "Moving mass: m 3 kg, v 4 m/s, kinetic energy?",
          // An arrow closes the givens.
          "speed 4 m/s with mass 3 kg -> kinetic energy?", "speed 4 m/s with mass 3 kg → kinetic energy?",
          // A closing clause that opens with a stop word states a condition.
          "kinetic energy for m 3 kg and v 4 m/s, at rest frame?"}) {
        const Reading reading = read("demo_kinetic_energy", question);
        EXPECT_EQ(reading.target, std::optional<std::string>("E")) << question;
        EXPECT_TRUE(reading.doubts.empty()) << question << " " << ::testing::PrintToString(doubt_texts(reading.doubts));
    }
    // The speed is given in the first sentence; the asked one is the energy.
    const Reading given_first = read("demo_kinetic_energy", "Speed 4 m/s, mass 3 kg. Energy?");
    EXPECT_EQ(given_first.target, std::optional<std::string>("E"));
}

}  // namespace
}  // namespace ov

/*
 * Checks which reading choose_reading settles on when it is handed several, and the JSON it
 * returns for that choice. Small builders make readings by hand, giving each a score and the
 * needs, doubts or unread count that hold it back, so no question text is parsed. The fixture
 * passes them on with the test pack and its index, and a table of cases pins the score ratios at
 * which the outcome changes. The later tests pin equal values, the order of the answer's keys, the
 * messages, and the answer given when there is no reading at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/choose_reading.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

using testing::text_of;

// Keeps the members in the order the object yields them, so comparing the result with a vector
// pins the order of the keys as well as their presence.
std::vector<std::string> keys_of(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    return keys;
}

// Each key is followed by a space, the last one too, which is why the expected strings are written
// as momentum + " ". An answer without an "alternatives" member and one with an empty list both
// give an empty string.
std::string alternatives_of(const JsonValue& answer) {
    std::string keys;
    if (const JsonValue* alternatives = answer.find("alternatives"))
        for (const JsonValue& alternative : alternatives->items()) keys += text_of(alternative, "capability") + " ";
    return keys;
}

// Sets no needs, doubts or unread count, so nothing holds the reading back. It carries no input
// values either; a test that needs a solved value has to add them.
Reading complete(std::string key, float score, std::optional<std::string> target = std::nullopt) {
    return Reading{.capability = std::move(key), .target = std::move(target), .score = score};
}

// Lacks the input "m" but has no doubt and leaves nothing unread.
Reading incomplete(std::string key, float score) {
    return Reading{.capability = std::move(key), .needs = {"m"}, .score = score};
}

// Differs from incomplete only by the one unread value, which is what the cases about values left
// over turn on.
Reading unplaced(std::string key, float score) {
    return Reading{.capability = std::move(key), .needs = {"m"}, .unread = 1, .score = score};
}

// Held back by a doubt alone: it lacks no input and left nothing unread, so it can be preferred to
// an unplaced reading that scores higher.
Reading doubtful(std::string key, float score) {
    return Reading{.capability = std::move(key), .doubts = {{DoubtKind::NoAskedQuantity}}, .score = score};
}

// The unread count stays at 1 whatever the kind, so cases that share their scores differ only in
// the kind of doubt.
Reading doubted(std::string key, float score, DoubtKind kind) {
    return Reading{.capability = std::move(key), .doubts = {{kind, {"zorp"}}}, .unread = 1, .score = score};
}

// Leaves the unread count at its default, so the unsaid qualifier is the only thing that holds the
// reading back.
Reading unqualified(std::string key, float score) {
    return Reading{.capability = std::move(key), .doubts = {{DoubtKind::UnsaidModifier, {"zorp"}}}, .score = score};
}

class AskChoice : public ::testing::Test {
protected:
    const ModelPack model = testing::load_ask_test_pack();
    // Must stay declared after model: members are initialised in declaration order, and the index
    // is built from the pack.
    const std::shared_ptr<const SearchIndex> index = search_index(model);

    // Hands the readings over in the order given, without sorting, so a test has to list them by
    // falling score. The single candidate and the empty notes are fixed because these tests vary
    // only the readings.
    JsonValue choose(const std::vector<Reading>& readings) const {
        return choose_reading(model, *index, readings, {{0, 5.0f}}, {});
    }
};

// The rules that decide between readings, on readings sorted as the pipeline sorts them.
TEST_F(AskChoice, NearTieDominanceAndNeedsInput) {
    // Scores are compared as ratios, with pairs on each side of a limit. 10 / 8.4 is about 1.19
    // and ties, while 10 / 8.3 is about 1.20 and just over the limit. With a shared target 10 / 5
    // is exactly 2.0 and still ties, but 10 / 4.9 does not. Dominance begins at exactly 15 / 10 =
    // 1.5, so 14.9 falls short.
    const std::string kinetic = "demo_kinetic_energy", momentum = "demo_momentum", reach = "demo_reach",
                      loading = "demo_rack_loading";
    const std::string tie = "This question can be read by several capabilities (";
    // In the last case seven readings leave four alternatives: the second kinetic reading repeats
    // the chosen one and is passed over, momentum is listed twice because its repeats are kept,
    // and demo_mean_crop does not appear.
    const struct {
        const char* name;
        std::vector<Reading> readings;
        std::string outcome;  // AMBIGUOUS, NEEDS_INPUT, or empty when solved (the engine's outcome)
        std::string capability;
        std::string alternatives;
    } cases[] = {
        {"within 1.2",
         {complete(kinetic, 10.0f, "E"), complete(momentum, 8.4f, "p")},
         "AMBIGUOUS",
         kinetic,
         momentum + " "},
        {"beyond 1.2", {complete(kinetic, 10.0f, "E"), complete(momentum, 8.3f, "p")}, "", kinetic, ""},
        {"same target within 2.0",
         {complete(reach, 10.0f, "h_abs_ft"), complete(loading, 5.0f, "h_abs_ft")},
         "AMBIGUOUS",
         reach,
         loading + " "},
        {"same target beyond 2.0",
         {complete(reach, 10.0f, "h_abs_ft"), complete(loading, 4.9f, "h_abs_ft")},
         "",
         reach,
         ""},
        {"same head words within 2.0",
         {complete(reach, 10.0f, "h_abs_ft"), complete(reach, 6.0f, "h_abs")},
         "AMBIGUOUS",
         reach,
         reach + " "},
        {"the main result over the same quantity on the side",
         {complete(reach, 10.0f, "h_abs"), complete(loading, 9.0f, "h_abs")},
         "",
         reach,
         ""},
        {"no target joins by 1.2 only", {complete(reach, 10.0f), complete(loading, 6.0f)}, "", reach, ""},
        {"dominance", {doubtful(momentum, 15.0f), complete(kinetic, 10.0f, "E")}, "AMBIGUOUS", momentum, kinetic + " "},
        {"no dominance below 1.5", {doubtful(momentum, 14.9f), complete(kinetic, 10.0f, "E")}, "", kinetic, ""},
        {"no dominance of a reading that lacks inputs",
         {incomplete(momentum, 15.0f), complete(kinetic, 10.0f, "E")},
         "",
         kinetic,
         ""},
        // A reading whose doubts say it does not give what is asked is no rival, whatever it left unread.
        {"no dominance of a reading that names no asked result",
         {doubted(momentum, 15.0f, DoubtKind::NoResultNamed), complete(kinetic, 10.0f, "E")},
         "",
         kinetic,
         ""},
        {"no dominance of a reading that does not use a word of the question",
         {doubted(momentum, 15.0f, DoubtKind::WordOfAnother), complete(kinetic, 10.0f, "E")},
         "",
         kinetic,
         ""},
        {"dominance of a reading held back by another doubt",
         {doubted(momentum, 15.0f, DoubtKind::GivenTwice), complete(kinetic, 10.0f, "E")},
         "AMBIGUOUS",
         momentum,
         kinetic + " "},
        // Of incomplete readings, one that placed every value and lacks no input is the page the
        // question looks like, unless the better-ranked one is far above it.
        {"read every value over one that left values",
         {unplaced(momentum, 12.0f), doubtful(kinetic, 10.0f)},
         "NEEDS_INPUT",
         kinetic,
         momentum + " "},
        {"one that left values far above",
         {unplaced(momentum, 15.1f), doubtful(kinetic, 10.0f)},
         "NEEDS_INPUT",
         momentum,
         kinetic + " "},
        // Two readings held back only by a qualifier of the result the question leaves out: it
        // does not say which result it asks for, however far apart they rank.
        {"two lacking only an unsaid qualifier",
         {unqualified(kinetic, 15.0f), unqualified(momentum, 5.0f)},
         "AMBIGUOUS",
         kinetic,
         momentum + " "},
        {"one lacking only an unsaid qualifier",
         {unqualified(kinetic, 15.0f), incomplete(momentum, 5.0f)},
         "NEEDS_INPUT",
         kinetic,
         momentum + " "},
        {"none complete",
         {incomplete(kinetic, 9.0f), incomplete(momentum, 8.0f), incomplete(kinetic, 7.0f), incomplete(loading, 6.0f),
          incomplete(reach, 5.0f), incomplete(momentum, 4.0f), incomplete("demo_mean_crop", 3.0f)},
         "NEEDS_INPUT",
         kinetic,
         momentum + " " + loading + " " + reach + " " + momentum + " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonValue answer = choose(c.readings);
        // These readings carry no input values, so the exact outcome is left to the engine. The
        // test asks only that the choice was not called ambiguous and that an answer is present.
        if (c.outcome.empty()) {
            EXPECT_NE(text_of(answer, "outcome"), "AMBIGUOUS");
            EXPECT_NE(answer.find("answer"), nullptr);
        } else {
            EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        }
        EXPECT_EQ(text_of(answer, "capability"), c.capability);
        EXPECT_EQ(alternatives_of(answer), c.alternatives);
    }
}

// Near-tied complete readings that give the asked quantity the same value answer it, as does one
// beside a rival that solves to no value; other values leave the question AMBIGUOUS.
TEST_F(AskChoice, NearTiesGivingTheSameValueAreAnswered) {
    // Both readings share capability, target and mass, so only the speed can make their values
    // differ. Scores of 10 and 9 keep them within the 1.2 ratio, which makes each pair a near tie.
    const auto energy = [](float score, const char* speed) {
        Reading reading = complete("demo_kinetic_energy", score, "E");
        reading.inputs = {{"m", std::string("3 kg")}, {"v", std::string(speed)}};
        return reading;
    };
    // 7.2 km/h is 2 m/s, so both readings give 6 J although their inputs are written differently.
    // A speed of 3 m/s would give 13.5 J, which is another answer.
    EXPECT_EQ(text_of(choose({energy(10.0f, "2 m/s"), energy(9.0f, "7.2 km/h")}), "outcome"), "SOLVED");
    EXPECT_EQ(text_of(choose({energy(10.0f, "2 m/s"), energy(9.0f, "3 m/s")}), "outcome"), "AMBIGUOUS");
    // A rival that solves to no value gives no other answer.
    EXPECT_EQ(text_of(choose({energy(10.0f, "2 m/s"), energy(9.0f, "3 kg")}), "outcome"), "SOLVED");
}

TEST_F(AskChoice, NearTieAnswerNamesEveryKeyAndDropsTheAnswer) {
    // The lowest score is still near the best, 10 / 8.5 being about 1.18, so all three tie. The
    // message names the leading reading along with its rivals.
    const JsonValue answer = choose({complete("demo_kinetic_energy", 10.0f, "E"), complete("demo_momentum", 9.0f, "p"),
                                     complete("demo_rack_loading", 8.5f, "WS")});
    EXPECT_EQ(keys_of(answer), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "alternatives", "outcome", "message"}));
    EXPECT_EQ(text_of(answer, "message"),
              "This question can be read by several capabilities (demo_kinetic_energy, demo_momentum, "
              "demo_rack_loading): choose one.");
}

TEST_F(AskChoice, DominanceAnswerIsTheBetterReadingWithItsNeedsKey) {
    // The ratio is exactly 1.5, the least that lets a doubtful reading stand ahead of a complete
    // one.
    const JsonValue answer = choose({doubtful("demo_momentum", 15.0f), complete("demo_kinetic_energy", 10.0f, "E")});
    EXPECT_EQ(keys_of(answer), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "alternatives", "outcome", "needs", "message"}));
    // The key is present even with nothing to list, because a doubt and not a lacking input holds
    // this reading back.
    EXPECT_EQ(write_json(*answer.find("needs")), R"([])");
    EXPECT_EQ(text_of(answer, "message"),
              "This could be Linear momentum of a moving mass or Kinetic energy of a moving mass: choose one.");
}

TEST_F(AskChoice, NoReadingIsOutOfScopeWithTheFirstFourCandidates) {
    // Five candidates by falling score: the answer lists the first four in this order and leaves
    // out the last, 0.
    const std::vector<Candidate> candidates{{4, 9.0f}, {3, 8.0f}, {2, 7.0f}, {1, 6.0f}, {0, 5.0f}};
    const JsonValue answer = choose_reading(model, *index, {}, candidates, {});
    EXPECT_EQ(write_json(answer),
              R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"No capability of )"
              R"(this model reads this question. Search the capabilities, or use a documented example.",)"
              R"("alternatives":[{"capability":"demo_mean_crop","name":"Mean crop of test harvests"},)"
              R"({"capability":"demo_reach","name":"Absolute reach of a crane"},)"
              R"({"capability":"demo_rack_loading","name":"Rack loading"},)"
              R"({"capability":"demo_momentum","name":"Linear momentum of a moving mass"}]})");
    // Notes go into the message in brackets, in the order given and parted by a semicolon, and the
    // unread wording is quoted. With no notes, as above, the brackets are left out too.
    const std::vector<Doubt> notes{{DoubtKind::ListOfValues}, {DoubtKind::UnreadWording, {"brake"}}};
    EXPECT_EQ(text_of(choose_reading(model, *index, {}, candidates, notes), "message"),
              "No capability of this model reads this question (a list of values; the wording 'brake' is not read by "
              "this reader). Search the capabilities, or use a documented example.");
}

TEST_F(AskChoice, TargetMeaningWordsAreTheNormalisedHeadWords) {
    // The symbol h_abs_ft gives the words of its meaning, not pieces of the symbol. With no
    // target, or with the target "x", there is no list at all rather than an empty one, so two
    // such readings cannot be taken to share head words.
    EXPECT_EQ(target_meaning_words(model, complete("demo_reach", 1.0f, "h_abs_ft")),
              (std::vector<std::string>{"absolute", "reach"}));
    EXPECT_EQ(target_meaning_words(model, complete("demo_reach", 1.0f)), std::nullopt);
    EXPECT_EQ(target_meaning_words(model, complete("demo_reach", 1.0f, "x")), std::nullopt);
}

}  // namespace
}  // namespace ov

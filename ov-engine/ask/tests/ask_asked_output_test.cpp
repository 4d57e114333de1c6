#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/words/asked_output.h"
#include "ask/words/capability_words.h"
#include "ask/words/model_phrases.h"
#include "ask/words/question_words.h"
#include "ask/words/typed_numbers.h"
#include "ask_pack_reading.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A model of made-up words: one capability whose outputs share a noun and differ by a
// modifier or by a piece of their symbols, a ratio written with symbols and a one-letter result;
// one whose outputs are of two dimensions, three of them a ratio with and without a modifier or qualifier; one whose
// one-letter output shares its letter with an input.
constexpr const char* ASKED_OUTPUT_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_glim", "name": "Glim flux of a wobbler", "method": "F = q*k", "primary": "F",
     "topic": "wobblers", "keywords": ["glim flux", "wobbler"],
     "inputs": [{"symbol": "q", "kind": "speed", "meaning": "wobble speed"},
                {"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "F", "kind": "ratio", "meaning": "glim flux", "expr": {"s": "k"}},
                 {"symbol": "Fi", "kind": "ratio", "meaning": "inner glim flux", "expr": {"s": "k"}},
                 {"symbol": "Fo", "kind": "ratio", "meaning": "outer glim flux", "expr": {"s": "k"}},
                 {"symbol": "r2_r1", "kind": "ratio", "meaning": "glim ratio r2/r1", "expr": {"s": "k"}},
                 {"symbol": "Z", "kind": "ratio", "meaning": "zonk number", "expr": {"s": "k"}},
                 {"symbol": "Cg_hub", "kind": "ratio", "meaning": "gleep coefficient about the hub", "expr": {"s": "k"}},
                 {"symbol": "Cg_rim", "kind": "ratio", "meaning": "gleep coefficient about the rim", "expr": {"s": "k"}},
                 {"symbol": "Cz", "kind": "ratio", "meaning": "zonk coefficient", "expr": {"s": "k"}}]},
    {"key": "test_pour", "name": "Pour of a wobbler", "method": "v = k", "primary": "v",
     "topic": "wobblers", "keywords": ["pour"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "v", "kind": "speed", "meaning": "pour speed", "expr": {"s": "k"}},
                 {"symbol": "mp", "kind": "mass", "meaning": "poured mass", "expr": {"s": "k"}},
                 {"symbol": "g2_g1", "kind": "ratio", "meaning": "gush ratio g2/g1", "expr": {"s": "k"}},
                 {"symbol": "g02_g01", "kind": "ratio", "meaning": "outer gush ratio", "expr": {"s": "k"}},
                 {"symbol": "g_stages", "kind": "ratio", "meaning": "gush ratio of each stage", "expr": {"s": "k"}}]},
    {"key": "test_blob", "name": "Blob drift", "method": "M = m", "primary": "M",
     "topic": "blobs", "keywords": ["blob"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "blob mass"}],
     "outputs": [{"symbol": "M", "kind": "ratio", "meaning": "drift number", "expr": {"n": 1}}]},
    {"key": "test_duct", "name": "Zorp duct flow", "method": "w_wstar = N", "primary": "c0_c0star",
     "topic": "ducts", "keywords": ["zorp duct"],
     "inputs": [{"symbol": "N", "kind": "ratio", "meaning": "duct number"}],
     "outputs": [{"symbol": "c0_c0star", "kind": "ratio", "meaning": "total choke ratio c0/c0*", "expr": {"s": "N"}},
                 {"symbol": "w_wstar", "kind": "ratio", "meaning": "wobble ratio w/w*", "expr": {"s": "N"}},
                 {"symbol": "c_cstar", "kind": "ratio", "meaning": "choke ratio c/c*", "expr": {"s": "N"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "asked_output_fixture",
  "version": "1"
})pack";

class AskAskedOutput : public ::testing::Test, protected testing::PackReading {
protected:
    AskAskedOutput() : PackReading(ASKED_OUTPUT_PACK) {}
};

bool has_doubt(const Reading& reading, DoubtKind kind) {
    return std::any_of(reading.doubts.begin(), reading.doubts.end(),
                       [&](const Doubt& doubt) { return doubt.kind == kind; });
}

// The asked output named by its symbol, by a written ratio, by one letter or by a unit alone,
// and the doubts each leaves or does not leave.
TEST_F(AskAskedOutput, SymbolsRatiosAndUnitsNameTheResult) {
    const struct {
        const char* capability;
        const char* question;
        std::optional<std::string> target;
        std::optional<DoubtKind> doubt;  // none: no doubt at all
    } cases[] = {
        // The whole symbol names the output: the modifier that tells it from the others need not be said.
        {"test_glim", "What is Fi for q = 3 m/s and k = 2?", "Fi", std::nullopt},
        {"test_glim", "What is the glim flux for q = 3 m/s and k = 2?", "F", std::nullopt},
        // So does a piece of its symbol that the other outputs of its noun lack.
        {"test_glim", "Cg about the hub for q = 3 m/s and k = 2", "Cg_hub", std::nullopt},
        // A written ratio names its output exactly; the words before it say it again.
        {"test_glim", "Find the outer glim ratio r2/r1 for q = 3 m/s and k = 2", "r2_r1", std::nullopt},
        // So does its symbol set after the asked words by a comma, or after the givens by an arrow, whatever output the
        // words before name.
        {"test_glim", "q = 3 m/s and k = 2. What is the outermost glim share, Fo?", "Fo", std::nullopt},
        {"test_glim", "glim flux q 3 m/s k 2 -> Fi", "Fi", std::nullopt},
        {"test_glim", "glim flux q 3 m/s k 2 → Fo", "Fo", std::nullopt},
        // And a ratio set there that spells one output's symbol, with or without a question mark.
        {"test_pour", "pour of a wobbler, glim factor 2, g02/g01", "g02_g01", std::nullopt},
        {"test_pour", "pour of a wobbler, glim factor 2, g2/g1?", "g2_g1", std::nullopt},
        // One letter names the one output written with it ...
        {"test_glim", "q = 3 m/s, k = 2: find Z", "Z", std::nullopt},
        // ... but not a letter an input is written with too.
        {"test_blob", "m = 3 kg, find M", "M", DoubtKind::AskedAsSymbol},
        // A unit alone after "how many" asks for the one output of its dimension.
        {"test_pour", "Glim factor 2. How many kg?", "mp", std::nullopt},
        {"test_pour", "Glim factor 2. How many m/s?", "v", std::nullopt},
        // Of outputs the asked words fit alike, the one whose name has no modifier or qualifier
        // left unsaid.
        {"test_pour", "Glim factor 2. What is the gush ratio?", "g2_g1", std::nullopt},
        {"test_pour", "Glim factor 2. What is the outer gush ratio?", "g02_g01", std::nullopt},
        {"test_pour", "Glim factor 2. What is the gush ratio of each stage?", "g_stages", std::nullopt},
        // A ratio closing a question with no asking word asks for the output it spells, after a
        // value, after the words that name it or before a stop word.
        {"test_duct", "zorp duct N 0.4 w/w*?", "w_wstar", std::nullopt},
        {"test_duct", "zorp duct N=0.4 choke ratio c/c*", "c_cstar", std::nullopt},
        {"test_duct", "zorp duct, N 0.4, total choke ratio c0/c0* please", "c0_c0star", std::nullopt},
        // So does a starred ratio set apart by a comma after the asking words.
        {"test_duct", "A zorp duct runs at N 0.4. Find the wobble ratio, w/w*.", "w_wstar", std::nullopt},
        // Asked words closing on a word of the capability's name that no quantity holds say the topic, as the
        // words of none before it do ("burnout height model rocket").
        {"test_pour", "pour speed blub wobbler, glim factor 2", "v", std::nullopt},
        // Words closing a question of no mark after a value that keeps its own label ask; where they name a quantity
        // of the value's unit, they label it a second time and the main result is taken.
        {"test_pour", "wobbler pour glim 2 gush ratio", "g2_g1", std::nullopt},
        {"test_glim", "glim flux k 2 q 3 m/s wobble speed", "F", std::nullopt},
    };
    for (const auto& c : cases) {
        const Reading reading = read(c.capability, c.question);
        SCOPED_TRACE(std::string(c.question) + " " + ::testing::PrintToString(doubt_texts(reading.doubts)));
        EXPECT_EQ(reading.target, c.target);
        if (c.doubt)
            EXPECT_TRUE(has_doubt(reading, *c.doubt));
        else
            EXPECT_TRUE(reading.doubts.empty());
    }
}

// A closing ratio that an asking word before it does not set apart asks nothing by itself.
TEST_F(AskAskedOutput, AClosingRatioAsksOnlyWhenSetApart) {
    EXPECT_NE(read("test_duct", "What is the duct number of a zorp duct at w/w*?").target,
              std::optional<std::string>("w_wstar"));
}

// The name of a quantity ends where a formula written after it begins, and leaves out its asides.
TEST(AskAskedOutputWords, AFormulaAfterAMeaningIsNoWordOfIt) {
    using Words = std::vector<std::string>;
    const auto head = [](std::string_view meaning) {
        const std::vector<Token> tokens = tokenize(meaning);
        return meaning_head_words(tokens, empty_vocabulary());
    };
    EXPECT_EQ(head("glim spread Fo - Fi"), (Words{"glim", "spread"}));
    EXPECT_EQ(head("glim factor F/(q k)"), (Words{"glim", "factor"}));
    EXPECT_EQ(head("zonk sum Fo + Fi"), (Words{"zonk", "sum"}));
    EXPECT_EQ(head("inner-outer glim flux"), (Words{"inner-outer", "glim", "flux"}));
    // An aside in brackets between its words is no word of the name either.
    EXPECT_EQ(head("exit (wobble) speed"), (Words{"exit", "speed"}));
    EXPECT_EQ(head("glim factor (default 1)"), (Words{"glim", "factor"}));
}

// After a heading and a colon, a ratio written against a value labels it; it does not ask.
TEST(AskAskedOutputWords, ARatioLabellingAValueAfterAColonIsNoAskedPhrase) {
    using Words = std::vector<std::string>;
    const std::vector<Token> tokens = tokenize("glim flux of a wobbler: Gx/Gy = 2.5, k = 2");
    EXPECT_EQ(read_question_words(tokens).asked_phrase.head, (Words{"glim", "flux"}));
    const std::vector<Token> asking = tokenize("wobbler with k = 2: glim flux ratio");
    EXPECT_EQ(read_question_words(asking).asked_phrase.head, (Words{"glim", "flux", "ratio"}));
}

// The output asked of each capability is read once per question and kept: asked again, in any
// order, each capability gets its own, as reading it afresh gives.
TEST_F(AskAskedOutput, KeptOutputIsTheOwnOfEachCapability) {
    const ReaderModel& reader = *reader_model(model);
    const struct {
        const char* question;
        std::vector<const char*> capabilities;  // asked in this order, then again in reverse
    } cases[] = {
        {"Glim factor 2. How many kg?", {"test_pour", "test_glim", "test_blob"}},
        {"What is the glim flux for q = 3 m/s and k = 2?", {"test_glim", "test_pour", "test_duct"}},
        {"zorp duct N 0.4 w/w*?", {"test_duct", "test_glim", "test_pour"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<Token> tokens = tokenize(c.question);
        const QuestionWords question = read_question_words(tokens, reader.vocabulary);
        std::vector<const char*> order = c.capabilities;
        order.insert(order.end(), c.capabilities.rbegin(), c.capabilities.rend());
        for (const char* key : order) {
            const ProcedureSpec& procedure = *find_procedure(model.procedures, key);
            const AskedOutput fresh = read_asked_output(procedure, reader.words_of(procedure), question);
            const AskedOutput kept = asked_output_of(procedure, reader.words_of(procedure), question);
            EXPECT_EQ(kept.symbol, fresh.symbol) << key;
            EXPECT_EQ(kept.named, fresh.named) << key;
            EXPECT_EQ(kept.by_symbol, fresh.by_symbol) << key;
            EXPECT_EQ(kept.beyond_tied, fresh.beyond_tied) << key;
        }
        EXPECT_EQ(question.asked_outputs.size(), c.capabilities.size());
    }
}

}  // namespace
}  // namespace ov

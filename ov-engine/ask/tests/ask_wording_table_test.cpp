// Table tests of the wording-check families (readers/wording_*): each row a question read by one
// capability of a made-up model, the output it asks for, and the doubt the family leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/types/reading.h"
#include "ask_pack_reading.h"

namespace ov {
namespace {

// A wobbler whose outputs share a noun and differ by a modifier, of two dimensions; a blob whose
// one-letter output shares its letter with an input, an optimum ratio and a speed of glom; a pour
// of two nouns.
constexpr const char* WORDING_PACK = R"pack({
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "time": {"dim": ["0", "0", "1"], "unit": "s"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {"synonyms": [{"word": "wobbler", "written": ["wob"]}, {"word": "time", "written": ["tm"]},
                         {"word": "best", "written": ["optimum"]}],
            "extremum_words": ["best", "optimum"], "asked_by_how": [{"adverb": "fast", "units": ["m/s"]}]},
  "procedures": [
    {"key": "test_glim", "name": "Glim flux of a wobbler", "method": "F = q*k", "primary": "F",
     "topic": "wobblers", "keywords": ["glim flux", "wobbler"],
     "inputs": [{"symbol": "q", "kind": "speed", "meaning": "wobble speed"},
                {"symbol": "k", "kind": "ratio", "meaning": "glim factor"}],
     "outputs": [{"symbol": "F", "kind": "ratio", "meaning": "glim flux", "expr": {"s": "k"}},
                 {"symbol": "Fo", "kind": "ratio", "meaning": "outer glim flux", "expr": {"s": "k"}},
                 {"symbol": "tw", "kind": "time", "meaning": "wobble time", "expr": {"s": "k"}},
                 {"symbol": "s", "kind": "ratio", "meaning": "wobble slope per radian", "expr": {"s": "k"}},
                 {"symbol": "Fb", "kind": "ratio", "meaning": "best wobble ratio", "expr": {"s": "k"}}]},
    {"key": "test_blob", "name": "Blob drift", "method": "M = m", "primary": "M",
     "topic": "blobs", "keywords": ["blob"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "heft"}],
     "outputs": [{"symbol": "M", "kind": "ratio", "meaning": "drift number m/(k A)", "expr": {"n": 1}},
                 {"symbol": "R", "kind": "ratio", "meaning": "optimum drift ratio", "expr": {"n": 1}},
                 {"symbol": "vg", "kind": "speed", "meaning": "speed of glom", "expr": {"n": 1}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "wording_fixture",
  "version": "1"
})pack";

class WordingTable : public ::testing::Test, protected testing::PackReading {
protected:
    WordingTable() : PackReading(WORDING_PACK) {}
};

TEST_F(WordingTable, EachFamilyReadsItsRows) {
    const struct {
        const char* family;
        const char* capability;
        const char* question;
        std::optional<std::string> target;
        std::optional<DoubtKind> doubt;  // none: no doubt at all
    } rows[] = {
        // target choice: the asked words, or the capability itself (its name's words in any form the
        // model writes them) when nothing else is asked.
        {"target", "test_glim", "What is the glim flux for q = 3 m/s and k = 2?", "F", std::nullopt},
        {"target", "test_glim", "glim flux of a wobbler at q = 3 m/s and k = 2", "F", std::nullopt},
        {"target", "test_glim", "glim flux wob q 3 m/s k 2", "F", std::nullopt},
        // asked words: the whole symbol names its output; an input asked for is no output.
        {"asked words", "test_glim", "What is Fo for q = 3 m/s and k = 2?", "Fo", std::nullopt},
        {"asked words", "test_glim", "What is the wobble speed for k = 2?", std::nullopt, DoubtKind::NoResultNamed},
        {"asked words", "test_blob", "m = 3 kg, find M", "M", DoubtKind::AskedAsSymbol},
        // ... but a short form the model writes for a word of the capability is that word; a symbol
        // in its own case after a word of the capability's name names the main result; a formula
        // its meaning writes names no input it holds; an extreme written in another form is its own.
        {"asked words", "test_glim", "What is the wobble tm for q = 3 m/s and k = 2?", "tw", std::nullopt},
        {"asked words", "test_blob", "blob M: m 3 kg", "M", std::nullopt},
        {"asked words", "test_blob", "heft 3 kg: m/(k A)?", "M", std::nullopt},
        {"asked words", "test_blob", "What is the best drift ratio for m = 3 kg?", "R", std::nullopt},
        // ... and the target's symbol closing a question of no asked words names it; a clause with a
        // verb there states a condition.
        {"asked words", "test_glim", "For my course: q 3 m/s, k 2 -> F", "F", std::nullopt},
        {"asked words", "test_glim", "For my course: q 3 m/s, k 2, the flux when it is F", "F",
         DoubtKind::NoAskedQuantity},
        // ... and words joined to the asked ones that name another output ask two results at once, or their ratio;
        // words joined that label a given value, or stated after "not", ask nothing more.
        {"asked words", "test_glim", "q = 3 m/s, k = 2: wobble time and glim flux?", "tw", DoubtKind::AskedTwoResults},
        {"asked words", "test_glim", "What is the wobble time, the glim flux, for q = 3 m/s and k = 2?", "tw",
         DoubtKind::AskedTwoResults},
        {"asked words", "test_glim", "q = 3 m/s, k = 2: wobble time over glim flux?", "tw", DoubtKind::AskedTwoResults},
        {"asked words", "test_glim", "q = 3 m/s, k = 2: ratio of wobble time to glim flux?", "Fb",
         DoubtKind::AskedTwoResults},
        {"asked words", "test_glim", "Find the wobble time and the glim flux for a wobbler at q = 3 m/s and k = 2.",
         "tw", DoubtKind::AskedTwoResults},
        {"asked words", "test_glim", "wobble time for k = 2 and wobble speed 3 m/s?", "tw", std::nullopt},
        {"asked words", "test_glim", "the wobble time, not the glim flux, for q = 3 m/s and k = 2", "tw", std::nullopt},
        // unsaid qualifier: the modifier that tells an output from another of its noun is said.
        {"unsaid qualifier", "test_glim", "What is the outer glim flux for q = 3 m/s and k = 2?", "Fo", std::nullopt},
        // ... and the one word after "of" that makes a lone noun a term of its own ("speed of glom"), whatever
        // other outputs the capability gives; its symbol names it too.
        {"unsaid qualifier", "test_blob", "What is the speed of glom for m = 3 kg?", "vg", std::nullopt},
        {"unsaid qualifier", "test_blob", "What is the speed for m = 3 kg?", "vg", DoubtKind::UnsaidModifier},
        {"unsaid qualifier", "test_blob", "What is vg for m = 3 kg?", "vg", std::nullopt},
        // asked dimension: "how many" asks for a count, never a time.
        {"asked dimension", "test_glim", "How many wobble time for q = 3 m/s and k = 2?", "tw",
         DoubtKind::AskedOfOtherDimension},
        // ... nor "per degree" a slope per radian.
        {"asked dimension", "test_glim", "What is the wobble slope per degree for q = 3 m/s and k = 2?", "s",
         DoubtKind::AskedOfOtherDimension},
        {"asked dimension", "test_glim", "What is the wobble slope per radian for q = 3 m/s and k = 2?", "s",
         std::nullopt},
        // ... but "as a" and the output's own word restate what the adverb asks.
        {"asked dimension", "test_glim", "How fast is the glim flux for q = 3 m/s and k = 2?", "F",
         DoubtKind::AskedOfOtherDimension},
        {"asked dimension", "test_glim", "How fast, as a flux, is the glim flux for q = 3 m/s and k = 2?", "F",
         std::nullopt},
        // asked unit: a unit of the output's dimension asks for it.
        {"asked unit", "test_glim", "What is the wobble time in s for q = 3 m/s and k = 2?", "tw", std::nullopt},
        // mentions: an operation word the capability's document never uses changes the result.
        {"mentions", "test_glim", "What is twice the glim flux for q = 3 m/s and k = 2?", "F",
         DoubtKind::UnmentionedOperation},
        // ... but among the model's symbols it says a formula in words, as notation does.
        {"mentions", "test_glim", "What is the glim flux, k times q, for q = 3 m/s and k = 2?", "F", std::nullopt},
    };
    for (const auto& row : rows) {
        const Reading reading = read(row.capability, row.question);
        SCOPED_TRACE(std::string(row.family) + ": " + row.question + " -> " + testing::joined_doubts(reading));
        EXPECT_EQ(reading.target, row.target);
        if (row.doubt)
            EXPECT_TRUE(testing::has_doubt(reading, *row.doubt));
        else
            EXPECT_EQ(testing::joined_doubts(reading), "");
    }
}

}  // namespace
}  // namespace ov

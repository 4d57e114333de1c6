// The model's vocabulary as the reader takes it from the pack's "terms", the phrases it reads in
// the model's words, and the sentences of the doubts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/model_phrases.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/reader_words.h"
#include "base/lib/json_value.h"

namespace ov {
namespace {

JsonValue parsed(std::string_view text) { return parse_json(text).value(); }

std::string joined(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) {
        if (!text.empty()) text += ' ';
        text += token.lower;
    }
    return text;
}

TEST(AskVocabulary, GroupsAreReadFromTheTerms) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({
        "synonyms": [{"word": "maximum", "written": ["max", "peak"]}],
        "acronyms": [{"acronym": "bp", "words": ["brisk", "pace"]}],
        "scene_words": ["probe", 7],
        "extremum_words": ["maximum"],
        "implied_inputs": [{"phrase": "at sea-level", "meaning": "depth", "unit": "m", "value": "0 m"}],
        "phrases": [{"written": "ROR", "model": "rate of rise"}],
        "values_read_as": [{"from": "kg", "to": "N", "meaning": "weight", "factor": 9.80665, "as": "a weight"},
                           {"from": "kg", "to": "N", "meaning": "pull", "factor": 9.80665, "as": "a weight",
                            "capability_keywords": ["winch"]}],
        "out_of_scope": [{"words": ["honey"], "reason": "another fluid than water"},
                         {"pairs": ["Tar Pit"], "reason": "another fluid than water"}],
        "values_left_aside": [{"unit": "kg", "as": "a mass"}]})"));
    EXPECT_EQ(vocabulary.synonyms,
              (std::vector<std::pair<std::string, std::string>>{{"maximum", "max"}, {"maximum", "peak"}}));
    ASSERT_EQ(vocabulary.acronyms.size(), 1u);
    EXPECT_EQ(vocabulary.acronyms[0].second, (std::vector<std::string>{"brisk", "pace"}));
    EXPECT_EQ(vocabulary.scene_words, (std::unordered_set<std::string>{"probe"}));  // a number is no word
    EXPECT_EQ(vocabulary.extremum_words, (std::unordered_set<std::string>{"maximum"}));
    ASSERT_EQ(vocabulary.implied_inputs.size(), 1u);
    EXPECT_EQ(vocabulary.implied_inputs[0].phrase, (std::vector<std::string>{"at", "sea", "level"}));
    ASSERT_EQ(vocabulary.phrases.size(), 1u);
    EXPECT_EQ(vocabulary.phrases[0].written, (std::vector<std::string>{"ror"}));
    ASSERT_EQ(vocabulary.values_read_as.size(), 2u);
    EXPECT_DOUBLE_EQ(vocabulary.values_read_as[0].factor, 9.80665);
    EXPECT_TRUE(vocabulary.values_read_as[0].capability_keywords.empty());
    EXPECT_EQ(vocabulary.values_read_as[1].capability_keywords, (std::vector<std::string>{"winch"}));
    ASSERT_EQ(vocabulary.outside.size(), 2u);
    EXPECT_TRUE(vocabulary.outside[0].given_by.empty());
    EXPECT_TRUE(vocabulary.outside[1].words.empty());
    EXPECT_EQ(vocabulary.outside[1].pairs.at("tar"), (std::unordered_set<std::string>{"pit"}));  // as words are read
    ASSERT_EQ(vocabulary.values_left_aside.size(), 1u);
    EXPECT_EQ(vocabulary.values_left_aside[0].unit, "kg");
    EXPECT_EQ(vocabulary.values_left_aside[0].as, "a mass");
}

// A pack without terms, or with terms of another shape, gives a reader that knows no words.
TEST(AskVocabulary, MissingOrMalformedTermsGiveNoWords) {
    for (const char* terms : {"null", "[]", R"({"synonyms": {"max": "maximum"}, "phrases": "ror"})"}) {
        SCOPED_TRACE(terms);
        const ModelVocabulary vocabulary = read_model_vocabulary(parsed(terms));
        EXPECT_TRUE(vocabulary.synonyms.empty());
        EXPECT_TRUE(vocabulary.phrases.empty());
    }
}

// The pairs apply in their order: a model word one pair adds is written by a later pair only.
TEST(AskVocabulary, WordsInFullFollowThePairsInOrder) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({"synonyms": [
        {"word": "zorp", "written": ["zp"]},
        {"word": "zorpmax", "written": ["zorp", "zmx"]},
        {"word": "zp", "written": ["zeep"]},
        {"word": "blip", "written": ["bl"]}]})"));
    const struct {
        std::vector<std::string> written;
        std::vector<std::string> in_full;
    } cases[] = {
        {{"zp"}, {"zp", "zorp", "zorpmax"}},  // "zorp" added, then written by a later pair
        {{"zeep"}, {"zeep", "zp"}},           // "zp" added after the pair that writes it
        {{"zmx", "bl"}, {"zmx", "bl", "zorpmax", "blip"}},
        {{"other"}, {"other"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        WordSet words(c.written.begin(), c.written.end());
        add_words_in_full(vocabulary, words);
        EXPECT_EQ(words, WordSet(c.in_full.begin(), c.in_full.end())) << testing::PrintToString(c.written);
    }
}

TEST(AskVocabulary, PhrasesAreReadInTheModelsWordsLongestFirst) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({"phrases": [
        {"written": "mix ratio", "model": "grit-to-sand ratio"},
        {"written": "best mix ratio", "model": "maximum grit-to-sand ratio"}]})"));
    const WordedQuestion worded =
        read_model_phrases(tokenize("Best mix ratio, then the mix ratio at 3 km"), vocabulary);
    EXPECT_EQ(joined(worded.tokens), "maximum grit-to-sand ratio , then the grit-to-sand ratio at 3 km");
    EXPECT_EQ(worded.notes, (std::vector<std::string>{"'Best mix ratio' read as 'maximum grit-to-sand ratio'",
                                                      "'mix ratio' read as 'grit-to-sand ratio'"}));
    EXPECT_TRUE(read_model_phrases(tokenize("a mix at 3 km"), vocabulary).notes.empty());
}

// A phrase whose first word closes a name of the model written "... of" before it is no phrase there.
TEST(AskVocabulary, APhraseInsideANameOfTheModelIsNotRead) {
    const ModelVocabulary vocabulary =
        read_model_vocabulary(parsed(R"({"phrases": [{"written": "sand at", "model": "sand weight at"}]})"));
    const WordPairs pairs = {{"grit", {"of"}}, {"of", {"sand"}}};
    for (const auto& [question, read] : std::initializer_list<std::pair<const char*, const char*>>{
             {"grit of sand at 3 km", "grit of sand at 3 km"},
             {"heap of sand at 3 km", "heap of sand weight at 3 km"},
             {"grit sand at 3 km", "grit sand weight at 3 km"},
         })
        EXPECT_EQ(joined(read_model_phrases(tokenize(question), vocabulary, pairs).tokens), read) << question;
}

// A phrase may hold a sign between its words ("gb/g"); a sign set apart at either end matches nothing.
TEST(AskVocabulary, APhraseMayHoldASignBetweenItsWords) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({"phrases": [
        {"written": "gb/g", "model": "grit/sand"}, {"written": "/ mix", "model": "ratio"}]})"));
    const WordedQuestion worded = read_model_phrases(tokenize("Gb/G = 0.3, gb / g 0.4, 2 / mix"), vocabulary);
    EXPECT_EQ(joined(worded.tokens), "grit / sand = 0.3 , grit / sand 0.4 , 2 / mix");
    EXPECT_EQ(worded.notes, (std::vector<std::string>{"'Gb/G' read as 'grit/sand'", "'gb / g' read as 'grit/sand'"}));
}

// A unit written with its quantity's qualifier names that quantity in the unit where no number
// stands beside it; beside a number it stays the number's unit.
TEST(AskVocabulary, AQualifiedUnitAloneNamesItsQuantity) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({"qualified_units": [
        {"written": "mwob", "unit": "mph", "words": "wobble speed"},
        {"written": "wob", "after_unit_of": "m/s", "words": "wobble speed"}]})"));
    const std::pair<const char*, const char*> cases[] = {
        {"MWOB for 450 MWOB?", "wobble speed in mph for 450 mwob ?"},
        {"MWOB 450, glim 3", "mwob 450 , glim 3"},
        {"MWOB = 450", "mwob = 450"},
        {"WOB for 3 m/s WOB", "wob for 3 m / s wob"},  // no unit of its own
    };
    for (const auto& [question, read] : cases) {
        SCOPED_TRACE(question);
        EXPECT_EQ(joined(read_model_phrases(tokenize(question), vocabulary).tokens), read);
    }
    EXPECT_EQ(read_model_phrases(tokenize("MWOB for 450 MWOB?"), vocabulary).notes,
              (std::vector<std::string>{"'MWOB' read as 'wobble speed in mph'"}));
}

// A number written as a code reads as the values of its digits, in the model's words.
TEST(AskVocabulary, NumberCodesReadAsTheirValues) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parsed(R"({"number_codes": [
        {"word": "lv", "digits": 0, "parts": [{"first": 0, "count": 0, "scale": 100, "unit": "ft", "words": "level"}]},
        {"word": "zx", "digits": 4, "parts": [{"first": 1, "count": 1, "scale": 0.1, "unit": "", "words": "position"}]}]})"));
    const std::pair<const char*, const char*> cases[] = {
        {"at LV350", "at lv level 35000 ft"},
        {"at LV 240 now", "at lv level 24000 ft now"},
        {"a ZX 2412", "a zx position 0.4"},
        {"a ZX 241", "a zx 241"},  // not four digits: no code
        {"LVL 350", "lvl 350"},
    };
    for (const auto& [question, read] : cases) {
        SCOPED_TRACE(question);
        EXPECT_EQ(joined(read_model_phrases(tokenize(question), vocabulary).tokens), read);
    }
}

TEST(AskVocabulary, DoubtsAreWrittenFromTheirKind) {
    const std::pair<Doubt, const char*> cases[] = {
        {{DoubtKind::GivenTwice, {"W"}}, "W is given twice"},
        {{DoubtKind::UnmentionedOperation, {"/"}},
         "the question asks about '/', which this capability does not mention"},
        {{DoubtKind::WordOfAnother, {"fold", "Plain fold"}},
         "the question says 'fold', a word of Plain fold, which reads the same values"},
        {{DoubtKind::OutsideModel, {"another fluid than water", "honey"}}, "another fluid than water: 'honey'"},
        {{DoubtKind::NoAskedQuantity}, "the question does not say which quantity it asks for"},
    };
    for (const auto& [doubt, text] : cases) EXPECT_EQ(doubt_text(doubt), text);
}

}  // namespace
}  // namespace ov

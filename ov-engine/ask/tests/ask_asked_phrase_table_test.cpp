// Table tests of the asked-phrase families (words/asked_phrase, asked_range, asked_unit): each
// row a question as typed and what the family reads of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/token.h"
#include "ask/words/asked_output.h"
#include "ask/words/asked_range.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/question_words.h"
#include "ask_test_pack.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The words of [from, end) of the tokens, as written.
std::string span_text(const std::vector<Token>& tokens, std::pair<size_t, size_t> span) {
    std::string text;
    for (size_t k = span.first; k < span.second && k < tokens.size(); ++k)
        text += (text.empty() ? "" : " ") + tokens[k].text;
    return text;
}

// asked_phrase: the head words after the intent word, past "how long is" and the like.
TEST(AskedPhraseTable, HeadWordsAfterTheIntentWord) {
    const struct {
        const char* question;
        const char* head;
    } rows[] = {
        {"What is the glim flux of a wobbler?", "glim flux"},
        {"Find the zorp rate for k = 2", "zorp rate"},
        {"what's the blip speed", "blip speed"},
        {"Compute the outer gush ratio at 3 m/s", "outer gush ratio"},
        {"How much time until the zib lands?", "time"},
        {"k = 2. Which zonk number does it give?", "zonk number"},
        {"the blip is 3 kg", "blip"},  // no intent word: the opening phrase, for the readers to weigh
        {"blip speed ignoring the zorp for k = 2", "blip speed"},  // a negation ends the asked words
        {"what is the glim flux without zonk drag", "glim flux"},
        {"what is the blip speed gonna be?", "blip speed"},    // "gonna" ends them as "will" does
        {"how much glim flux my wobbler makes", "glim flux"},  // a possessive opens another noun phrase
        {"how much glim a wobbler needs", "glim"},             // a noun "much" counts is no verb before the article
        {"zorp rate please for k = 2", "zorp rate"},           // "please" ends them
        // A closing question of pronouns and hedges alone asks again: the words before it ask.
        {"Find the glim flux. I got 3 but the book says 4, which one is it really?", "glim flux"},
        {"what is the glim flux at 3 km? what number should i get, and in what unit?", "glim flux"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        EXPECT_EQ(joined(asked_phrase_words(tokenize(row.question))), row.head);
    }
}

// asked_phrase: the opening words' last word labels the value it runs into when it is short, or a
// noun of the model that names quantities of the value's dimension, unless only words of the scene
// stand before it.
TEST(AskedPhraseTable, AWordRunningIntoAValueOfItsDimensionLabelsIt) {
    const NounDimensions nouns = {{"heft", {parse_unit("kg")->dim}}};
    const auto head = [&](const char* question) {
        const std::vector<Token> tokens = tokenize(question);
        return joined(read_question_words(tokens, empty_vocabulary(), {}, &nouns).asked_phrase.head);
    };
    EXPECT_EQ(head("zorp rate heft 14 kg"), "zorp rate");
    EXPECT_EQ(head("zorp rate zb 14 kg"), "zorp rate");
    EXPECT_EQ(head("zorp heft 14 m"), "zorp heft");
    EXPECT_EQ(head("zorp rate glim 14 kg"), "zorp rate glim");
    // Words closing the question that do not ask ("... karman tsien") leave the label to its value.
    EXPECT_EQ(head("zorp rate zb 14 kg glim wob"), "zorp rate");
    // After an intent word too: "what is the zorp rate heft 14 kg".
    EXPECT_EQ(head("what is the zorp rate heft 14 kg"), "zorp rate");
    // Words of the scene alone before the short word leave it the asked word.
    ModelVocabulary vocabulary;
    vocabulary.scene_words.insert("yard");
    const std::vector<Token> tokens = tokenize("yard zb 14 kg");
    EXPECT_EQ(joined(read_question_words(tokens, vocabulary, {}, &nouns).asked_phrase.head), "yard zb");
    // A word of the scene running into a value labels it ("total zorp flying 250 m/s").
    const std::vector<Token> scene_label = tokenize("what is the zorp rate yard 14 m");
    EXPECT_EQ(joined(read_question_words(scene_label, vocabulary, {}, &nouns).asked_phrase.head), "zorp rate");
    // A head the model's phrases read as one quantity keeps its last word.
    vocabulary.phrases.push_back({{"zorp", "of", "heft"}, "zorp heft", {"zorp", "heft"}});
    const std::vector<Token> phrase_tokens = tokenize("zorp heft 14 kg");
    EXPECT_EQ(joined(read_question_words(phrase_tokens, vocabulary, {}, &nouns).asked_phrase.head), "zorp heft");
    // A short word and an extremum word after it label the value together ("cp min -0.45").
    vocabulary.extremum_words.insert("max");
    const std::vector<Token> extreme_tokens = tokenize("zorp rate zb max 14 kg");
    EXPECT_EQ(joined(read_question_words(extreme_tokens, vocabulary, {}, &nouns).asked_phrase.head), "zorp rate");
    const std::vector<Token> asked_extreme_tokens = tokenize("zorp max 14 kg");
    EXPECT_EQ(joined(read_question_words(asked_extreme_tokens, vocabulary, {}, &nouns).asked_phrase.head), "zorp");
}

// asked_phrase: words of the setting (of a scene, or of a phrase that implies a value) closing the head after a
// noun of the model say where, not what is asked ("Time SL to 8,000 ft?"); after another word they stay.
TEST(AskedPhraseTable, SettingWordsAfterANounOfTheModelEndTheHead) {
    const NounDimensions nouns = {{"heft", {parse_unit("kg")->dim}}};
    ModelVocabulary vocabulary;
    vocabulary.scene_words.insert("yard");
    vocabulary.implied_inputs.push_back(
        {.phrase = {"glim", "line"}, .meaning = "zorp", .unit = "m", .value = "0 m", .same_as = "", .unlike = ""});
    const struct {
        const char* question;
        const char* head;
    } rows[] = {
        {"k 2. Heft glim line to 3 m?", "heft"},
        {"what is the zorp heft yard for k 2", "zorp heft"},
        {"what is the zorp glim line for k 2", "zorp glim line"},
        {"what is the heft of the glim line", "heft"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        EXPECT_EQ(joined(read_question_words(tokens, vocabulary, {}, &nouns).asked_phrase.head), row.head);
    }
}

// asked_phrase: the symbols of an asked ratio are asked words, as its head words are.
TEST(AskedPhraseTable, TheSymbolsOfAnAskedRatioAreAsked) {
    const struct {
        const char* question;
        const char* symbol;
    } rows[] = {
        {"z0/z M0.85", "z"},
        {"what is z0/z at k 2", "z"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        EXPECT_TRUE(read_question_words(tokens, empty_vocabulary(), {}).asked_pieces.contains(row.symbol));
    }
}

// asked_phrase: a heading that opens the question and a colon or question mark closes before the
// values asks, counted ("3 zorp glim?") or a ratio in brackets ("(z0/z)max:"); a value opening it does not.
TEST(AskedPhraseTable, AnOpeningHeadingAsks) {
    const struct {
        const char* question;
        const char* head;
        std::optional<std::string> ratio;
    } rows[] = {
        {"3 zorp glim? k 2, q 4 kg", "zorp glim", std::nullopt},
        {"2 zorp glim: k 2, q 4 kg", "zorp glim", std::nullopt},
        {"(z0/z)max: k 2, q 4 kg", "", "z0/z"},
        {"3 kg zorp: k 2", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        const QuestionWords question = read_question_words(tokens, empty_vocabulary(), {});
        EXPECT_EQ(joined(question.asked_phrase.head), row.head);
        EXPECT_EQ(question.asked_ratio, row.ratio);
    }
}

// asked_phrase: a written ratio alone after the question restates what it asks, in place of its
// words ("how much flurbier"); a unit written there ("m/s") is no ratio.
TEST(AskedPhraseTable, ARatioAloneAfterTheQuestionRestatesIt) {
    const struct {
        const char* question;
        const char* head;
        std::optional<std::string> ratio;
    } rows[] = {
        {"How much flurbier is the zorp at k 2? z0/z", "z0", "z0/z"},
        {"How big is the zorp beside its neck at k 2? a/a*", "", "a/a*"},
        {"How fast is the zorp at k 2? m/s", "zorp", std::nullopt},
        {"How much flurbier is the zorp at z0/z 2?", "flurbier", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const QuestionWords question = read_question_words(tokenize(row.question), empty_vocabulary(), {});
        EXPECT_EQ(joined(question.asked_phrase.head), row.head);
        EXPECT_EQ(question.asked_ratio, row.ratio);
    }
}

// asked_phrase: "how many times" asks for a ratio of the subject its auxiliary opens, the verb aside.
TEST(AskedPhraseTable, HowManyTimesAsksARatioOfItsSubject) {
    const struct {
        const char* question;
        const char* head;
    } rows[] = {
        {"By how many times does the zorp glim jump?", "zorp glim ratio"},
        {"How many times does the zib grow across the blip?", "zib ratio"},
        {"How many times did it jump?", "times"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const QuestionWords question = read_question_words(tokenize(row.question), empty_vocabulary(), {});
        EXPECT_EQ(joined(question.asked_phrase.head), row.head);
    }
}

// asked_phrase: after "how much" and a subject, a verb of change asks for the change, a quantity of its own; another
// verb only says what the subject does.
TEST(AskedPhraseTable, AVerbOfChangeAfterHowMuchIsAsked) {
    const struct {
        const char* question;
        const char* head;
    } rows[] = {
        {"How much does the zorp glim drop at k 2?", "zorp glim drop"},
        {"how much does the zib increase across the blip", "zib increase"},
        {"How fast does the zorp glim drop at k 2?", "zorp glim"},
        {"How much does the zorp glim weigh at k 2?", "zorp glim"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const QuestionWords question = read_question_words(tokenize(row.question), empty_vocabulary(), {});
        EXPECT_EQ(joined(question.asked_phrase.head), row.head);
    }
}

// A zorp flow's input written by its symbol alone, "zdot", and a zibbo number.
constexpr const char* SYMBOL_LABEL_PACK = R"pack({
  "kinds": {"mass_flow": {"dim": ["1", "0", "-1"], "unit": "kg/s"}, "force": {"dim": ["1", "1", "-2"], "unit": "N"}},
  "relations": [],
  "terms": {},
  "procedures": [
    {"key": "test_zorp_push", "name": "Zorp push", "method": "F = 2 zdot", "primary": "F", "topic": "zorps",
     "keywords": ["zorp push"], "inputs": [{"symbol": "zdot", "kind": "mass_flow", "meaning": "zorp flow"},
                                           {"symbol": "Zi", "kind": "ratio", "meaning": "zibbo number"}],
     "outputs": [{"symbol": "F", "kind": "force", "meaning": "zorp push", "expr": {"*": [{"s": "zdot"}, {"n": 2}]}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "symbol_label_fixture",
  "version": "1"
})pack";

// asked_phrase: a symbol of the model, however long, labels the value of its dimension it runs into.
TEST(AskedPhraseTable, ASymbolRunningIntoAValueOfItsDimensionLabelsIt) {
    const std::shared_ptr<const ReaderModel> reader = reader_model(testing::load_fixture_pack(SYMBOL_LABEL_PACK));
    const struct {
        const char* question;
        const char* head;
    } rows[] = {
        {"zorp push zdot 14 kg/s", "zorp push"},
        {"zorp push zdot 14 m", "zorp push zdot"},
        // The word a generic noun follows names its quantity alone ("mach" of "mach number").
        {"zorp push zibbo 2.5 zdot 14 kg/s", "zorp push"},
        {"zorp push zibbo 14 kg/s", "zorp push zibbo"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        const QuestionWords question =
            read_question_words(tokens, reader->vocabulary, reader->dimensions, &reader->noun_dimensions);
        EXPECT_EQ(joined(question.asked_phrase.head), row.head);
    }
}

// asked_phrase: where the asked words start after "how" and its adverb and verb, and after "convert ... to".
TEST(AskedPhraseTable, AskedPhraseStartsPastHowAndItsVerb) {
    const struct {
        const char* question;
        const char* from_there;  // the words from the asked phrase's start to the sentence's end
    } rows[] = {
        {"how long is the period", "the period"},
        {"How far can the cart roll", "the cart roll"},
        {"how far away is the cart", "the cart"},  // a particle completing the adverb
        {"how long will it take to cool down", "cool down"},
        {"convert 100 zibs to zabs", "zabs"},
        {"how many m/s of loss", "loss"},
        // The noun phrase after a linking verb and its article is asked; after a pronoun the unit asks alone.
        {"how many metres is the zib above the zab", "the zib above the zab"},
        {"how many seconds is it until the zib lands", "seconds is it until the zib lands"},
        {"what zorp rate", "zorp rate"},
        {"Determine, in feet, the zorp height", "the zorp height"},  // the unit set off by commas
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        const auto [start, end] = intent_span(tokens);
        EXPECT_EQ(span_text(tokens, {asked_phrase_start(tokens, start), end}), row.from_there);
    }
}

// asked_range: without an intent word, a closing clause set off by a colon, a comma before a
// "?", a full stop after a value, an arrow or "= ?" asks; a clause that opens with a stop word, a
// negation or a word leaving something out does not.
TEST(AskedPhraseTable, ClosingClauseAsksWithoutAnIntentWord) {
    const struct {
        const char* question;
        const char* asked;  // empty: nothing asked by a closing clause
    } rows[] = {
        {"M1 = 3: second zeta?", "second zeta"},
        {"M1 = 3: second zeta.", "second zeta"},
        {"M1 = 3: second zeta", "second zeta"},
        {"bend 15, zorp rate 3, glim height?", "glim height"},
        {"zib 4 kPa -> zorp height", "zorp height"},
        {"k = 2, zap = ?", "zap"},
        {"k = 2, at the rim?", ""},
        {"k = 2, no wind?", ""},
        // A full stop right after the last value and its unit sets the closing words off too.
        {"zib 270/310, mass 12 t. total zap", "total zap"},
        {"zib 3 m/s. glim height thx", "glim height thx"},
        {"zib 3 m/s. Ignore the wind.", ""},
        // Brackets after the question mark leave the question before them.
        {"zib 3 m/s, glim height? (assume k = 2)", "glim height"},
        {"zib 3 m/s. glim height? minutes", "glim height"},  // a unit alone after the question mark
        // Closing words a "not" opens set aside what they name: the clause before them asks.
        {"M1 = 3: second zeta, not the first.", "second zeta"},
        // Sentences after the question mark state givens: the sentence it closes asks.
        {"M1 = 3: second zeta? The zib weighs 200 kg.", "second zeta"},
        {"bend 15. zorp rate 3, glim height? Zib 30 m/s.", "glim height"},
        // A closing clause that only states the setting or a choice of an input, said alone or with that input's
        // words, names nothing: the clause before it asks.
        {"M1 = 3: second zeta, yard?", "second zeta"},
        {"M1 = 3: second zeta, blip flow?", "second zeta"},
        {"M1 = 3: second zeta, blip?", "second zeta"},
        {"M1 = 3: second zeta, blip heft?", "blip heft"},
        // A closing condition stating a value leaves the words before it to ask.
        {"M1 = 3: zeta after the bend if it was 3 kg before?", "zeta after the bend"},
        {"M1 = 3: zeta after the bend when it is 3 kg ahead?", "zeta after the bend"},
        {"M1 = 3: zeta after the bend when it is wet?", "zeta after the bend when it is wet"},
        // Both at once: the condition before a closing clause that states the setting, or one a "not" opens.
        {"M1 = 3: zeta after the bend if it was 3 kg before, yard?", "zeta after the bend"},
        {"M1 = 3: zeta after the bend when it is 3 kg ahead, not the first.", "zeta after the bend"},
        // A word of a phrase that implies a value states the setting only with the rest of the phrase.
        {"M1 = 3: second zeta, heft is plain?", "second zeta"},
        {"M1 = 3: heft?", "heft"},
        {"M1 = 3, plain zib?", "plain zib"},
    };
    ModelVocabulary vocabulary;
    vocabulary.implied_inputs.push_back({{"heft", "is", "plain"}, "plain", "kg", "", "", ""});
    vocabulary.scene_words.insert("yard");
    vocabulary.choices["blip"] = {"blip", "blap", "flow"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        EXPECT_EQ(span_text(tokens, asked_quantity_range(tokens, intent_span(tokens), false, &vocabulary)), row.asked);
    }
}

// asked_range: after a heading, a phrase that labels no value asks; of headings one after
// another the last that asks. A request opening the question with a label for its object
// ("find zorp model: ...") asks as the labelled question does; with an article it asks itself.
TEST(AskedPhraseTable, PhraseAfterTheLastHeadingAsks) {
    const struct {
        const char* question;
        const char* asked;
    } rows[] = {
        {"leaf model: shaded light coefficient of an oval leaf, AR 6",
         "shaded light coefficient of an oval leaf , AR 6"},
        {"for my course: leaf model: shaded light of a leaf, AR 6", "shaded light of a leaf , AR 6"},
        {"for my course: leaf model: k = 2", "leaf model : k = 2"},
        {"leaf model: k = 2", ""},
        {"find leaf model: shaded light coefficient, AR 6", "shaded light coefficient , AR 6"},
        {"calculate zorp from 3 kg: total zeta", "total zeta"},
        {"Find the spray angle: blip at 3", "the spray angle : blip at 3"},
        {"What is leaf model: shaded light, AR 6", "is leaf model : shaded light , AR 6"},
        {"leaf homework, I am stuck: shaded light of a leaf, AR 6", "shaded light of a leaf , AR 6"},
        // A phrase labelling the question's last value asks, the question closing right after it, unless
        // it only states the setting ("oven" is a word of the scene).
        {"leaf model: shade at 3 km?", "shade at 3 km"},
        {"leaf model: shade at 3 km", "shade at 3 km"},
        {"leaf model: oven at 3 km, AR 6?", ""},
        {"leaf model: oven at 3 km and 4 km?", ""},
        {"leaf model: oven at 3 km", ""},
        {"leaf model: oven at 3 km?", ""},
        {"leaf model: a at 3 km?", "a at 3 km"},
        {"leaf model: a at 3 km", "a at 3 km"},
        // A comma or spaced dash sets the heading off as a colon does where the phrase after it
        // closes the question at a value; a phrase a list of values goes on after labels them.
        {"leaf model, shade at 3 km", "shade at 3 km"},
        {"leaf model - shade at 3 km", "shade at 3 km"},
        {"leaf model -- shade at 3 km", "shade at 3 km"},
        {"shaded light of leaves, each with k 3", ""},
        {"leaf model, oven at 3 km", ""},
        {"leaf model, shade at 3 km, AR 6", ""},
        {"leaf model, shaded light", ""},
        {"leaf model, k 3", ""},
        {"leaf model at 3 km, shade at 4 km", ""},
        {"leaf homework, I am stuck: shade at 3 km", "shade at 3 km"},
        // A phrase that opens with a count counts what is given.
        {"shaded light of a tree: three leaves with AR 6", ""},
    };
    ModelVocabulary vocabulary;
    vocabulary.scene_words.insert("oven");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        EXPECT_EQ(span_text(tokens, asked_quantity_range(tokens, intent_span(tokens), false, &vocabulary)), row.asked);
    }
}

// asked_unit: "in <unit>", "how many <unit>", a unit in brackets, a closing sentence naming the
// unit, and a unit written right after the asked words.
TEST(AskedPhraseTable, TheUnitTheResultIsAskedIn) {
    const struct {
        const char* question;
        std::optional<std::string> unit;
    } rows[] = {
        {"What is the blip speed in m/s?", "m/s"},
        {"How many minutes does the run take?", "min"},  // the unit as the model writes it
        {"what feed (kg) does the zorp take", "kg"},
        {"How long does it wobble? Answer in minutes.", "min"},
        {"what is the zorp rate deg/s at k = 2", "deg/s"},
        {"Blip minutes of a zorp at k = 2?", "min"},         // a unit's name after the one asked noun
        {"zorp delay blip 3 kg minutes?", "min"},            // after the last value's own unit
        {"What is the blip speed at 3 m/s?", std::nullopt},  // a value's unit is no asked unit
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        const std::optional<UnitRun> unit = asked_unit(tokens, intent_span(tokens));
        EXPECT_EQ(unit ? std::optional<std::string>(unit->text) : std::nullopt, row.unit);
    }
}

// asked_by_ratio: a ratio written among the asked words is asked; one after a colon, or running into
// a value (past "=" or "of"), labels that value.
TEST(AskedPhraseTable, ARatioAmongTheAskedWords) {
    const struct {
        const char* question;
        std::optional<std::string> ratio;
    } rows[] = {
        {"what is the Q/A at k = 2", "q/a"},
        {"what is the zorp rate: Q/A 11, 4 m", std::nullopt},
        {"find the zorp rate: k = 2, Q/A 11", std::nullopt},
        {"what is the zorp Q/A: k = 2", "q/a"},
        {"what is Q/A 11 for the zorp", std::nullopt},  // a ratio running into a value labels it
        {"what is Q/A = 11 for the zorp", std::nullopt},
        {"what zorp gives a Q/A of 11", std::nullopt},  // "of" before the value labels it too
        {"what is the Q/A of the zorp at k = 2", "q/a"},
        {"find: zorp density (kg/m³)", std::nullopt},  // a unit is no ratio
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        const std::vector<Token> tokens = tokenize(row.question);
        const std::pair<size_t, size_t> intent = intent_span(tokens);
        EXPECT_EQ(asked_ratio(tokens, {intent.first + 1, intent.second}, empty_vocabulary()), row.ratio);
    }
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask/ask_result.h"
#include "ask/question_layout.h"
#include "ask/readers/reader_model.h"
#include "ask/search/token.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

class AskQuestionLayout : public ::testing::Test {
protected:
    const ModelPack model = testing::load_ask_test_pack();

    std::string laid_out(const char* question) const {
        return written_text(without_layout(tokenize(question), *reader_model(model)));
    }
};

// A heading that numbers a pasted question states no value, however its number is written; the
// colon after a word that asks leaves the asked phrase after that word. The markers that number
// or bullet the items of a list, and a year naming an edition, state no value either.
TEST_F(AskQuestionLayout, HeadingsAndTheColonAfterAnAskingWordAreLeftOut) {
    const struct {
        const char* question;
        const char* read;
    } cases[] = {
        {"Exercise 4.7: A load of 3 kg moves at 4 m/s.", "A load of 3 kg moves at 4 m/s."},
        {"exercise 1.4: the load is 3 kg", "the load is 3 kg"},
        {"Q3) A load of 3 kg moves at 4 m/s.", "A load of 3 kg moves at 4 m/s."},
        {"Part 2(b): Find: the zorp of 3 kg", "Find the zorp of 3 kg"},
        {"(c) zorp in feet: m 3 kg, v 4 m/s", "zorp in feet: m 3 kg, v 4 m/s"},
        {"Ex. 2-14 Find the zorp of 3 kg", "Find the zorp of 3 kg"},
        {"Item 6.18 Given: m = 3 kg. Calculate: zorp", "Given: m = 3 kg. Calculate zorp"},
        {"Task 4.7.2. A load of 3 kg", "A load of 3 kg"},
        {"Blorp rig run 14: A load of 3 kg", "A load of 3 kg"},
        {"Given: 1) m = 3 kg 2) v = 4 m/s Find: zorp", "Given: m = 3 kg, v = 4 m/s Find zorp"},
        {"Given: (1) m = 3 kg (2) v = 4 m/s (3) t = 2 s", "Given: m = 3 kg, v = 4 m/s, t = 2 s"},
        {"Given: 1. m = 3.5 kg 2. v = 4 m/s", "Given: m = 3.5 kg, v = 4 m/s"},
        {"Given: - m = 3 kg - v = 4 m/s", "Given: m = 3 kg, v = 4 m/s"},
        {"1) m = 3 kg, 2) v = 4 m/s", "m = 3 kg, v = 4 m/s"},
        {"Given: m = 3 kg, the 1976 Blorp Tables", "Given: m = 3 kg, the Blorp Tables"},
        {"m = 3 kg by the 1962 U.S. tables", "m = 3 kg by the U.S. tables"},
        {"Blorp vibes (1983!): a load of 3 kg", "Blorp vibes (!): a load of 3 kg"},
        {"Got my blorp in 2019, a load of 3 kg", "Got my blorp in, a load of 3 kg"},
        {"From my 2019 exam: a load of 3 kg", "From my exam: a load of 3 kg"},
        // A heading ends at a spaced dash too, and headings may follow one another, parted by commas.
        {"Ex. 2.14 - find the zorp of 3 kg", "find the zorp of 3 kg"},
        {"Page 42, chapter 3: a load of 3 kg", "a load of 3 kg"},
        {"Chapter 7, question 12: a load of 3 kg", "a load of 3 kg"},
        {"Blorp 2019, Q4. A load of 3 kg", "A load of 3 kg"},
        {"Blorp 7 Q2: a load of 3 kg", "a load of 3 kg"},
        {"Blorp 2021 Q3 - a load of 3 kg", "a load of 3 kg"},
        // A textbook's section number alone heads its problem before a sentence's first word, as does one written onto
        // a word that is no symbol; a word heading may close before the article "A" too.
        {"3.2 Using a load of 3 kg, find the zorp", "Using a load of 3 kg, find the zorp"},
        {"12.7) A load of 3 kg moves at 4 m/s.", "A load of 3 kg moves at 4 m/s."},
        {"6.12: Object of 3 kg, find the zorp", "Object of 3 kg, find the zorp"},
        {"4.1 (a) Find the zorp of 3 kg", "Find the zorp of 3 kg"},
        {"4. A load of 3 kg", "A load of 3 kg"},
        {"7) Find the zorp of 3 kg", "Find the zorp of 3 kg"},
        {"4. (a) Find the zorp of 3 kg. (b) Find the glim. Answer (a).", "Find the zorp of 3 kg."},
        {"P3.2 Find the zorp of 3 kg", "Find the zorp of 3 kg"},  // "p" is a symbol, "P" none
        {"Item 3.4 A load of 3 kg", "A load of 3 kg"},
        // A sentence after the lettered parts choosing one of them asks that part alone.
        {"A load of 3 kg. Find (a) the zorp, (b) the blip and (c) the glim. Only part (b) is required here.",
         "A load of 3 kg. Find the blip"},
        {"m = 3 kg. (a) Find the zorp. (b) Find the glim. Answer (a) only.", "m = 3 kg. Find the zorp."},
        {"m = 3 kg. (a) Find the zorp. (b) Find the glim. Answer (b).", "m = 3 kg. Find the glim."},
        {"m = 3 kg. (a) Find the zorp. (b) Find the glim. (c) Find the blip. Do (b).", "m = 3 kg. Find the glim."},
        {"m = 3 kg. (a) Find the zorp. (b) Find the glim. Do part (a).", "m = 3 kg. Find the zorp."},
        // A ">" standing apart ends a sentence, as a reply's quote mark ends the line it quotes and an arrow the
        // givens.
        {"Re: Re: blorp rig > > m = 3 kg > zorp?", "Re: Re: blorp rig. m = 3 kg. zorp?"},
        {"> m = 3 kg, v 4 m/s > what is the zorp?", "m = 3 kg, v 4 m/s. what is the zorp?"},
        {"m 3 kg, v 4 m/s > zorp?", "m 3 kg, v 4 m/s. zorp?"},
        // A "|" standing apart parts the items of a pasted form; one glued to a word stays, as an absolute value's.
        {"zorp | m: 3 kg | v: 4 m/s |", "zorp; m: 3 kg; v: 4 m/s;"},
        {"| m | 3 kg | |v| 4 m/s", "m; 3 kg; |v| 4 m/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(laid_out(c.question), c.read);
    }
}

// A word and a number that state a value stay: a quantity of the model or a unit names the
// number, and a word that labels numbers again lists parts, each with its values. A number after
// "=" or an operator is a value, one numbered item or items not counted from 1 are no list, a dash
// not opening a list after a colon is a minus, and a year is only ever before a name or after "in"
// or a bracket, with no unit. A lettered
// part holding a value stays, as the part asked may need it. A ">" glued to "-" is an arrow that stays.
TEST_F(AskQuestionLayout, ValuesThatOpenAQuestionStay) {
    const char* const kept[] = {
        "Mass 3: speed 4 m/s, kinetic energy?",
        "Zorp 5 N downwards, find the zorp",
        "Leg 1: 3 kg at 4 m/s. Leg 2: 5 kg at 2 m/s",
        "Given: m = 3 kg, v = 4 m/s",
        "m 3: v 4 m/s",
        "v2. m 3 kg",
        "Zorp 5 kg: what is it?",
        "Zorp speed 5: load 3 kg, find the zorp",
        "Cruising 460 KZORP, find the zorp",
        "m = 1. v = 2. Find the zorp",
        "Given: 1) m = 3 kg",
        "Given: 2) m = 3 kg 3) v = 4 m/s",
        "Given: m - n = 3 kg - v = 4 m/s",
        "Given: x (1) = 3 kg (2) = 4 kg",
        "A load of 1976 KG moves at 4 m/s",
        "A load of 1976 kg",
        "m = 1976 Blorp",
        "A load of 1976 K. Then 2 m/s",
        "A load in 1976 kg",
        "A load of my 1976 kg",
        "Blorp 160, m 3 kg, v 4 m/s",
        "Blorp 160, mass 3 kg",
        "(a) Find the zorp of 3 kg. (b) Find the glim. Only (b) is needed.",
        "Find (a) the zorp and (b) the glim of 3 kg.",
        "m = 3 kg. (a) Find the zorp. (b) Find the glim. Skip (a).",
        "Re: m = 3 kg, v = 4 m/s",
        "m 3 kg, v 4 m/s -> zorp",
        // A number before its unit or a quantity's name, one after a label or written onto a symbol, one in lower-case
        // talk and one with a leading zero are values, not a section's number.
        "3.2 kg load at 4 m/s, find the zorp",
        "2.5 Pa load, find the zorp",
        "1.5 Speed, m 3 kg",
        "m 2.5 A load of 3 kg",
        "m2.5 A load of 3 kg",
        "12.2 load of 3 kg",
        "0.5 Using a load of 3 kg",
    };
    for (const char* question : kept) {
        SCOPED_TRACE(question);
        EXPECT_EQ(laid_out(question), question);
    }
}

// A heading's number is never a value: the question is answered as if it had none.
TEST_F(AskQuestionLayout, APastedQuestionIsAnsweredAsItsText) {
    const char* const questions[] = {
        "Exercise 8.5: A mass of 3 kg moves at 4 m/s. Find the kinetic energy.",
        "Q2) Given: m = 3 kg, v = 4 m/s. Find: the kinetic energy.",
        "Exercise 1.2  Given: m = 3 kg, v = 4 m/s. Find: the kinetic energy.",
        "3.2 A mass of 3 kg moves at 4 m/s. Find the kinetic energy.",
        "Problem 2.3 Given: 1) m = 3 kg 2) v = 4 m/s Find: the kinetic energy.",
        "Given: (1) m = 3 kg (2) v = 4 m/s Find: the kinetic energy.",
        "Given: - m = 3 kg - v = 4 m/s Find: the kinetic energy.",
        "Re: Re: blorp rig > m = 3 kg, v = 4 m/s > kinetic energy?",
        "kinetic energy | m: 3 kg | v: 4 m/s",
    };
    for (const char* question : questions) {
        SCOPED_TRACE(question);
        const JsonValue answer = ask_question(model, question);
        EXPECT_EQ(testing::text_of(answer, "outcome"), "SOLVED");
        EXPECT_EQ(testing::text_of(answer, "capability"), "demo_kinetic_energy");
    }
}

}  // namespace
}  // namespace ov

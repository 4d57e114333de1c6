#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/number_words.h"

namespace ov {
namespace {

std::string read_text(std::string_view question, std::vector<std::string>& notes) {
    return written_text(read_number_words(tokenize(question), notes));
}

// Numbers written in words read as numbers where they can only be a value: before a unit, as
// more than one number word, or as a count word closing its clause after a label.
TEST(AskNumberWords, NumbersInWordsReadAsValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"pulling seven and a half g", "pulling 7.5 g"},
        {"tilt ninety-eight and a half degrees", "tilt 98.5 degrees"},
        {"at one and a half thousand metres", "at 1500 metres"},
        {"twenty-two g/mol", "22 g/mol"},
        {"a hundred and twenty m", "120 m"},
        {"half a tonne at the end", "0.5 tonne at the end"},
        {"climbing half metre per second", "climbing 0.5 metre per second"},
        {"span seven and half metres", "span 7.5 metres"},
        {"zap three and half, zib 2", "zap 3.5, zib 2"},
        {"zib coeff one, zap 3", "zib coeff 1, zap 3"},
        {"zap 2, zib one?", "zap 2, zib 1?"},
        {"a zib of fourteen: zap?", "a zib of 14: zap?"},
        {"Zorp three in air", "Zorp 3 in air"},
        {"Zorp three upstream of the zib", "Zorp 3 upstream of the zib"},
        {"Zorp two behind it", "Zorp 2 behind it"},
        {"at zap two for the zib", "at zap 2 for the zib"},
        {"turns a quarter of a radian", "turns 0.25 radian"},
        {"zib coeff one-tenth, zap 3", "zib coeff 0.1, zap 3"},
        {"three quarters of the way", "0.75 of the way"},
        {"at zap three?", "at zap 3?"},
        {"zap two \xe2\x80\x94 zib?", "zap 2 - zib?"},
        {"the zib rises tenfold across it", "the zib rises 10 times across it"},
        {"a three-fold zap", "a 3 times zap"},
        {"zorp grew hundredfold", "zorp grew 100 times"},
        // Hundreds before each scale, largest first.
        {"at one hundred and twenty thousand feet", "at 120000 feet"},
        {"at thirty-five thousand feet", "at 35000 feet"},
        {"zap two and a half?", "zap 2.5?"},
        {"two million three hundred thousand kg", "2300000 kg"},
        {"fifteen hundred m", "1500 m"},
        {"a thousand and fifty m", "1050 m"},
        {"one thousand two hundred and five kg", "1205 kg"},
        // Digits said after a decimal point, and a sign said before a number.
        {"rotor of one point two metre diameter", "rotor of 1.2 metre diameter"},
        {"friction zero point zero four, CL 1", "friction 0.04, CL 1"},
        {"TSFC zero point five five per hour", "TSFC 0.55 per hour"},
        {"Cp is minus zero point six.", "Cp is -0.6."},
        {"the SAT is minus 45 degrees C", "the SAT is -45 degrees C"},
        {"OAT is plus 25", "OAT is 25"},
        {"at minus fifty degrees Celsius", "at -50 degrees Celsius"},
        {"zap three point one four one", "zap 3.141"},
        {"one hundred and twenty point five m", "120.5 m"},
        {"glide from 6 thousand feet", "glide from 6000 feet"},
        {"at minus 2.5 thousand ft", "at -2500 ft"},
        {"a twin of about 3 and a half tonnes", "a twin of about 3.5 tonnes"},
        {"zib 2 and three quarters m", "zib 2.75 m"},
        // A power of ten said after a number scales it.
        {"c two point two times ten to minus five kg/(N s)", "c 2.2e-05 kg/(N s)"},
        {"zib 3 times 10 to the power of 6 Pa", "zib 3e+06 Pa"},
        {"zap 1.5 times ten to the minus three, zib 2", "zap 0.0015, zib 2"},
        {"zib one point seven times ten to the minus five, zap 2", "zib 1.7e-05, zap 2"},
        // A digit word right before tens says the hundreds, as pilots say three-digit numbers.
        {"at two eighty knots", "at 280 knots"},
        {"one seventy four square feet of zib", "174 square feet of zib"},
        {"zap four fifty seconds", "zap 450 seconds"},
        {"zap one twenty-five, zib 2", "zap 125, zib 2"},
        // Three or more digits said one by one, "oh" for zero after the first.
        {"heading three one zero", "heading 310"},
        {"zib zero four five, zap 2", "zib 45, zap 2"},
        {"zap two oh five m", "zap 205 m"},
        // "point" opening a number after no determiner: the whole is zero.
        {"zap point eight, zib 2", "zap 0.8, zib 2"},
        {"zap point oh two m", "zap 0.02 m"},
        {"e point eight five", "e 0.85"},
        {"a zap of point six per hour", "a zap of 0.6 per hour"},
        {"CD0 point zero one eight?", "CD0 0.018?"},
        // "comma" said between a whole and its digits, as the decimal mark is said in much of the world.
        {"at eleven comma five kilometers", "at 11.5 kilometers"},
        {"zorp two comma five zib ratio", "zorp 2.5 zib ratio"},
        {"zib zero comma five zero zero m", "zib 0.5 m"},
        {"zib two hundred comma five", "zib 200.5"},
        // "percent" or "per cent" after a number, in words or typed, is the mark "%".
        {"with eighty percent zib", "with 80% zib"},
        {"zap 85 per cent, zib 2", "zap 85%, zib 2"},
        {"ninety-two point five percent of it", "92.5% of it"},
    };
    for (const auto& [question, read] : cases) {
        SCOPED_TRACE(question);
        std::vector<std::string> notes;
        EXPECT_EQ(read_text(question, notes), read);
        EXPECT_EQ(notes.size(), 1u);
    }
}

// Count words that count things or point at one stay words.
TEST(AskNumberWords, CountsAndPronounsStayWords) {
    const char* const cases[] = {
        "two zibs of 15 kN each",
        "the 100 fpm one)",
        "the other two?",
        "about the quarter chord",
        "one of the zibs, 3 kN",
        "the weight of one, 3 kN",
        "half a zib",
        "half the zib",
        "half chord of zap",
        "I mean the heavy one.",
        "the other two in the row",
        "no, this zib one, 3 kN",
        "two in a row",
        "a quarter chord",
        "which one?",
        "zaps: two.",
        "first stage",
        "single zib",
        "onefold zib",
        "manifold zap",
        "the point two zibs meet",
        "300 K minus 20 K",
        "zib minus zap",
        "zero lift",
        "one or two zibs",
        "one and twenty zibs",
        "oh, the two zibs",
        "oh two three zibs",
        "the point eight zibs meet",
        "what percent of the zib",
        "zap per cent",
    };
    for (const char* question : cases) {
        SCOPED_TRACE(question);
        std::vector<std::string> notes;
        EXPECT_EQ(read_text(question, notes), question);
        EXPECT_TRUE(notes.empty());
    }
}

// Numbers said one after another, with no mark between them, are the items of a list: "three twenty" says the
// hundreds of the next item, not the ones of "eighty", and a digit before "point" the whole of the next.
TEST(AskNumberWords, NumbersSaidOneAfterAnotherAreAList) {
    const std::pair<const char*, const char*> cases[] = {
        {"zib two eighty three twenty and four forty s", "zib 280, 320 and 440 s"},
        {"zap zero point zero eight zero point one and zero point one two", "zap 0.08, 0.1 and 0.12"},
        {"zib one point two five point five m", "zib 1.2, 5.5 m"},
        {"zib three hundred four hundred s", "zib 300, 400 s"},
        {"zib eighty three kg", "zib 83 kg"},
    };
    for (const auto& [question, read] : cases) {
        SCOPED_TRACE(question);
        std::vector<std::string> notes;
        EXPECT_EQ(read_text(question, notes), read);
    }
}

// A "comma" said between numbers that read as no decimal leaves the words around it unread, for the read-back to
// refuse: a list said with commas, three digits that may group thousands.
TEST(AskNumberWords, ACommaSaidInAListOrBeforeThousandsIsNoDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"zib one comma two comma three", "zib one comma two comma 3"},
        {"zib eleven comma five zero zero m", "zib eleven comma 500 m"},
        {"zib eleven comma five hundred m", "zib eleven comma 500 m"},
    };
    for (const auto& [question, read] : cases) {
        SCOPED_TRACE(question);
        std::vector<std::string> notes;
        EXPECT_EQ(read_text(question, notes), read);
    }
}

TEST(AskNumberWords, ANoteSaysTheWordsAndTheNumber) {
    std::vector<std::string> notes;
    read_text("pulling seven and a half g", notes);
    EXPECT_EQ(notes, std::vector<std::string>{"'seven and a half' read as 7.5"});
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "ask/words/typed_numbers.h"
#include "ask/words/unit_run.h"
#include "ask/words/written_notation.h"
#include "base/lib/json_value.h"

namespace ov {
namespace {

// Units written with a qualifier of their quantity, as a model's vocabulary gives them.
const ModelVocabulary& pace_words() {
    static const ModelVocabulary vocabulary = read_model_vocabulary(parse_json(R"({"qualified_units": [
        {"written": "mbrisk", "unit": "mph", "words": "brisk pace"},
        {"written": "msteady", "unit": "mph", "words": "steady pace"},
        {"written": "brisk", "after_unit_of": "m/s", "words": "brisk pace"},
        {"written": "zm", "unit": "km"},
        {"written": "sbrisk", "unit": "mph", "words": "brisk pace", "before_number_only": true}]})")
                                                                        .value());
    return vocabulary;
}

// The joined tokens written back as texts, numbers by their values.
std::string joined_text(std::string_view question) {
    std::string text;
    for (const Token& token : join_typed_numbers(tokenize(question), pace_words())) {
        if (!text.empty()) text += ' ';
        if (token.kind != TokenKind::Number) {
            text += token.text;
            continue;
        }
        char buffer[32];
        text += std::string(buffer,
                            std::to_chars(buffer, buffer + sizeof buffer, token.value, std::chars_format::fixed).ptr);
    }
    return text;
}

// A ratio or a product with π far from 1 has no fixed-point text of a few digits: its number
// keeps a text all the same, one that reads back as its value.
TEST(AskTypedNumbers, NumbersFarFromOneKeepATextOfTheirValue) {
    for (const char* question : {"ratio 1e300:3", "a 1e-300:7 ratio", "a 1e300π slope"}) {
        const std::vector<Token> tokens = join_typed_numbers(tokenize(question), pace_words());
        const auto number = std::find_if(tokens.begin(), tokens.end(),
                                         [](const Token& token) { return token.kind == TokenKind::Number; });
        ASSERT_NE(number, tokens.end()) << question;
        EXPECT_FALSE(number->text.empty()) << question;
        EXPECT_EQ(std::strtod(number->text.c_str(), nullptr), number->value) << question << ": " << number->text;
    }
}

TEST(AskTypedNumbers, NumbersAsPeopleWriteThemReadAsOneNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"at 11,000 m", "at 11000 m"},
        {"1,000,000 kg", "1000000 kg"},
        {"101,325 Pa", "101325 Pa"},
        {"36 089 ft", "36089 ft"},
        {"1 000 000.5 m", "1000000.5 m"},
        {"120 000 kg", "120000 kg"},
        {"a 9:1 mix ratio", "a 9 mix ratio"},
        {"ratio 3:2", "ratio 1.5"},
        {"gamma 5/3", "gamma 1.6666666666666667"},
        {"from 3/4 mile up", "from 0.75 mile up"},
        {"isp 280/340 s", "isp 280 / 340 s"},
        {"stages 1/2/3", "stages 1 / 2 / 3"},
        {"at 06:30 we were at 5 km", "at we were at 5 km"},
        {"at 14:05, 20:1", "at , 20"},
        {"mix ratio of 9 to 1", "mix ratio of 9"},
        {"23 h 56 min", "1436 min"},
        {"1 hour and 30 minutes", "90 minutes"},
        {"2 min 30 s soak", "150 s soak"},
        {"1.5e3 m", "1500 m"},
        {"a 2π slope", "a 6.283185307179586 slope"},
        {"a 2pi slope", "a 6.283185307179586 slope"},
        {"a 2 pi slope", "a 6.283185307179586 slope"},
        {"at 2 pies", "at 2 pies"},
        {"450 MBRISK at", "450 mph brisk pace at"},
        {"280 MSTEADY", "280 mph steady pace"},
        {"240 m/s BRISK", "240 m / s brisk pace"},
        {"240 m BRISK", "240 m BRISK"},
        {"the BRISK is 240 m/s", "the BRISK is 240 m / s"},
        {"1,450 MBRISK", "1450 mph brisk pace"},
        {"SBRISK 300 at", "300 mph brisk pace at"},
        {"300 SBRISK at", "300 SBRISK at"},
        {"a 1,200 zm leg", "a 1200 km leg"},
        {"soak 1.6 × 10^-5 s", "soak 0.000016 s"},
        {"8*10^-8 kg", "0.00000008 kg"},
        {"2.5x10-3 m", "0.0025 m"},
        {"3 x 10^4 N", "30000 N"},
        {"soak 1.7 × 10⁻⁵ s", "soak 0.000017 s"},
        {"3*10⁴ N", "30000 N"},
        {"soak 5.4 x10^4 s", "soak 54000 s"},
        // A decimal comma: one or two digits after a comma that touches both numbers.
        {"a 1,5 m chord", "a 1.5 m chord"},
        {"at 0,25 bar", "at 0.25 bar"},
        // A comma or full stop after the decimals closes the number; a lone 0 before the comma takes any digits.
        {"mu 0,35, soak 2", "mu 0.35 , soak 2"},
        {"mu 1,5.", "mu 1.5 ."},
        {"at 0,025 bar", "at 0.025 bar"},
        {"0,07; 0,09 and 0,11", "0.07 ; 0.09 and 0.11"},
        {"1,500 kg", "1500 kg"},
        {"at 2_000 m", "at 2000 m"},
        {"at \uFF13\uFF15,000 ft", "at 35000 ft"},
        // A value taken back by another of its quantity is read as the correction alone.
        {"a soak of 10 psi, no wait, 12 psi", "a soak of 12 psi"},
        {"soak 300 s \u2014 correction, 320 s.", "soak 320 s ."},
        {"a soak of 20 pounds per square inch? no wait, 12 psi", "a soak of 12 psi"},
        {"soak 300 s, no wait, 12 psi", "soak 300 s , no wait , 12 psi"},
        {"soak 300 s, no wind, 320 s", "soak 300 s , no wind , 320 s"},
        // Its label may be said again; a number of no unit is taken back only after its label, by another of none.
        {"at 7 km \u2014 sorry, at 9 km \u2014 soak", "at 9 km - soak"},
        {"zib 1.4 \u2014 sorry, zib 1.6.", "zib 1.6 ."},
        {"zib 1.3, I mean 1.4: soak", "zib 1.4 : soak"},
        {"zib 1.4, no, make it zib 1.3", "zib 1.3"},
        // Stop words may follow the taking back: "I meant", "make that", "sorry, from".
        {"at 5 km, sorry I meant 6 km", "at 6 km"},
        {"at 5 km - make that 6 km", "at 6 km"},
        {"at 5 km, sorry, from 6 km", "at 6 km"},
        {"soak 300 s and no more than 320 s", "soak 300 s and no more than 320 s"},
        // The words after the value may be said again after the correction; "..." may end the taken back.
        {"55 g at zib... no wait, 58 g at zib, soak", "58 g at zib , soak"},
        {"55 g at zib, no wait, 58 g at zib", "58 g at zib"},
        {"soak of 90 min... sorry, make that 100 min.", "soak of 100 min ."},
        {"55 g at zib, no wait, 58 g at zab", "55 g at zib , no wait , 58 g at zab"},
        {"55 g at zib, no wait, 58 g", "55 g at zib , no wait , 58 g"},
        {"zib 1.4 up, no wait, zib 1.6 up", "zib 1.6 up"},
        {"zib 1.4 up, no wait, zib 1.6 down", "zib 1.4 up , no wait , zib 1.6 down"},
        {"zib 1.4, no flaps 2.1", "zib 1.4 , no flaps 2.1"},
        {"1.4, no, 1.6", "1.4 , no , 1.6"},
        {"zib 1.4, no wait, 12 psi", "zib 1.4 , no wait , 12 psi"},
        {"zib 1.4, no wait, zab 1.6", "zib 1.4 , no wait , zab 1.6"},
        {"at 1\u2009000 m", "at 1000 m"},
        {"r (-3 000, 6 500, 0) km", "r ( -3000 , 6500 , 0 ) km"},
        // Lists, ranges and numbers that stand apart stay as written.
        {"Soak 300, 350, 450 s", "Soak 300 , 350 , 450 s"},
        {"300,350,450", "300 , 350 , 450"},
        {"1,234,56", "1 , 234 , 56"},
        {"1,5,7", "1 , 5 , 7"},
        {"1,5.2", "1 , 5.2"},
        {"300 350 450", "300 350 450"},
        {"101 325 Pa", "101 325 Pa"},
        {"r (-3, 6 500, 0) km", "r ( -3 , 6 500 , 0 ) km"},
        {"from 9 to 1", "from 9 to 1"},
        {"0 to 1 km", "0 to 1 km"},
        {"9 : 1", "9 : 1"},
        {"5 min 30 min", "5 min 30 min"},
        {"2 h, 30 min", "2 h , 30 min"},
        {"a 2 x 10 m pad", "a 2 x 10 m pad"},
        {"2 x 10 ^ 3", "2 x 10 ^ 3"},
    };
    for (const auto& [question, joined] : cases) EXPECT_EQ(joined_text(question), joined) << question;
}

// A kind of pace written with the value binds it to inputs of that kind, or of no kind.
// A 2 or a 3 joined to a "d" before a word counts dimensions: no number of days is read there.
// Written apart, at the end, or joined to more letters, it is a number and its unit.
TEST(AskTypedNumbers, ACountOfDimensionsIsNoValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"a 2D blip of 15 deg", "a blip of 15 deg"},
        {"the 3d zorb slope", "the zorb slope"},
        {"i am 3d printing a zorb", "i am printing a zorb"},
        {"a soak of 3 d at 20 deg", "a soak of 3 d at 20 deg"},
        {"soak 2d", "soak 2 d"},
        {"a 4D blip", "a 4 D blip"},
    };
    for (const auto& [question, joined] : cases) EXPECT_EQ(joined_text(question), joined) << question;
}

TEST(AskTypedNumbers, PaceKindsBindTheirValues) {
    const ModelVocabulary& words = pace_words();
    const std::vector<Token> tokens = join_typed_numbers(tokenize("250 MSTEADY at 3 km"), words);
    ASSERT_EQ(qualifier_at(tokens, 2, words), std::optional<std::string>("steady pace"));
    EXPECT_FALSE(qualifier_at(tokens, 3, words));
    EXPECT_TRUE(takes_qualified("steady pace (m/s, mph)", "steady pace", words));
    EXPECT_FALSE(takes_qualified("brisk pace (m/s, mph)", "steady pace", words));
    EXPECT_TRUE(takes_qualified("shaft (axial) speed", "steady pace", words));
    // A reader without the model's words reads "MSTEADY" as no unit.
    EXPECT_EQ(join_typed_numbers(tokenize("250 MSTEADY")).size(), 2u);
}

// Inside parentheses a space between two unit symbols is their product, as printed; outside
// them a space ends the unit, and a space after an operator leaves it incomplete.
TEST(AskTypedNumbers, SpaceBetweenUnitsInParenthesesIsAProduct) {
    const std::pair<const char*, const char*> cases[] = {
        {"287 J/(kg K)", "J/(kg*K)"},    {"0.6 kg/(N s)", "kg/(N*s)"},
        {"0.45 lb/(hp h)", "lb/(hp*h)"}, {"0.6 lb/(lbf*h)", "lb/(lbf*h)"},
        {"9.81 m/s s", "m/s"},           {"2 kg m", "kg"},
        {"0.6 kg/( N s)", "kg"},         {"0.65 lbm/(lbf hr)", "lb/(lbf*hr)"},
    };
    for (const auto& [question, unit] : cases) {
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(question), 0);
        ASSERT_TRUE(run) << question;
        EXPECT_EQ(run->text, unit) << question;
    }
    const std::optional<UnitRun> product = read_unit_after_number(tokenize("287 J/(kg K)"), 0);
    EXPECT_EQ(product->unit.dim, parse_unit("m^2/(s^2*K)")->dim);
}

// A unit may begin with a 1 that a "/" touches ("0.65 1/h"), its tokens the unit's; a product
// after the one "/" of a unit is all of its denominator ("J/kg*K"), as people write it.
TEST(AskTypedNumbers, PerTimeAndAProductAfterTheSlash) {
    struct Case {
        const char* question;
        const char* unit;
        size_t count;
    };
    const Case cases[] = {
        {"0.65 1/h", "1/h", 3},
        {"0.7 1/hr, 3 m", "1/hr", 3},
        {"330 J/kg*K", "J/(kg*K)", 5},
        {"330 J/kg·K", "J/(kg*K)", 5},
        {"2 N*m/s", "N*m/s", 5},
        {"6 J/(kg*K)", "J/(kg*K)", 7},
        {"3 1 /h", "", 0},
        {"0.5 lb/lbf/hr", "lb/lbf/hr", 5},
    };
    for (const Case& c : cases) {
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(c.question), 0);
        EXPECT_EQ(run ? run->text : "", c.unit) << c.question;
        EXPECT_EQ(run ? run->count : 0, c.count) << c.question;
    }
    EXPECT_EQ(read_unit_after_number(tokenize("330 J/kg*K"), 0)->unit.dim, parse_unit("J/(kg*K)")->dim);
    EXPECT_EQ(read_unit_after_number(tokenize("0.65 1/h"), 0)->unit.dim, parse_unit("1/s")->dim);
}

// A hyphen touching both the number and a unit word joins them ("a 60-tonne load"); a hyphen
// before a word that is no unit, or spaced, joins nothing.
TEST(AskTypedNumbers, AHyphenJoinsANumberToItsUnit) {
    struct Case {
        const char* question;
        const char* unit;  // "" when none is read
        size_t count;      // the tokens after the number, the hyphen among them
    };
    const Case cases[] = {
        {"60-tonne load", "t", 2}, {"12-hour period", "h", 2}, {"30-deg ramp", "deg", 2},
        {"5-m/s gust", "m/s", 4},  {"4-tier stack", "", 0},    {"5 - kg", "", 0},
    };
    for (const Case& c : cases) {
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(c.question), 0);
        EXPECT_EQ(run ? run->text : "", c.unit) << c.question;
        EXPECT_EQ(run ? run->count : 0, c.count) << c.question;
    }
}

TEST(AskTypedNumbers, UnitsReadAsTheQuantityMeansThem) {
    const Dimension temperature = parse_unit("K")->dim, force = parse_unit("N")->dim, mass = parse_unit("kg")->dim;
    struct Case {
        const char* question;
        const Dimension* wanted;
        const char* meant;  // "" when the unit does not fit
    };
    const Case cases[] = {
        {"86 F", &temperature, "degF"}, {"30 C", &temperature, "degC"}, {"2400 lb", &force, "lbf"},
        {"2400 lbs", &force, "lbf"},    {"2400 lb", &mass, "lb"},       {"86 F", &force, ""},
        {"5 kg", &force, ""},
    };
    for (const Case& c : cases) {
        const std::optional<UnitRun> run = read_unit_after_number(tokenize(c.question), 0);
        ASSERT_TRUE(run) << c.question;
        const std::optional<UnitRun> meant = unit_for_dimension(*run, *c.wanted);
        EXPECT_EQ(meant ? meant->text : "", c.meant) << c.question;
    }
}

TEST(AskTypedNumbers, UnitsNumberRatiosAndTheCapabilitysRatiosAreNotation) {
    ProcedureSpec procedure;
    procedure.inputs.resize(2);
    procedure.inputs[0].symbol = "T0_T";
    procedure.inputs[1].symbol = "fLD";
    procedure.outputs.resize(3);
    procedure.outputs[2].symbol = "CLmax";
    procedure.outputs[0].meaning = "load-to-depth ratio L/D";
    procedure.outputs[1].meaning = "area ratio A/A*";
    procedure.outputs[1].symbol = "c_star";
    const std::pair<const char*, const char*> cases[] = {
        // The flags of the tokens, one character each: 1 notation, 0 not.
        {"flow at 250 kg/s and 120 miles", "000111001"},
        {"what is the L/D at 3/4", "0000100010"},
        {"A/A* and T0/T", "01010010"},
        {"the T/W of it", "000000"},
        {"L / D", "000"},
        {"rate of turn in deg/s", "0000010"},
        {"the W/S of a rack", "0000000"},
        {"c* of a mixture and x*", "01000000"},
        {"fL*/D at", "01100"},
        {"gL*/D at", "00000"},
        {"CL max 2.4 and CL 2", "110000"},
    };
    for (const auto& [question, expected] : cases) {
        const std::vector<Token> tokens = tokenize(question);
        const std::vector<bool> notation =
            written_notation(read_question_words(tokens), procedure, capability_ratios(procedure));
        std::string flags;
        for (const bool flag : notation) flags += flag ? '1' : '0';
        EXPECT_EQ(flags, expected) << question;
    }
}

// A written ratio or starred symbol names a symbol one by one, and any of a set alike.
TEST(AskTypedNumbers, WrittenRatiosNameTheirSymbols) {
    struct Case {
        const char* ratio;
        const char* symbol;
        bool names;
    };
    const Case cases[] = {
        {"Z/Q", "ZQ", true},  {"z0/z", "Z0_Z", true},  {"fZ*/Q", "fZQ", true}, {"c*", "c_star", true},
        {"Z/Q", "QZ", false}, {"z0/z", "Z_Z0", false}, {"fZ*/Q", "fZ", false}, {"c*", "c_z", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ratio_names_symbol(c.ratio, c.symbol), c.names) << c.ratio << " " << c.symbol;
        EXPECT_EQ(ratio_names_any_symbol(c.ratio, {"blip", c.symbol, "zorb"}), c.names) << c.ratio << " " << c.symbol;
    }
    EXPECT_FALSE(ratio_names_any_symbol("Z/Q", {}));
}

}  // namespace
}  // namespace ov

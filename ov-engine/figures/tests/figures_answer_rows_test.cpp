// Answer rows as the figures read them: phrases, labels, numbers, matrices and text rules.
#include <gtest/gtest.h>

#include "figures/context/answer_rows.h"
#include "figures/svg/label_text.h"

namespace ov {
namespace {

// Number texts that read as infinity are kept as written, the way the engine passes them on.
JsonValue json(std::string_view text) {
    Expected<JsonValue, JsonError> parsed = parse_json(text);
    return parsed ? *parsed : JsonValue::number_text(std::string(text));
}

OutputRow row(std::string name, std::string unit, std::string_view value, std::string meaning = "") {
    return {std::move(name), std::move(unit), std::move(meaning), json(value)};
}

TEST(ValuePhrase, NumbersListsComplexAndLabels) {
    const struct {
        OutputRow row;
        std::optional<std::string> phrase;
    } cases[] = {
        {row("v", "m/s", "12.3456"), "v = 12.35 m/s"},
        {row("v", "1", "12.3456"), "v = 12.35"},
        {row("T", "K", "288.15"), "T = 288.15 K"},  // five digits where they tell the value exactly
        {row("v", "", "1e400"), std::nullopt},
        {row("v", "m", "[1,2,3,4,5]"), "v = [1, 2, 3, 4 and 1 more] m"},
        {row("v", "m", "[1,2,3,4]"), "v = [1, 2, 3, 4] m"},
        {row("v", "m", "[]"), std::nullopt},
        {row("v", "m", R"([1,"a"])"), std::nullopt},
        {row("z", "V", R"({"re":1,"im":-2})"), "z = 1 - 2i"},
        {row("z", "V", R"({"re":1,"im":0})"), "z = 1"},
        {row("ok", "", "true"), "ok = yes"},
        {row("s", "", R"("")"), std::nullopt},
        {row("s", "", R"(")" + std::string(49, 'a') + R"(")"), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(value_phrase(c.row), c.phrase) << c.row.name;
    std::string long_list = "[0";
    for (int i = 1; i < 401; ++i) long_list += "," + std::to_string(i);
    EXPECT_EQ(value_phrase(row("v", "", long_list + "]")), std::nullopt);
}

TEST(AnswerRows, ReferencesAndAxisLabels) {
    OutputRow labelled = row("p0_p", "", "2", "stagnation-to-static pressure ratio p0/p");
    labelled.label = "Stagnation-to-static pressure ratio";
    const std::vector<OutputRow> rows{row("x", "kg", "[1,2,3]"),
                                      row("w", "N", "1e999"),
                                      row("m", "", "2", std::string(60, 'q')),
                                      row("fLD", "", "1", "f L*/D"),
                                      row("v1", "km/s", "[1,2]", "departure velocity vector"),
                                      labelled};
    // A symbol is never re-cased, a meaning is never cut: the axis fits it by measure. An entry is
    // named by its component: z of three in a unit, x of a velocity.
    EXPECT_EQ(axis_label(rows, {"x", 2}), "x, z (kg)");
    EXPECT_EQ(axis_label(rows, {"m", std::nullopt}), "Q" + std::string(59, 'q'));
    EXPECT_EQ(axis_label(rows, {"fLD", std::nullopt}), "f L*/D");
    EXPECT_EQ(axis_label(rows, {"v1", 0}), "Departure velocity vector, x (km/s)");
    // The declared label names the axis rather than the symbol or the sentence.
    EXPECT_EQ(axis_label(rows, {"p0_p", std::nullopt}), "Stagnation-to-static pressure ratio");
    EXPECT_EQ(row_label(nullptr, "q"), "q");
    EXPECT_EQ(entry_name({"v", 0}), "v[1]");
    EXPECT_EQ(answer_number(rows, {"x", 2}), 3.0);
    EXPECT_EQ(answer_number(rows, {"x", 3}), std::nullopt);
    EXPECT_EQ(answer_number(rows, {"w", std::nullopt}), std::nullopt);
    EXPECT_EQ(answer_number(rows, {"nope", std::nullopt}), std::nullopt);
}

TEST(AnswerRows, MatricesAndInputTexts) {
    EXPECT_EQ(matrix_from_value(json("[[1,2],[3,4]]")), (Matrix{{1, 2}, {3, 4}}));
    EXPECT_EQ(matrix_from_value(json("[[1,2],[3]]")), std::nullopt);
    std::string rows41 = "[[1]";
    for (int i = 0; i < 40; ++i) rows41 += ",[1]";
    EXPECT_EQ(matrix_from_value(json(rows41 + "]")), std::nullopt);
    EXPECT_EQ(input_value_text(InputValue(2.5)), "2.5");
    EXPECT_EQ(input_value_text(InputValue(int64_t{-3})), "-3");
    EXPECT_EQ(input_value_text(InputValue(std::string("3 m"))), "3 m");
    EXPECT_EQ(input_value_text(InputValue(json("true"))), "true");
    EXPECT_EQ(input_value_text(InputValue(json("[1]"))), std::nullopt);
    EXPECT_EQ(value_list_texts({"a", "b"}, {1.23456, std::nullopt}),
              (std::vector<std::string>{"a: 1.235", "b: no answer"}));
}

// Marked texts: four digits of an answer without an exponent where plain digits stay short, and
// an entered value with the digits it was typed with.
TEST(MarkedNumbers, PlainDigitsAndEnteredDigits) {
    const struct {
        double x;
        const char* plain;
        const char* entered;
    } cases[] = {
        {13490.2, "13490", "13490.2"},      {288.15, "288.15", "288.15"},       {6670, "6670", "6670"},
        {1.68751, "1.688", "1.68751"},      {1.6875, "1.6875", "1.6875"},       {-0.04428, "-0.04428", "-0.04428"},
        {35786000, "35786000", "35786000"}, {35786400, "35790000", "35786400"}, {0.1, "0.1", "0.1"},
        {1.5e-7, "1.5×10⁻⁷", "1.5×10⁻⁷"},   {2.5e12, "2.5×10¹²", "2.5×10¹²"},   {1.0 / 3, "0.3333", "0.333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain_digits(c.x), c.plain) << c.x;
        EXPECT_EQ(entered_number(c.x), c.entered) << c.x;
    }
}

TEST(LeadingNumber, NumberAndUnitOrNothing) {
    using Read = std::optional<std::pair<double, std::string>>;
    const struct {
        const char* text;
        Read expected;
    } cases[] = {
        {"12.5 kg", Read{{12.5, "kg"}}}, {"\u22123 m", Read{{-3, "m"}}},
        {"2e3 N", Read{{2000, "N"}}},    {"5eV", Read{{5, "eV"}}},
        {"1e", Read{{1, "e"}}},          {" .5 ", Read{{0.5, ""}}},
        {"+4 ft", Read{{4, "ft"}}},      {"3 + x", std::nullopt},
        {"2*(x)", std::nullopt},         {".", std::nullopt},
        {"abc", std::nullopt},           {"1.2.3", std::nullopt},
        {"1e999 m", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_number(c.text), c.expected) << c.text;
}

TEST(LabelText, CaseAndParentheticalRules) {
    EXPECT_EQ(capitalize_first("\u00dfe"), "SSe");
    EXPECT_EQ(capitalize_first(""), "");
    EXPECT_EQ(capitalize_first("zero-lift drag"), "Zero-lift drag");
    // A leading symbol keeps its case: the Fanno f is no force F, p/p* no P/p*.
    for (const char* symbol : {"f L*/D with the Darcy friction factor", "p/p*", "a", "rho/rho*", "Mach number"}) {
        EXPECT_EQ(capitalize_first(symbol), symbol);
    }
    EXPECT_EQ(lower_first_letter("Speed of sound"), "speed of sound");
    EXPECT_EQ(lower_first_letter("Stagnation-to-static pressure"), "stagnation-to-static pressure");
    for (const char* unchanged : {"ISA density", "A wing", "Cd0 value", " Speed", "speed", "Mach number",
                                  "Reynolds number", "Prandtl-Meyer angle", "Earth central angle"}) {
        EXPECT_EQ(lower_first_letter(unchanged), unchanged);
    }
    EXPECT_EQ(strip_parenthetical("Density (sea level)"), "Density");
    EXPECT_EQ(strip_parenthetical("f(x)"), "f(x)");
    EXPECT_EQ(strip_parenthetical(" (all)"), "");
}

}  // namespace
}  // namespace ov

// Request values and their coercion by declared input type, with the exact messages.
#include <gtest/gtest.h>

#include <cmath>

#include "base/lib/input_value.h"
#include "base/num/integer_text.h"
#include "engine/coerce/coerce_input.h"
#include "engine/coerce/input_text.h"
#include "engine/coerce/read_number.h"
#include "engine/coerce/thousands_separators.h"

namespace ov {
namespace {

JsonValue json(std::string_view text) {
    auto value = parse_json(text);
    if (!value) ADD_FAILURE() << value.error().text();
    return *value;
}

InputValue from_json(std::string_view text) { return value_from_json(json(text)); }

// A request value read as the JSON entry reads requests, numbers beyond the double range included.
InputValue from_request_json(std::string_view text) {
    return value_from_json(parse_json(text, NumberRange::Any).value());
}

InputSpec spec_of(std::string type, std::string symbol = "x") {
    InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.type = std::move(type);
    return spec;
}

// The coerced value, or its message ("<shape>" for a shape mismatch).
std::string outcome(const InputSpec& spec, const InputValue& value) {
    const CoerceResult result = coerce_input(spec, value);
    if (!result) return result.error().message.value_or("<shape>");
    return std::visit(
        [](const auto& typed) -> std::string {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int64_t>) return "int " + std::to_string(typed);
            if constexpr (std::is_same_v<T, std::string>) return "text " + typed;
            if constexpr (std::is_same_v<T, bool>) return typed ? "bool true" : "bool false";
            if constexpr (std::is_same_v<T, std::vector<double>>) {
                std::string text = "vector";
                for (double x : typed) {
                    text += ' ';
                    text += display_value(JsonValue::number(x));
                }
                return text;
            }
            return "other";
        },
        *result);
}

// --- value_from_json

TEST(CoerceValueFromJson, ReadsNumbersAsIntegersWhenTheyAreOne) {
    EXPECT_EQ(std::get<int64_t>(from_json("3")), 3);
    EXPECT_EQ(std::get<int64_t>(from_json("-0")), 0);
    EXPECT_EQ(std::get<int64_t>(from_json("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(std::get<double>(from_json("3.0")), 3.0);
    EXPECT_EQ(std::get<double>(from_json("12345678901234567890")), 1.2345678901234567e19);
    EXPECT_TRUE(std::isnan(std::get<double>(value_from_json(JsonValue::number_text("1e999")))));
    EXPECT_EQ(std::get<std::string>(from_json(R"("3 m")")), "3 m");
    EXPECT_EQ(std::get<JsonValue>(from_json("[1,true]")), json("[1,true]"));
    EXPECT_TRUE(std::get<JsonValue>(from_json("null")).is_null());
}

TEST(CoerceValueFromJson, Int64TextTakesOneSignAndDigitsOnly) {
    EXPECT_EQ(read_int64_text("+12"), 12);
    EXPECT_EQ(read_int64_text("-12"), -12);
    for (const char* text : {"", "+", "+-5", "--5", "1.0", "1e3", " 1", "9223372036854775808"}) {
        EXPECT_FALSE(read_int64_text(text)) << text;
    }
}

TEST(CoerceInputText, DisplaysValuesAsTheProceduresLanguageWritesThem) {
    EXPECT_EQ(display_value(json(R"({"a": [null, true, false, 2, 2.50, "it's"]})")),
              R"({'a': [None, True, False, 2, 2.5, "it's"]})");
    EXPECT_EQ(input_text(InputValue{std::string("a'b")}), "a'b");
    EXPECT_EQ(input_repr(InputValue{std::string("a'b")}), R"("a'b")");
    EXPECT_EQ(input_repr(InputValue{1.0}), "1.0");
    EXPECT_EQ(input_repr(InputValue{int64_t{7}}), "7");
}

// --- read_number and the thousands separators

TEST(CoerceReadNumber, ReadsEntriesAndWordsTheirFaults) {
    const struct {
        InputValue value;
        std::string expected;
    } cases[] = {
        {std::string("1,000"), "1000.0"},
        {std::string("\u22122.5"), "-2.5"},
        {std::string(" 12,345,678 "), "12345678.0"},
        {std::string("1 000.5"), "1000.5"},
        {int64_t{4}, "4.0"},
        {json("true"), "r: expected a number, got True"},
        {json("null"), "r: None is not a number"},
        {json("[1]"), "r: [1] is not a number"},
        {std::string("x"), "r: 'x' is not a number"},
        {std::string("inf"), "r: 'inf' is not a finite number"},
        {std::string("nan"), "r: 'nan' is not a finite number"},
        {std::numeric_limits<double>::quiet_NaN(), "r: nan is not a finite number"},
        {JsonValue::number_text("1.7976931348623159e308"), "r: 1.7976931348623159e308 is not a finite number"},
        {JsonValue::number_text("-1e999"), "r: -1e999 is not a finite number"},
        {JsonValue::number_text("1e-999"), "0.0"},
        // Separate numbers are never joined into one.
        {std::string("1,5"), "r: '1,5' is not a number"},
        {std::string("3 4"), "r: '3 4' is not a number"},
        {std::string("1,0000"), "r: '1,0000' is not a number"},
        {std::string("1000,000"), "r: '1000,000' is not a number"},
        {std::string("1.000,5"), "r: '1.000,5' is not a number"},
    };
    for (const auto& c : cases) {
        const Expected<double, std::string> number = read_number(c.value, "r");
        EXPECT_EQ(number ? display_value(JsonValue::number(*number)) : number.error(), c.expected) << c.expected;
    }
}

TEST(CoerceThousandsSeparators, AcceptsOnlyGroupsOfThreeAfterTheLeadingGroup) {
    for (const auto& [text, plain] : std::vector<std::pair<const char*, const char*>>{
             {"1 000", "1000"},
             {"1,000", "1000"},
             {"12,345,678", "12345678"},
             {"-1\u00a0000", "-1000"},
             {" 7 ", "7"},
             {"123,456.25", "123456.25"},
         }) {
        EXPECT_EQ(remove_thousands_separators(text), std::optional<std::string>(plain)) << text;
    }
    for (const char* text : {"3 4", "1,5", "1 00", "1000 000", "1,000 00", "1.000 000", "1e3 000", "1,,000", ",100"}) {
        EXPECT_EQ(remove_thousands_separators(text), std::nullopt) << text;
    }
}

TEST(CoerceSplitVectorText, DropsOneBracketPairAndSplitsAtSeparators) {
    EXPECT_EQ(split_vector_text("[1, 2; 3]"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(split_vector_text("1,000"), (std::vector<std::string>{"1", "000"}));
    EXPECT_EQ(split_vector_text(" [[1]] "), (std::vector<std::string>{"[1]"}));
    EXPECT_EQ(split_vector_text("[]"), (std::vector<std::string>{}));
    EXPECT_EQ(split_vector_text("]"), (std::vector<std::string>{"]"}));
}

TEST(CoerceSplitVectorText, FindsAnEntryLeftOut) {
    for (const char* text : {"1, , 2", "1,,2", "[1;;2]", ", 3", "[,1]", ","})
        EXPECT_TRUE(has_empty_entry(text)) << text;
    for (const char* text : {"1, 2", "1 2", "1,2,", "[1, 2; 3]", "", "[]", "1,000"})
        EXPECT_FALSE(has_empty_entry(text)) << text;
}

// --- coerce_input by type

TEST(CoerceInput, Integer) {
    InputSpec n = spec_of("integer", "n");
    const struct {
        InputValue value;
        std::string expected;
    } cases[] = {
        {from_json("3"), "int 3"},
        {from_json("3.0"), "int 3"},
        {from_json("2.5"), "n: expected a whole number written exactly, got 2.5"},
        {from_json("true"), "n: expected a whole number, got True"},
        {std::string("1,000"), "int 1000"},
        {std::string("\u22127"), "int -7"},
        {std::string("12_345"), "int 12345"},
        {std::string("99999999999999999999"), "n: expected a whole number written exactly, got '99999999999999999999'"},
        {std::string("1e3"), "int 1000"},
        {9007199254740994.0, "n: expected a whole number written exactly, got 9007199254740994.0"},
        {9007199254740992.0, "int 9007199254740992"},
        {std::string("seven"), "n: 'seven' is not a number"},
        {json("null"), "n: None is not a number"},
        // A comma that does not separate thousands is no part of the number.
        {std::string("1,5"), "n: '1,5' is not a number"},
        {std::string("3 4"), "n: '3 4' is not a number"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(n, c.value), c.expected) << c.expected;
}

TEST(CoerceInput, IntegerBoundsComeAfterTheWholeNumberChecks) {
    InputSpec n = spec_of("integer", "n");
    n.max = InputBound{6.0, "6"};
    EXPECT_EQ(outcome(n, int64_t{7}), "n: must be at most 6, got 7");
    EXPECT_EQ(outcome(n, int64_t{6}), "int 6");
    n.max.reset();
    n.min = InputBound{2e6, "2000000"};
    EXPECT_EQ(outcome(n, int64_t{1234567}), "n: must be at least 2000000, got 1.23457e+06");
    EXPECT_EQ(outcome(n, 2.5), "n: expected a whole number written exactly, got 2.5");
}

TEST(CoerceInput, ChoiceMatchesTrimmedAndLowerCased) {
    InputSpec rule = spec_of("choice", "rule");
    rule.choices = {"prandtl-glauert", "Karman-Tsien"};
    EXPECT_EQ(outcome(rule, std::string("  karman-TSIEN ")), "text Karman-Tsien");
    EXPECT_EQ(outcome(rule, std::string("PRANDTL-GLAUERT")), "text prandtl-glauert");
    EXPECT_EQ(outcome(rule, std::string("foo")), "rule: one of prandtl-glauert, Karman-Tsien; got 'foo'");
    EXPECT_EQ(outcome(rule, int64_t{1}), "rule: one of prandtl-glauert, Karman-Tsien; got 1");
}

TEST(CoerceInput, Boolean) {
    const InputSpec flag = spec_of("boolean", "f");
    EXPECT_EQ(outcome(flag, std::string("Yes")), "bool true");
    EXPECT_EQ(outcome(flag, std::string(" FALSE ")), "bool false");
    EXPECT_EQ(outcome(flag, int64_t{0}), "bool false");
    EXPECT_EQ(outcome(flag, int64_t{1}), "bool true");
    EXPECT_EQ(outcome(flag, json("true")), "bool true");
    EXPECT_EQ(outcome(flag, 1.0), "f: expected true or false, got 1.0");
    EXPECT_EQ(outcome(flag, std::string("y")), "f: expected true or false, got 'y'");
}

TEST(CoerceInput, TextCountsCharactersNotBytes) {
    InputSpec name = spec_of("text", "s");
    name.max_length = 3;
    EXPECT_EQ(outcome(name, std::string("ÅÅÅ")), "text ÅÅÅ");
    EXPECT_EQ(outcome(name, std::string("ÅÅÅÅ")), "s: allows at most 3 entries, got 4");
    name.min_length = 2;
    EXPECT_EQ(outcome(name, std::string("Å")), "s: needs at least 2 entries, got 1");
    EXPECT_EQ(outcome(name, int64_t{5}), "s: expected text, got 5");
    // One bound of one names its noun in the singular.
    name.min_length = 1;
    EXPECT_EQ(outcome(name, std::string("")), "s: needs at least 1 entry, got 0");
    name.max_length = 1;
    EXPECT_EQ(outcome(name, std::string("ÅÅ")), "s: allows at most 1 entry, got 2");
}

TEST(CoerceInput, Vector) {
    InputSpec r1 = spec_of("vector", "r1");
    r1.min_length = 3;
    r1.max_length = 3;
    EXPECT_EQ(outcome(r1, std::string("[7000, 0, 0]")), "vector 7000.0 0.0 0.0");
    EXPECT_EQ(outcome(r1, from_json(R"([7000, "1,000", 2.5])")), "vector 7000.0 1000.0 2.5");
    EXPECT_EQ(outcome(r1, std::string("[7000, 0]")), "r1: needs at least 3 entries, got 2");
    EXPECT_EQ(outcome(r1, std::string("1 2 3 4")), "r1: allows at most 3 entries, got 4");
    EXPECT_EQ(outcome(r1, std::string("7000 x 0 0")), "r1: 'x' is not a number");  // entries before counts
    EXPECT_EQ(outcome(r1, std::string("7000, , 0")), "r1: an entry is missing in '7000, , 0'");
    EXPECT_EQ(outcome(r1, from_json(R"({"1": 0, "2": 0, "3": 0})")), "vector 1.0 2.0 3.0");
    EXPECT_EQ(outcome(r1, int64_t{7}), "<shape>");
    EXPECT_EQ(outcome(r1, json("null")), "<shape>");
    const InputSpec r = spec_of("vector", "r");
    EXPECT_EQ(outcome(r, std::string("1 inf")), "r: 'inf' is not a finite number");
    EXPECT_EQ(outcome(r, std::string("nan")), "r: 'nan' is not a finite number");
    EXPECT_EQ(outcome(r, from_json("[true]")), "r: expected a number, got True");
    // An element beyond the range of doubles is refused as written, as a typed 1e999 is.
    const InputSpec m0 = spec_of("vector", "m0");
    EXPECT_EQ(outcome(m0, from_request_json("[120000, 1.7976931348623159e308]")),
              "m0: 1.7976931348623159e308 is not a finite number");
    EXPECT_EQ(outcome(m0, from_request_json("[1e999]")), "m0: 1e999 is not a finite number");
    EXPECT_EQ(outcome(m0, std::string("120000, 1e999")), "m0: '1e999' is not a finite number");
    EXPECT_EQ(outcome(m0, from_request_json("[1E308, 4.9e-324]")), "vector 1e+308 5e-324");
    EXPECT_EQ(outcome(spec_of("matrix", "A"), from_request_json("[[1, 2], [3, 1e999]]")),
              "A: 1e999 is not a finite number");
}

TEST(CoerceInput, UnknownTypesAndTheStructuredReaders) {
    EXPECT_EQ(outcome(spec_of("number"), int64_t{1}), "x: unknown input type 'number'");
    EXPECT_EQ(outcome(spec_of("Text"), std::string("a")), "x: unknown input type 'Text'");
    EXPECT_EQ(outcome(spec_of("matrix", "A"), std::string("1 2; 3")),
              "A: expected a rectangular matrix (rows of equal length)");
    EXPECT_EQ(outcome(spec_of("edges", "g"), std::string("A")),
              "g: cannot read the edge 'A'; write 'A-B 4' or 'A B 4'");
}

}  // namespace
}  // namespace ov

/*
 * Pins down the rules for reading and comparing values that the pattern matcher builds on: number
 * lists in text, equality within a tolerance, conversion between JSON and input values, and the
 * trimming of polite openings from a question. Most tests are tables of inputs with the expected
 * result. Lists and converted values are compared as written JSON, so the tables also fix whether
 * a number stays an integer or becomes a real.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ask/documented/form_values.h"
#include "ask/words/framing.h"
#include "ask/words/number_list.h"
#include "base/lib/input_value.h"

namespace ov {
namespace {

JsonValue json(const char* text) { return parse_json(text).value(); }

// Returns "none" for a refused text, which cannot be confused with an empty list, written "[]".
std::string list_text(const char* text) {
    const std::optional<JsonValue> list = parse_number_list(text);
    return list ? write_json(*list) : "none";
}

TEST(SearchNumberList, ReadsListsAndTuples) {
    // A plain whole number stays an integer, while a form JSON does not allow, such as +1 or 000,
    // comes out as a real: 1.0 and 0.0. Lists may nest three deep but not four. A number too large
    // for a double refuses the whole list.
    const std::pair<const char*, const char*> cases[] = {
        {"(3, 4)", "[3,4]"},
        {"[3,4]", "[3,4]"},
        {" [3, 4] ", "[3,4]"},
        {"[3, 4,]", "[3,4]"},
        {"[+1, .5]", "[1.0,0.5]"},
        {"[]", "[]"},
        {"[[1, 2], [3]]", "[[1,2],[3]]"},
        {"[[[1]]]", "[[[1]]]"},
        {"[[[[1]]]]", "none"},
        {"[1 2]", "none"},
        {"[1, \"a\"]", "none"},
        {"[1, true]", "none"},
        {"[1e999]", "none"},
        {"[120000, 1.7976931348623159e308]", "none"},
        {"[1-2]", "none"},
        {"[100_000, 2_500.5]", "[100000,2500.5]"},
        {"[100_, 2]", "none"},
        {"[1__000]", "none"},
        // A comma grouping thousands, where a comma and a space part the entries; never otherwise.
        {"[100,000, 25,000.5]", "[100000,25000.5]"},
        {"[7,000, 0, 0]", "[7000,0,0]"},
        {"[1,000,2]", "[1,0.0,2]"},
        {"[1,0000, 2]", "[1,0.0,2]"},
        {"3", "none"},
        {"()", "[]"},
        {"[1, 2] x", "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(list_text(text), expected) << text;

    std::string many = "[";
    for (int k = 0; k < 2001; ++k) many += k ? ",1" : "1";
    EXPECT_EQ(list_text((many + "]").c_str()), "none");
    // Cuts the final ",1", so 2000 entries remain. That many are accepted, while the 2001 above
    // are refused.
    many.erase(many.size() - 2);
    EXPECT_NE(list_text((many + "]").c_str()), "none");
}

TEST(SearchNumberList, EqualityAndDepth) {
    EXPECT_TRUE(number_lists_equal(json("[1, [2, 3]]"), json("[1.0000000001, [2, 3]]")));
    EXPECT_FALSE(number_lists_equal(json("[1, 2]"), json("[1, 2.001]")));
    EXPECT_FALSE(number_lists_equal(json("[1, 2]"), json("[1, 2, 3]")));
    EXPECT_FALSE(number_lists_equal(json("[1, [2]]"), json("[1, 2]")));
    // The text 1e999 is beyond the range of a double, so the list does not even equal itself.
    const JsonValue huge = JsonValue::array({JsonValue::number_text("1e999")});
    EXPECT_FALSE(number_lists_equal(huge, huge));
    EXPECT_EQ(list_depth(json("[1, 2]")), 1u);
    EXPECT_EQ(list_depth(json("[[1], [2]]")), 2u);
    // Depth counts the brackets and not the numbers, so an empty list already has depth 1.
    EXPECT_EQ(list_depth(json("[]")), 1u);
    EXPECT_EQ(list_depth(json("[[]]")), 2u);

    EXPECT_TRUE(numbers_close(1e-310, 1e-310));
    EXPECT_TRUE(numbers_close(0.0, 1e-310));  // the floor of the scale
    // NaN and infinity are close to nothing, themselves included; a plain == would let two
    // infinities through.
    EXPECT_FALSE(numbers_close(NAN, NAN));
    EXPECT_FALSE(numbers_close(INFINITY, INFINITY));
}

TEST(SearchFormValues, FormValuesEqual) {
    struct Case {
        const char* a;
        const char* b;
        // When true, both sides have to be objects with a number under "si"; the last two cases
        // show that bare numbers fail, even equal ones.
        bool relation;
        bool equal;
    };
    // The tolerance is relative: 100 and 100.00001 differ by one part in ten million and are
    // equal, while 8 and 8.00001 differ by about 1.25 parts in a million and are not. Units have
    // to agree as written. A list equals its text form with or without brackets, but the number
    // 0.1 does not equal the text "0.1".
    const Case cases[] = {
        {R"("101 kN")", R"("101 kN")", false, true},
        {R"("101 kN")", R"("101.0000000001 kN")", false, true},
        {R"("101 kN")", R"("101 N")", false, false},
        {R"("101 kN")", R"("101 kN extra")", false, false},
        {"8.0", "8", false, true},
        {"8", "8.00001", false, false},
        {"100", "100.00001", false, true},
        {R"("1, 2")", R"("[1, 2]")", false, true},
        {"0.1", R"("0.1")", false, false},
        {"\"(1, 2)\"", "[1, 2]", false, true},
        {"[1, 2]", R"("1,2")", false, true},
        {"[1, 2]", R"("1 kN")", false, false},
        {"[1, [2]]", "[1, [2.0000001]]", false, true},
        {"true", "true", false, true},
        {R"({"si": 10})", R"({"si": 10.000001})", true, true},
        {R"({"si": 10})", R"({"si": 10.1})", true, false},
        {R"({"si": 10})", "10", true, false},
        {"10", "10", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form_values_equal(json(c.a), json(c.b), c.relation), c.equal) << c.a << " vs " << c.b;
}

TEST(SearchFormValues, JsonValuesEqual) {
    EXPECT_TRUE(json_values_equal(json(R"({"a": 1, "b": [null, "x"]})"), json(R"({"b": [null, "x"], "a": 1})")));
    // Unlike form_values_equal, this comparison is strict: 1 and 1.0 differ, and only the order of
    // object keys is ignored.
    EXPECT_FALSE(json_values_equal(json("1"), json("1.0")));
    EXPECT_FALSE(json_values_equal(json(R"({"a": 1})"), json(R"({"a": 1, "b": 2})")));
    EXPECT_FALSE(json_values_equal(json("[1]"), json("[1, 1]")));
    EXPECT_FALSE(json_values_equal(json("\"1\""), json("1")));
}

TEST(SearchFormValues, ValueConversions) {
    EXPECT_EQ(write_json(form_value_to_json(InputValue{std::string("30 kN")})), "\"30 kN\"");
    EXPECT_EQ(write_json(form_value_to_json(InputValue{int64_t{-7}})), "-7");
    EXPECT_EQ(write_json(form_value_to_json(InputValue{0.1})), "0.1");
    // JSON has no NaN, so it is written as null.
    EXPECT_EQ(write_json(form_value_to_json(InputValue{NAN})), "null");
    EXPECT_EQ(write_json(form_value_to_json(InputValue{json("[1, 2]")})), "[1,2]");

    EXPECT_EQ(std::get<int64_t>(value_from_json(json("-0"))), 0);
    EXPECT_EQ(std::get<double>(value_from_json(json("3.0"))), 3.0);
    EXPECT_TRUE(std::isnan(std::get<double>(value_from_json(JsonValue::number_text("1e999")))));
    // The value is above the int64 maximum of 9223372036854775807, so it becomes a double and
    // loses its last digits.
    EXPECT_EQ(std::get<double>(value_from_json(json("12345678901234567890"))), 1.2345678901234567e19);
    EXPECT_EQ(std::get<std::string>(value_from_json(json("\"x\""))), "x");
    EXPECT_TRUE(std::get<JsonValue>(value_from_json(json("null"))).is_null());
}

TEST(SearchFormValues, ValuesClose) {
    // Numbers may differ slightly, but the other tokens and the token count have to agree.
    EXPECT_TRUE(values_close(tokenize("W = 100 kN"), tokenize("W = 100.00000000001 kN")));
    EXPECT_FALSE(values_close(tokenize("W = 100 kN"), tokenize("W = 100 N")));
    EXPECT_FALSE(values_close(tokenize("W = 100"), tokenize("W = 100 kN")));
}

TEST(SearchLeadIn, TrimLeadIn) {
    struct Case {
        const char* text;
        // Index of the first token kept; end is one past the last.
        size_t start;
        size_t end;
    };
    // Trimming stops before the last word, so "what is the" keeps "the". A comma also stops it:
    // "please, find x" loses only "please" and keeps the comma. Closing punctuation goes as well,
    // which leaves nothing of "?!.".
    const Case cases[] = {
        {"what is the", 2, 3},
        {"W?", 0, 1},
        {"the the x ?", 2, 3},
        {"please, find x", 1, 4},
        {"Could you please tell me the price?", 6, 7},
        {"What's the load.", 2, 3},
        {"?!.", 0, 0},
        {"", 0, 0},
        {"Work out me the x!!", 4, 5},
    };
    for (const Case& c : cases) {
        const std::vector<Token> tokens = tokenize(c.text);
        const std::span<const Token> kept = trim_lead_in(tokens);
        // The subtraction works because the result is a view into tokens, not a copy. An empty
        // result still has to point at the start to give 0.
        EXPECT_EQ(static_cast<size_t>(kept.data() - tokens.data()), c.start) << c.text;
        EXPECT_EQ(kept.size(), c.end - c.start) << c.text;
    }
}

}  // namespace
}  // namespace ov

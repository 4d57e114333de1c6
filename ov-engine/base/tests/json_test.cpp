// JSON reading and writing: number text, member order, errors with their positions.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/lib/json_value.h"

namespace ov {
namespace {

TEST(Json, RoundTripKeepsNumberTextAndMemberOrder) {
    const std::string text =
        R"({"z":1.50,"a":[1e300,-0,12345678901234567890123,true,null],"m":{"b":"x\"y\\\n\u0001é"}})";
    const auto value = parse_json(text);
    ASSERT_TRUE(value.has_value()) << value.error().text();
    EXPECT_EQ(write_json(*value),
              R"({"z":1.50,"a":[1e300,-0,12345678901234567890123,true,null],"m":{"b":"x\"y\\\n\u0001é"}})");
    EXPECT_EQ(value->members()[0].first, "z");
    EXPECT_EQ(value->find("z")->as_number_text(), "1.50");
    EXPECT_EQ(value->find("a")->items()[0].number_value(), 1e300);
    EXPECT_EQ(value->find("missing"), nullptr);
}

// Texts are searched for escapes a word of eight bytes at a time: escapes at either end of a
// word, in a short tail, side by side, and bytes that only resemble one.
TEST(Json, EscapesTextsAtEveryPlace) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* written;
    } cases[] = {
        {"", R"("")"},
        {"plain text of twenty", R"("plain text of twenty")"},
        {"\"2345678", R"("\"2345678")"},
        {"1234567\"", R"("1234567\"")"},
        {"12345678\\", R"("12345678\\")"},
        {"1234567890123456\t", R"("1234567890123456\t")"},
        {"\n\r\b\f\x01\x1f\"\\", R"("\n\r\b\f\u0001\u001f\"\\")"},
        {"nul \0 inside"s, R"("nul \u0000 inside")"},
        {"é ü \x7f ~ ! # < ]", "\"é ü \x7f ~ ! # < ]\""},
        {"∂p/∂h = -ρ g at 11 km", "\"∂p/∂h = -ρ g at 11 km\""},
    };
    for (const auto& c : cases) EXPECT_EQ(write_json(JsonValue::string(c.text)), c.written) << c.written;
}

TEST(Json, KeepsRepeatedMembersInOrderAndFindsTheFirst) {
    const auto value = parse_json(R"({"k":1,"k":2})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->members().size(), 2u);
    EXPECT_EQ(value->find("k")->as_number_text(), "1");
}

TEST(Json, ReportsErrorsWithLineAndColumn) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view text;
        const char* error;
    } cases[] = {
        {"hello", "expected a value at line 1 column 1"},
        {"", "expected a value at line 1 column 1"},
        {"{} x", "trailing characters at line 1 column 4"},
        {"[1,\n 2,\n é", "expected a value at line 3 column 2"},
        {"{\"a\" 1}", "expected ':' at line 1 column 6"},
        {"[NaN]", "expected a value at line 1 column 2"},
        {"\"\xff\"", "invalid UTF-8 in string at line 1 column 2"},
        // The reader keeps numbers as text but still refuses those beyond the double range.
        {"[1e999]", "number out of range at line 1 column 2"},
        // The reader ends at a NUL byte; what follows it is still there.
        {"{}\0"sv, "trailing characters at line 1 column 3"},
        {"[1] \0 [2]"sv, "trailing characters at line 1 column 5"},
        // A surrogate escape without its other half, high or low, is placed at its backslash.
        {R"(["\ud800"])", "invalid unicode surrogate at line 1 column 3"},
        {R"(["a\udc00"])", "invalid unicode surrogate at line 1 column 4"},
        {R"({"\udfff":1})", "invalid unicode surrogate at line 1 column 3"},
        {R"(["\ud83d\ude00", "\\", "\udc00"])", "invalid unicode surrogate at line 1 column 25"},
    };
    for (const auto& c : cases) {
        const auto value = parse_json(c.text);
        ASSERT_FALSE(value.has_value()) << c.text;
        EXPECT_EQ(value.error().text(), c.error) << c.text;
    }
}

TEST(Json, SurrogatePairsAndEscapedBackslashesAreRead) {
    const auto value = parse_json(R"(["\ud83d\ude00", "\\udc00"])");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->items()[0].as_string(), "\U0001F600");
    EXPECT_EQ(value->items()[1].as_string(), "\\udc00");
}

TEST(Json, AnyNumberRangeKeepsHugeNumbersAsTheirText) {
    const std::string huge_integer = "1" + std::string(308, '0');
    const std::string text = "[1e999, -2.5e-400, " + huge_integer + R"(, "1e999", {"a": 7}])";
    ASSERT_FALSE(parse_json(text).has_value());
    const auto value = parse_json(text, NumberRange::Any);
    ASSERT_TRUE(value.has_value()) << value.error().text();
    EXPECT_EQ(write_json(*value), "[1e999,-2.5e-400," + huge_integer + R"(,"1e999",{"a":7}])");
    // Malformed numbers stay errors, at the same place as ever.
    for (const char* bad : {"[01]", "[1.]", "[-]", "[1e5,, 2]"}) {
        const auto strict = parse_json(bad);
        const auto any = parse_json(bad, NumberRange::Any);
        ASSERT_FALSE(strict.has_value() || any.has_value()) << bad;
        EXPECT_EQ(any.error().text(), strict.error().text()) << bad;
    }
}

TEST(Json, RefusesExcessiveNestingInsteadOfOverflowingTheStack) {
    const std::string deep(100000, '[');
    const auto value = parse_json(deep);
    ASSERT_FALSE(value.has_value());
    EXPECT_EQ(value.error().message, "nested deeper than 512 levels");
    EXPECT_TRUE(parse_json(std::string(500, '[') + std::string(500, ']')).has_value());
}

TEST(Json, WritesDoublesInShortestRoundTripForm) {
    JsonValue answer = JsonValue::object();
    answer.add_member("integral", JsonValue::number(2.0));
    answer.add_member("tenth", JsonValue::number(0.1));
    answer.add_member("negative_zero", JsonValue::number(-0.0));
    answer.add_member("big", JsonValue::number(1e16));
    answer.add_member("nan", JsonValue::number(std::numeric_limits<double>::quiet_NaN()));
    answer.add_member("count", JsonValue::integer(-42));
    EXPECT_EQ(write_json(answer),
              R"({"integral":2.0,"tenth":0.1,"negative_zero":-0.0,"big":1e+16,"nan":null,"count":-42})");
}

}  // namespace
}  // namespace ov

// The base text and number kit: UTF-8 decoding of bad bytes, upper-casing that no locale
// tailors, the edges of the integer readers, and texts escaped for a terminal.
#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "base/lib/debug_text.h"
#include "base/num/integer_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

struct DecodeCase {
    const char* bytes;
    std::u32string chars;
};

// Nothing that would move the terminal's cursor or turn the line's direction reaches it raw.
TEST(DebugEscaped, WritesControlsAndDirectionMarksAsCodePoints) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain \u00b5m \u03b3", "plain \u00b5m \u03b3"},
        {"a\"b\\c\n\t", "a\\\"b\\\\c\\n\\t"},
        {std::string("nul\0", 4), "nul\\0"},
        {"bad\x1b[2J\x07\x7f", "bad\\u{1b}[2J\\u{7}\\u{7f}"},
        {"c1 \u0085 \u009f", "c1 \\u{85} \\u{9f}"},
        {":0\u202Etxt.exe", ":0\\u{202e}txt.exe"},
        {"\u202A\u202B\u202C\u202D \u2066\u2067\u2068\u2069 \u200E\u200F\u061C",
         "\\u{202a}\\u{202b}\\u{202c}\\u{202d} \\u{2066}\\u{2067}\\u{2068}\\u{2069} \\u{200e}\\u{200f}\\u{61c}"},
        {"broken \xc2 \xff\xfe end", "broken \xc2 \xff\xfe end"},
    };
    for (const auto& c : cases) EXPECT_EQ(debug_escaped(c.text), c.shown) << c.text;
}

TEST(DecodeUtf8, ReadsEachMalformedSequenceAsOneReplacementCharacter) {
    const DecodeCase cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xE2\x88\x92", U"\u2212"},
        {"\xF0\x9D\x9C\x8B", U"\U0001D70B"},
        {"\x80z", U"\uFFFDz"},                    // a lone continuation byte
        {"\xC3z", U"\uFFFDz"},                    // a lead byte cut short by an ASCII byte
        {"\xE2\x88", U"\uFFFD"},                  // a sequence cut short by the end of the text
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // an overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decode_utf8(c.bytes), c.chars) << c.bytes;
        EXPECT_EQ(character_count(c.bytes), c.chars.size()) << c.bytes;
    }
}

// The byte length a format's fill character takes: a malformed start is no character at all.
TEST(LeadingCharacterLength, CountsTheBytesOfOneWellFormedCharacter) {
    const std::pair<const char*, size_t> cases[] = {
        {"", 0},           {"a<", 1},    {"\u00e9>", 2}, {"\u2212^", 3},
        {"\U0001D70B", 4}, {"\xC3z", 0}, {"\x80", 0},    {"\xED\xA0\x80", 0},
    };
    for (const auto& [text, length] : cases) EXPECT_EQ(leading_character_length(text), length) << text;
}

TEST(UnicodeText, AsciiShortcutsAgreeWithTheUnicodeData) {
    for (char32_t c = 0; c < 0x100; ++c) {
        EXPECT_EQ(is_white_space(c), u_isUWhiteSpace(static_cast<UChar32>(c)) != 0) << static_cast<int>(c);
        EXPECT_EQ(is_upper_case_letter(c), u_isupper(static_cast<UChar32>(c)) != 0) << static_cast<int>(c);
    }
    EXPECT_EQ(lower_case("AbC"), "abc");
    EXPECT_EQ(lower_case("ÀB"), "àb");
    EXPECT_EQ(character_count("aé≤"), 3u);
}

// Compared in place they answer as lower_case does: whole, in ASCII and beyond it, and by prefix.
TEST(UnicodeText, LowersInPlaceAsLowerCaseDoes) {
    EXPECT_TRUE(lowers_to("AbC", "abc"));
    EXPECT_FALSE(lowers_to("AbC", "ab"));
    EXPECT_FALSE(lowers_to("Ab", "abc"));
    EXPECT_TRUE(lowers_to("ΔV", "δv"));
    EXPECT_FALSE(lowers_to("ΔV", "ΔV"));
    EXPECT_TRUE(lowered_starts_with("Number of Bins", "number of "));
    EXPECT_FALSE(lowered_starts_with("Num", "number"));
    EXPECT_TRUE(lowered_starts_with("ΓAMMA_e", "γa"));
    EXPECT_FALSE(lowered_starts_with("ΓAMMA", "γb"));
}

struct CaseMapping {
    const char* text;
    const char* upper;
};

TEST(UpperCase, GivesTheFullMappingOfTheRootLocale) {
    const CaseMapping cases[] = {
        {"Holds when", "HOLDS WHEN"}, {"straße", "STRASSE"}, {"ﬁnal", "FINAL"}, {"ǆ", "Ǆ"}, {"ŉ", "ʼN"}, {"µs", "ΜS"},
        {"\xC3", "\xEF\xBF\xBD"},
    };
    for (const CaseMapping& c : cases) EXPECT_EQ(upper_case(c.text), c.upper) << c.text;
}

// A heading reads the same under every LANG: the default locale never tailors the mapping.
TEST(UpperCase, IgnoresATurkishDefaultLocale) {
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    std::string tailored;
    icu::UnicodeString(u"i").toUpper().toUTF8String(tailored);

    const std::string heading = upper_case("Inputs in air");
    const std::string lower = lower_case("TITLE");

    icu::Locale::setDefault(before, status);
    EXPECT_EQ(tailored, "İ") << "the Turkish default locale was not in force";
    EXPECT_EQ(heading, "INPUTS IN AIR");
    EXPECT_EQ(lower, "title");
}

struct IntegerCase {
    const char* text;
    std::optional<int64_t> value;
};

TEST(ReadInt64Text, ReadsTheWholeSignedRangeAndNothingPastIt) {
    constexpr int64_t LOWEST = std::numeric_limits<int64_t>::min();
    constexpr int64_t HIGHEST = std::numeric_limits<int64_t>::max();
    const IntegerCase cases[] = {
        {"-9223372036854775808", LOWEST},
        {"9223372036854775807", HIGHEST},
        {"+9223372036854775807", HIGHEST},
        {"-0", 0},
        {"007", 7},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-", std::nullopt},
        {"1 ", std::nullopt},
        {"1_000", std::nullopt},
        {"\u0661", std::nullopt},  // ARABIC-INDIC DIGIT ONE is no ASCII digit
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(read_int64_text(c.text), c.value) << c.text;
}

TEST(ReadDigits, TakesDigitsAloneWithinTheType) {
    EXPECT_EQ(read_digits<uint8_t>("255"), 255);
    EXPECT_EQ(read_digits<uint8_t>("256"), std::nullopt);
    for (const char* text : {"", "+5", "-5", " 5", "5.0"}) EXPECT_EQ(read_digits<int>(text), std::nullopt) << text;
}

}  // namespace
}  // namespace ov

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/search/words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// A token written compactly: kind letter (W, N, G, S), text, and '_' when it touches the previous one.
std::string describe(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& token : tokens) {
        if (!out.empty()) out += ' ';
        out += "WNGS"[static_cast<int>(token.kind)];
        out += ':';
        if (!token.space_before) out += '_';
        out += token.text;
    }
    return out;
}

TEST(SearchTokenize, TokenBoundariesAndKinds) {
    struct Case {
        const char* text;
        const char* tokens;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"A 3 kg object", "W:A N:3 W:kg W:object"},
        {"x ≤ 5", "W:x S:< S:_= N:5"},
        {"y ≥ 2", "W:y S:> S:_= N:2"},
        {"2×3", "N:2 S:_* N:_3"},
        {"a·b⋅c", "W:a S:_* W:_b S:_* W:_c"},
        {"v=-9.81", "W:v S:_= N:_-9.81"},
        {"x-5", "W:x S:_- N:_5"},
        {"2-3", "N:2 S:_- N:_3"},
        {"a=-5", "W:a S:_= N:_-5"},
        {"(-3", "S:( N:_-3"},
        {"2 − 3 – 4", "N:2 S:- N:3 S:- N:4"},
        {"x = −3", "W:x S:= N:-3"},
        {"x−3", "W:x S:_- N:_3"},
        {"1.5E3 m", "N:1.5E3 W:m"},
        {"5e-3", "N:5e-3"},
        {"5e", "N:5 W:_e"},
        {"2e3kg", "N:2 W:_e3kg"},
        {".5", "N:.5"},
        {"5.", "N:5 S:_."},
        {"1.2.3", "N:1.2 N:_.3"},
        // Underscores between digits and digits of any script are read as the number.
        {"2_000 m", "N:2000 W:m"},
        {"1_5.2_5", "N:15.25"},
        {"2__0", "N:2 W:___0"},
        {"\uFF13\uFF15\uFF0C000", "N:35 S:_, N:_000"},
        {"\u0663\u0665", "N:35"},
        {"+.5 x", "N:+.5 W:x"},
        {"(1,2)", "G:(1, 2)"},
        {"( 3 , 4 )", "G:(3, 4)"},
        {"((1,2))", "S:( G:_(1, 2) S:_)"},
        {"(1e5, -2)", "G:(1e5, -2)"},
        {"(x, 2)", "S:( W:_x S:_, N:2 S:_)"},
        {"(3)", "S:( N:_3 S:_)"},
        {"(1 2, 3)", "S:( N:_1 N:2 S:_, N:3 S:_)"},
        {"(1,,2)", "S:( N:_1 S:_, S:_, N:_2 S:_)"},
        {"(1e, 2)", "S:( N:_1 W:_e S:_, N:2 S:_)"},
        {"(1-2, 3)", "S:( N:_1 S:_- N:_2 S:_, N:3 S:_)"},
        {"(", "S:("},
        {"[1, [2, 3]] m", "G:[1, [2, 3]] W:m"},
        {"[1, 2", "S:[ N:_1 S:_, N:2"},
        {"5kg", "N:5 W:_kg"},
        // An ordinal is a word; a unit or a word glued after digits is not one ("5 th" is apart).
        {"my 3rd year, the 21st, 2nd 4th", "W:my W:3rd W:year S:_, W:the W:21st S:_, W:2nd W:4th"},
        {"5 th 5thx 12th.", "N:5 W:th N:5 W:_thx W:12th S:_."},
        {"grit-to-sand x-ray don't", "W:grit-to-sand W:x-ray W:don't"},
        {"Type-2", "W:Type S:_- N:_2"},
        {"CO2 x1 m² _id", "W:CO2 W:x1 W:m² W:_id"},
        {"it’s “so”", "W:it's S:\" W:_so S:_\""},
        // A power written raised reads as typed after "^"; a unit's "²" stays in its word.
        {"1.7×10⁻⁵ s⁻¹ 10¹² m²", "N:1.7 S:_* N:_10 S:_^ S:_- N:_5 W:s S:_^ S:_- N:_1 N:10 S:_^ N:_12 W:m²"},
        // A prime after digits is a word, the foot's symbol; a quote around a word stays a symbol.
        {"5900' 12′, 'a' 7'b 5'6", "N:5900 W:_' N:12 W:_′ S:_, S:' W:_a S:_' N:7 S:_' W:_b N:5 S:_' N:_6"},
        // A run of hyphens is one dash.
        {"3 kg -- t? a---b", "N:3 W:kg S:- W:t S:_? W:a S:_- W:_b"},
        {"a\u00a0b", "W:a W:b"},
        // Typographic marks read as their ASCII forms.
        {"2·3 × 4⋅5 − 1 a–b c—d ≤ ≥ ‘e’ １，２．５",
         "N:2 S:_* N:_3 S:* N:4 S:_* N:_5 S:- N:1 W:a-b W:c-d S:< S:_= S:> S:_= S:' W:_e S:_' N:1 S:_, N:_2.5"},
        {"ΔT ρ", "W:ΔT W:ρ"},
        // A dot above, composed or combining, is spelt "dot" after its letter.
        {"ṁ ω\u0307 x", "W:mdot W:ωdot W:x"},
        // The free stream's "∞" after a letter is the plain symbol's subscript.
        {"M∞ = 2, ∞", "W:M S:= N:2 S:_, S:∞"},
        // A fraction of one character is its decimal, after a whole number its digits after the point.
        {"2½ ¾ x⅛", "N:2.5 N:0.75 W:x N:_0.125"},
        {"a\xff"
         "b",
         "W:a S:_\uFFFD W:_b"},  // a malformed byte reads as U+FFFD
    };
    for (const Case& c : cases) EXPECT_EQ(describe(tokenize(c.text)), c.tokens) << c.text;
}

TEST(SearchTokenize, LowerTextAndValues) {
    const std::vector<Token> tokens = tokenize("A 1.5E3 ΣΑΣ (1,2) -.5 +5 1e999 É");
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0].lower, "a");
    EXPECT_TRUE(std::isnan(tokens[0].value));
    EXPECT_EQ(tokens[1].lower, "1.5e3");
    EXPECT_EQ(tokens[1].value, 1500.0);
    EXPECT_EQ(tokens[2].lower, "σας");  // the final sigma of the full mapping
    EXPECT_EQ(tokens[3].lower, "(1, 2)");
    EXPECT_TRUE(std::isnan(tokens[3].value));
    EXPECT_EQ(tokens[4].value, -0.5);
    EXPECT_EQ(tokens[5].value, 5.0);
    EXPECT_TRUE(std::isinf(tokens[6].value));
    EXPECT_EQ(tokens[7].lower, "é");
    EXPECT_EQ(tokens[7].kind, TokenKind::Word);
    // An ampersand and an at sign read as the words they stand for; the at sign is a word.
    const std::vector<Token> signs = tokenize("300 & 400, 200 @ 25");
    ASSERT_EQ(signs.size(), 7u);
    EXPECT_EQ(signs[1].lower, "and");
    EXPECT_EQ(signs[5].lower, "at");
    EXPECT_EQ(signs[5].kind, TokenKind::Word);
}

TEST(SearchTokenize, TupleKeepsCaseAndRewritesSpacing) {
    const std::vector<Token> tokens = tokenize("(1E3 ,2e1)");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, "(1E3, 2e1)");
    EXPECT_EQ(tokens[0].lower, "(1E3, 2e1)");
}

TEST(SearchTokenize, Limits) {
    // 2001 characters: the last one is cut off.
    const std::string long_word = std::string(1999, 'a') + " b";
    const std::vector<Token> cut = tokenize(long_word);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].text.size(), 1999u);

    // "≤" counts once in the input although it becomes two characters.
    const std::string with_symbol = std::string(1999, 'a') + "≤b";
    const std::string described = describe(tokenize(with_symbol));
    EXPECT_EQ(described.substr(described.size() - 10), " S:_< S:_=");

    std::string many;
    for (int i = 0; i < 450; ++i) many += "w ";
    EXPECT_EQ(tokenize(many).size(), 400u);
}

TEST(SearchWords, NormalizeWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"μ", "mu"},
        {"µ", "mu"},
        {"Δ", "delta"},
        {"δ", "delta"},
        {"ω", "omega"},
        {"γ", "gamma"},
        {"times", "times"},
        {"gases", "gase"},
        {"bus", "bus"},
        {"ies", "ies"},
        {"properties", "property"},
        {"series", "sery"},
        {"speeds", "speed"},
        {"tips", "tip"},
        {"ties", "tie"},
        {"mass", "mass"},
        {"masses", "mass"},
        {"losses", "loss"},
        {"radius", "radius"},
        {"axis", "axis"},
        {"gas", "gas"},
        {"has", "has"},
        {"", ""},
        {"αs", "αs"},
        {"ρρρs", "ρρρ"},
        // A subscript is a name: no plural to cut.
        {"v_tas", "v_tas"},
        {"t_days", "t_days"},
    };
    for (const auto& [word, normal] : cases) EXPECT_EQ(normalize_word(word), normal) << word;
}

TEST(SearchWords, HyphenParts) {
    using Parts = std::vector<std::string_view>;
    // Every part between hyphens, the empty ones too, and an empty word is one empty part.
    const std::pair<const char*, Parts> cases[] = {
        {"", {""}}, {"x-ray", {"x", "ray"}}, {"a--b", {"a", "", "b"}}, {"-a", {"", "a"}}, {"a-", {"a", ""}},
    };
    for (const auto& [word, parts] : cases) EXPECT_EQ(hyphen_parts(word), parts) << word;
}

TEST(SearchWords, ContentWords) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(content_words("Grit-to-sand ratios"), (Words{"grit-to-sand", "grit", "sand", "ratio"}));
    EXPECT_EQ(content_words("What is the output of the pumps?"), (Words{"output", "pump"}));
    EXPECT_EQ(content_words("don't stop 5 kg"), (Words{"dont", "stop", "kg"}));
    EXPECT_EQ(content_words("What's up"), Words{});
    EXPECT_EQ(content_words("   "), Words{});
    // The whole word is kept although its normal form ends up a stop word, and parts are kept too.
    EXPECT_EQ(content_words("sea-level sea-levels"), (Words{"sea-level", "sea", "level", "sea-level", "sea", "level"}));
}

TEST(SearchWords, StopWords) {
    EXPECT_EQ(STOP_WORDS.size(), 120u);
    EXPECT_TRUE(is_stop_word("pls"));    // a courtesy word, as "please"
    EXPECT_TRUE(is_stop_word("every"));  // a determiner, as "each"
    EXPECT_TRUE(is_stop_word("what's"));
    EXPECT_TRUE(is_stop_word("am"));
    EXPECT_TRUE(is_stop_word("im"));  // "I'm" without its apostrophe, as "youre", "theyre", "ive"
    EXPECT_TRUE(is_stop_word("answer"));
    EXPECT_TRUE(is_stop_word("right"));  // an adverb of place, as "just": "right after the zib"
    EXPECT_FALSE(is_stop_word("The"));
}

}  // namespace
}  // namespace ov

/*
 * Follows a search from a single word to JSON over a small pack of capabilities. expand_term()
 * turns a query word into weighted alternatives, rank_capabilities() totals groups of them per
 * document, search_capabilities() brings in bonuses and snippets, and query_capabilities() writes
 * the hits as JSON. Many checks share the one pack behind model(), so a word added there can shift
 * the idf values behind their scores. The conversion test has its own pack, where two capabilities
 * use the same words and position or order must decide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "ask/search/query.h"
#include "ask/search/rank.h"
#include "ask/search/search_index.h"

namespace ov {
namespace {

ProcedureSpec procedure(std::string key, std::string name, std::vector<std::string> keywords,
                        std::string method = "a method") {
    ProcedureSpec spec;
    spec.key = std::move(key);
    spec.name = std::move(name);
    spec.topic = "gardening";
    spec.keywords = std::move(keywords);
    spec.method = std::move(method);
    return spec;
}

ModelPack search_model() {
    ModelPack model;
    model.model = "search_fixture";
    model.version = "1";
    // demo_twin_b stands before demo_twin_a, so a tie settled by model order instead of by key
    // would show up in the ranking test.
    model.procedures = {
        procedure("demo_pump_coefficient", "Pump coefficient", {"pump", "garden"}, "CP = P / (q S)"),
        procedure("demo_kinetic_energy", "Kinetic energy", {"energy", "motion"}, "E = m v^2 / 2"),
        procedure("demo_potential_energy", "Potential energy", {"energy", "height"}, "E = m g h"),
        procedure("demo_thermal_load", "Thermal load", {"heating"}, "q = h dT"),
        procedure("demo_sea_level_density", "Sea-level density", {"atmosphere"}, "rho0 = 1.225 kg/m^3"),
        procedure("demo_twin_b", "Twin", {"twin"}),
        procedure("demo_twin_a", "Twin", {"twin"}),
    };
    // Index 1 is demo_kinetic_energy, so these lines depend on the list order above. The second
    // template has 18 + 150 + 4 = 172 characters, more than a snippet holds.
    model.procedures[1].templates = {"The kinetic energy of {in:m} moving at {in:v}.",
                                     "Energy of motion: " + std::string(150, 'x') + " end"};
    model.procedures[1].questions = {"What is the kinetic energy of a 3 kg mass at 4 m/s?"};
    return model;
}

const ModelPack& model() {
    static const ModelPack pack = search_model();
    return pack;
}

std::vector<std::string> keys(const std::vector<SearchHit>& hits) {
    std::vector<std::string> out;
    for (const SearchHit& hit : hits) out.push_back(hit.key);
    return out;
}

// Keeps four characters of std::to_string, which rounds to six decimals first: 0.7f lies slightly
// below 0.7 but prints as "0.700000", so it reads 0.70 and not 0.69.
std::string describe(const TermGroup& group) {
    std::string out;
    for (const QueryTerm& term : group) {
        if (!out.empty()) out += ' ';
        out += term.term + ":" + std::to_string(term.weight).substr(0, 4);
    }
    return out;
}

TEST(SearchExpandTerm, Alternatives) {
    const std::vector<std::string> vocabulary = {"a",        "ab",       "abc",   "abcd",     "abcdef",
                                                 "abxd",     "pump",     "pumps", "raindrop", "raindrpp",
                                                 "ranidrop", "rjindrox", "speed", "spend",    "sped"};
    struct Case {
        const char* word;
        bool typing;
        const char* alternatives;
    };
    // An exact match weighs 1.00, a longer word starting with the query word 0.85 while typing and
    // 0.70 once finished, one edit 0.65 and two edits 0.50. Short words get less: "a" stays alone
    // even while typed, "abc" does not reach "ab", and "spxxd" gets no two-edit match. The swapped
    // letters of "ranidrop" cost two edits. Equal weights go by term, so "sped" comes first for
    // "spead" although the vocabulary lists it last.
    const Case cases[] = {
        {"a", true, "a:1.00"},
        {"ab", false, "ab:1.00"},
        {"ab", true, "ab:1.00 abc:0.85 abcd:0.85 abcdef:0.85 abxd:0.85"},
        {"abc", false, "abc:1.00 abcd:0.70 abcdef:0.70"},
        {"abcd", false, "abcd:1.00 abcdef:0.70 abc:0.65 abxd:0.65"},
        {"spead", false, "sped:0.65 speed:0.65 spend:0.65"},
        {"spxxd", false, ""},
        {"raindrop", false, "raindrop:1.00 raindrpp:0.65 ranidrop:0.50 rjindrox:0.50"},
        {"pump", true, "pump:1.00 pumps:0.85"},
        {"zzz", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(expand_term(vocabulary, c.word, c.typing)), c.alternatives) << c.word;
    EXPECT_TRUE(expand_term({}, "pump", false).empty());

    // All fifty words continue "word", which is not in the list itself, so no exact match takes a
    // slot and the cap of 40 ends at word139.
    std::vector<std::string> many;
    for (int k = 0; k < 50; ++k) many.push_back("word" + std::to_string(100 + k));
    const TermGroup capped = expand_term(many, "word", false);
    ASSERT_EQ(capped.size(), 40u);
    EXPECT_EQ(capped.front().term, "word100");
    EXPECT_EQ(capped.back().term, "word139");
}

TEST(SearchRank, RankAndNameCoverage) {
    const std::shared_ptr<const SearchIndex> index = search_index(model());
    EXPECT_TRUE(rank_capabilities(*index, {}).empty());
    EXPECT_TRUE(rank_capabilities(SearchIndex{}, {{{"pump", 1.0f}}}).empty());

    // Each inner list is one query word with its alternatives. Both words also stand in the key,
    // yet each counts once, at the weight of its best field, not as a sum over fields.
    const std::vector<Candidate> ranked = rank_capabilities(*index, {{{"kinetic", 1.0f}}, {{"energy", 1.0f}}});
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(index->docs[ranked[0].doc].key, "demo_kinetic_energy");
    EXPECT_EQ(index->docs[ranked[1].doc].key, "demo_potential_energy");
    // Kinetic energy: both words in the name (4.0) and the name fully covered (+4.0).
    const float kinetic = index->idf.at("kinetic");
    // Of seven documents one has "kinetic" (ln 8, about 2.08) and two have "energy" (ln 4.5, about
    // 1.50), so the total below is about 4 * 3.58 + 4 = 18.33.
    const float energy = index->idf.at("energy");
    EXPECT_EQ(ranked[0].total, (4.0f * 1.0f * kinetic + 4.0f * 1.0f * energy) +
                                   (4.0f * (energy + kinetic)) / index->doc_terms[ranked[0].doc].norm);

    // A repeated word counts twice in the first pass, once in the name coverage.
    const std::vector<Candidate> twice = rank_capabilities(*index, {{{"twin", 1.0f}}, {{"twin", 1.0f}}});
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].total, 2 * 4.0f * index->idf.at("twin") + 4.0f);
    EXPECT_EQ(index->docs[twice[0].doc].key, "demo_twin_a");  // equal totals: keys ascending
    EXPECT_EQ(index->docs[twice[1].doc].key, "demo_twin_b");
}

TEST(SearchQuery, HitsAndBonuses) {
    EXPECT_EQ(query_capabilities(model(), "energy", 1).find("},{"), std::string::npos);
    EXPECT_EQ(search_capabilities(model(), "energy", 1).size(), 1u);
    EXPECT_EQ(keys(search_capabilities(model(), "energy", 10)),
              (std::vector<std::string>{"demo_kinetic_energy", "demo_potential_energy"}));

    // The key spelt with spaces adds 10 to the same words in another order.
    const double with_key = search_capabilities(model(), "demo pump coefficient", 1).front().score;
    const double without = search_capabilities(model(), "coefficient pump demo", 1).front().score;
    // Scores are rounded to three decimals, so the difference of two can be off by 0.001; the
    // tolerance sits just above that.
    EXPECT_NEAR(with_key - without, 10.0, 0.0015);
    // Text inside the display name adds 3.
    const double inside = search_capabilities(model(), "pump coefficient", 1).front().score;
    const double reversed = search_capabilities(model(), "coefficient pump", 1).front().score;
    EXPECT_NEAR(inside - reversed, 3.0, 0.0015);

    // The last word while typed is a prefix of 0.85; after a space it weighs 0.7.
    EXPECT_GT(search_capabilities(model(), "kinet", 1).front().score,
              search_capabilities(model(), "kinet ", 1).front().score);
    // "the" being typed may start "thermal"; with a space after it is a stop word.
    EXPECT_EQ(keys(search_capabilities(model(), "the", 5)), std::vector<std::string>{"demo_thermal_load"});
    EXPECT_EQ(query_capabilities(model(), "the ", 5), "[]");
    // A hyphenated word also looks up its parts.
    EXPECT_EQ(keys(search_capabilities(model(), "sea-level", 1)), std::vector<std::string>{"demo_sea_level_density"});
    // A word the model does not know that joins two of its keyword words reads as both, once typed.
    for (const char* joined : {"sealevel", "sealevel ", "sealevel density"})
        EXPECT_EQ(keys(search_capabilities(model(), joined, 1)), std::vector<std::string>{"demo_sea_level_density"})
            << joined;
    // Only the first 12 words count.
    EXPECT_EQ(query_capabilities(model(), "x x x x x x x x x x x x kinetic", 5), "[]");

    // The space after "and" matters: without it the last word would count as still being typed and
    // could match as a prefix.
    for (const char* nothing : {"", "   ", "the of and ", "qwertyuiop"})
        EXPECT_EQ(query_capabilities(model(), nothing, 5), "[]");
    EXPECT_EQ(query_capabilities(model(), "energy", 0), "[]");
}

TEST(SearchQuery, HitJsonAndSnippets) {
    const std::string json = query_capabilities(model(), "pump coefficient", 1);
    EXPECT_EQ(json.substr(0, json.find(",\"score\"")),
              R"([{"key":"demo_pump_coefficient","name":"Pump coefficient","kind":"procedure","topic":"gardening")");
    // The j delimiter is needed because the snippet ends in a parenthesis followed by a quote,
    // which would close a plain raw string early.
    EXPECT_EQ(json.substr(json.find(",\"snippet\"")), R"j(,"snippet":"CP = P / (q S)"}])j");

    // The first text showing a query word; cut at 160 characters with an ellipsis.
    const std::vector<SearchHit> motion = search_capabilities(model(), "motion", 1);
    ASSERT_EQ(motion.size(), 1u);
    const std::string source = "Energy of motion: " + std::string(150, 'x') + " end";
    // The first template says "moving", not "motion", so the second is shown: 18 characters of
    // text and 142 of the x run. The source is ASCII, so substr counts bytes and characters alike.
    EXPECT_EQ(motion[0].snippet, source.substr(0, 160) + "\u2026");
    EXPECT_EQ(search_capabilities(model(), "kinetic", 1)[0].snippet, "The kinetic energy of {in:m} moving at {in:v}.");
    // "heating" is a keyword that no text of this capability shows, so the snippet falls back to
    // the method.
    EXPECT_EQ(search_capabilities(model(), "heating", 1)[0].snippet, "q = h dT");
}

TEST(SearchQuery, ThreadsShareTheIndex) {
    const ModelPack threaded = search_model();  // a model no other test has indexed yet
    const std::string expected = query_capabilities(model(), "kinetic energy", 10);
    // Sized before the threads start, because each one writes to its own element through a
    // reference that a growing vector would invalidate.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& result : results)
        threads.emplace_back([&threaded, &result] { result = query_capabilities(threaded, "kinetic energy", 10); });
    for (std::thread& thread : threads) thread.join();
    for (const std::string& result : results) EXPECT_EQ(result, expected);
}

TEST(SearchQuery, ScoresFollowTheSinglePrecisionTotal) {
    // 3.0625 is exact in binary, a true tie, and rounds away from zero on both sides. The second
    // value is the float nearest to 2.0005 and lies just below it, so it goes down to 2.0, not up
    // to 2.001.
    EXPECT_EQ(hit_score(3.0625f), 3.063);
    EXPECT_EQ(hit_score(2.000499963760376f), 2.0);
    EXPECT_EQ(hit_score(-3.0625f), -3.063);
}

// Two capabilities that convert between the same quantities in opposite directions: the
// words before "from" name each one's result, and a keyword said in order names it whole.
ModelPack conversion_model() {
    ModelPack model;
    model.model = "conversion_fixture";
    model.version = "1";
    model.procedures = {
        procedure("demo_packed_volume", "Packed volume from loose volume", {"PKV", "LSV to PKV"}),
        procedure("demo_loose_volume", "Loose volume from packed volume",
                  {"LSV", "PKV to LSV", "loose volume from settled volume"}),
        procedure("demo_heat", "Heat of a body", {"heat"}),
    };
    return model;
}

TEST(SearchQuery, NameHeadsAndKeywordsInOrderNameTheCapability) {
    const ModelPack model = conversion_model();
    const SearchIndex index = build_search_index(model);
    // Both conversion names hold "packed", "loose" and "volume", so the split at "from" tells them
    // apart: the words before it stay in the name field, the rest goes to field 4, which weighs
    // 1.5 instead of 4.
    EXPECT_EQ(index.docs[1].fields[0].words, (std::unordered_set<std::string>{"loose", "volume"}));
    EXPECT_TRUE(index.docs[1].fields[4].words.contains("packed"));
    ASSERT_EQ(index.docs[1].keyword_phrases.size(), 3u);
    // Phrases keep word order and even the stop word "to"; as plain word sets, "LSV to PKV" and
    // "PKV to LSV" would be equal.
    EXPECT_EQ(index.docs[1].keyword_phrases[1].words.size(), 3u);  // "pkv", "to", "lsv"

    const struct {
        const char* query;
        const char* first;
    } cases[] = {
        {"loose volume", "demo_loose_volume"},
        {"packed volume", "demo_packed_volume"},
        {"LSV to PKV", "demo_packed_volume"},
        {"PKV to LSV", "demo_loose_volume"},
        {"loose volume from settled", "demo_loose_volume"},
    };
    for (const auto& c : cases) {
        const std::vector<SearchHit> hits = search_capabilities(model, c.query, 2);
        ASSERT_EQ(hits.size(), 2u) << c.query;
        EXPECT_EQ(hits.front().key, c.first) << c.query;
        // A strict lead is required because ties go by key: demo_loose_volume sorts before
        // demo_packed_volume, so three of the five queries would pass the check above on a mere
        // tie.
        EXPECT_GT(hits[0].score, hits[1].score) << c.query;
    }
}

}  // namespace
}  // namespace ov

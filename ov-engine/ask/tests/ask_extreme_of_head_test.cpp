#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "ask_pack_reading.h"

namespace ov {
namespace {

// A model of made-up words: a polar whose glim ratios are one at its own extreme ("maximum glim
// ratio") and others at the extreme of another quantity ("glim ratio at the best zorp reach"); its total
// wear is also given for a Flurb polar of the same blip factor.
// Its main result is none of them, so that no choice falls back on it.
constexpr const char* EXTREME_PACK = R"pack({
  "kinds": {
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {
    "extremum_words": ["maximum", "minimum", "best"]
  },
  "procedures": [
    {"key": "test_polar", "name": "Zorp polar", "method": "c = k", "primary": "c",
     "topic": "polars", "keywords": ["zorp polar"],
     "inputs": [{"symbol": "k", "kind": "ratio", "meaning": "blip factor"}],
     "outputs": [{"symbol": "c", "kind": "ratio", "meaning": "wear coefficient", "expr": {"s": "k"}},
                 {"symbol": "gm", "kind": "ratio", "meaning": "maximum glim ratio", "expr": {"s": "k"}},
                 {"symbol": "gr", "kind": "ratio", "meaning": "glim ratio at the best zorp reach",
                  "expr": {"s": "k"}},
                 {"symbol": "gw", "kind": "ratio", "meaning": "glim ratio at minimum wear", "expr": {"s": "k"}},
                 {"symbol": "tw", "kind": "ratio", "meaning": "total wear", "expr": {"s": "k"}},
                 {"symbol": "tw_flurb", "kind": "ratio", "meaning": "total wear of the Flurb polar", "expr": {"s": "k"}}]}
  ],
  "forms": [],
  "labels": {},
  "model": "extreme_fixture",
  "version": "1"
})pack";

struct TargetCase {
    const char* question;
    std::optional<std::string> target;
};

class AskExtremeOfHead : public ::testing::Test, protected testing::PackReading {
protected:
    AskExtremeOfHead() : PackReading(EXTREME_PACK) {}

    void expect_targets(std::initializer_list<TargetCase> cases) {
        for (const TargetCase& c : cases) {
            SCOPED_TRACE(c.question);
            EXPECT_EQ(read("test_polar", c.question).target, c.target);
        }
    }
};

// An extremum word before the asked noun asks for the extreme of that noun: the output whose own
// name holds an extreme, never one that is the noun at another quantity's extreme, which the
// extremum word tells only together with the quantity it qualifies there ("for maximum reach").
TEST_F(AskExtremeOfHead, AnExtremumWordQualifiesTheNounItStandsBefore) {
    expect_targets({
        {"What is the best glim ratio for a blip factor of 2?", "gm"},
        {"blip factor 2: best glim ratio?", "gm"},
        {"What is the maximum glim ratio for a blip factor of 2?", "gm"},
        {"What is the glim ratio at the best zorp reach for a blip factor of 2?", "gr"},
        {"What is the best-reach glim ratio for a blip factor of 2?", "gr"},
        {"What is the glim ratio at minimum wear for a blip factor of 2?", "gw"},
        // Said of another noun, one another output holds, it qualifies that noun, not the asked one.
        {"glim ratio for maximum reach, blip factor 2", "gr"},
    });
}

// Of outputs the asked words fit alike, one whose qualifier after its noun the question says anywhere is
// asked before the plain one, the head noun of the capability's name going without saying.
TEST_F(AskExtremeOfHead, AQualifierSaidTellsTheOutputItQualifies) {
    expect_targets({
        {"blip factor 2: total wear?", "tw"},
        {"Zorp polar, blip factor 2: total wear?", "tw"},
        {"Flurb polar, blip factor 2: total wear?", "tw_flurb"},
        {"flurb, blip factor 2: total wear?", "tw_flurb"},
        // A sum word left unsaid still asks for the total ("delta-v" of a Hohmann transfer).
        {"Flurb polar, blip factor 2: wear?", "tw_flurb"},
        // Words of the capability's name after the asked noun say the topic, not the Flurb polar's.
        {"What is the total wear for a zorp polar of blip factor 2?", "tw"},
        // A qualifier beside "vs", "versus", "or" or "compared with" names one of two things compared: neither told.
        {"Flurb vs zorp, blip factor 2: total wear?", std::nullopt},
        {"zorp polar versus the Flurb polar, blip factor 2: total wear?", std::nullopt},
        {"blip factor 2, Flurb or zorp: total wear?", std::nullopt},
        {"zorp compared with Flurb, blip factor 2: total wear?", std::nullopt},
        {"zorp polar, blip factor 2, the Flurb polar: total wear?", "tw_flurb"},
    });
}

}  // namespace
}  // namespace ov

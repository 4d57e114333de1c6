#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ask/words/model_phrases.h"
#include "ask/words/model_vocabulary.h"
#include "base/lib/json_value.h"

namespace ov {
namespace {

constexpr std::string_view TERMS = R"({"phrases": [
    {"written": "zorp sp", "model": "zorp speed"},
    {"written": "blip rate up", "model": "climb blip"},
    {"written": "zq", "model": "zorp quux"},
    {"written": "(zq)max", "model": "maximum zorp quux"},
    {"written": "zp/zq*", "model": "zorp ratio"}]})";

// A hyphen between the words of a phrase the model writes otherwise reads as a space: "zorp-sp"
// is the phrase "zorp sp". A hyphenated word that joins other words, or only part of a phrase,
// stays as written, and so does a phrase joined by a slash to a symbol ("de/zq"); a phrase may
// write signs ("(zq)max").
TEST(AskPhraseSpelling, AHyphenReadsAsASpaceAndASlashKeepsASymbol) {
    const ModelVocabulary vocabulary = read_model_vocabulary(parse_json(TERMS).value());
    const struct {
        const char* text;
        std::vector<std::string> words;  // the word tokens after reading
        size_t notes;
    } cases[] = {
        {"zorp-sp of a quux", {"zorp", "speed", "of", "a", "quux"}, 1},
        {"Zorp-Sp?", {"zorp", "speed"}, 1},
        {"zorp sp", {"zorp", "speed"}, 1},
        {"blip-rate-up 3 m", {"climb", "blip", "m"}, 1},
        {"zorp-spx and sp-zorp", {"zorp-spx", "and", "sp-zorp"}, 0},
        {"blip-rate 3 m", {"blip-rate", "m"}, 0},
        {"de/zq 0.4, zq/de 2 and zq 3", {"de", "zq", "zq", "de", "and", "zorp", "quux"}, 1},
        // A phrase may open or close with a sign: a bracket, a star.
        {"(zq)max of a blip", {"maximum", "zorp", "quux", "of", "a", "blip"}, 1},
        {"zp/zq* 4", {"zorp", "ratio"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WordedQuestion worded = read_model_phrases(tokenize(c.text), vocabulary);
        std::vector<std::string> words;
        for (const Token& token : worded.tokens)
            if (token.kind == TokenKind::Word) words.push_back(token.lower);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(worded.notes.size(), c.notes);
    }
}

}  // namespace
}  // namespace ov

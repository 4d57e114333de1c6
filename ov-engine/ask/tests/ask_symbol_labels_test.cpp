#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/words/model_phrases.h"

namespace ov {
namespace {

// A word the model says people write for a symbol reads as that symbol only where it labels a
// number ("q = 1.3", "q: 1.3", "q 1.3"); after a number, before a word or at the end it stays.
TEST(AskSymbolLabels, AWordLabellingANumberReadsAsTheSymbol) {
    ModelVocabulary vocabulary;
    vocabulary.symbol_labels.emplace_back("q", "zeta");
    const struct {
        const char* text;
        std::vector<std::string> words;  // the word tokens after reading
        size_t notes;
    } cases[] = {
        {"q = 1.3, blorp", {"zeta", "blorp"}, 1},
        {"q: 1.3 and Q 2", {"zeta", "and", "zeta"}, 2},
        {"300 Q, Q times 2, ask q", {"q", "q", "times", "ask", "q"}, 0},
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

/*
 * Puts a reading in doubt when the capability's name holds a defining qualifier that the question
 * does not say. A plain text search of the name comes first; only a hit leads to comparing the
 * question's words with the qualifier's. The first one unsaid ends the search and goes into the
 * doubt.
 */
#include "ask/readers/reader_state.h"

#include <algorithm>
#include <cctype>

#include "ask/words/model_word_pairs.h"

namespace ov {
namespace {

bool holds_run(const std::vector<std::string>& words, const std::vector<std::string>& run) {
    // std::search finds an empty run anywhere, which would make a qualifier without words count as
    // said.
    return !run.empty() && std::search(words.begin(), words.end(), run.begin(), run.end()) != words.end();
}

std::vector<std::string> question_text_words(std::span<const Token> tokens) {
    std::vector<std::string> words;
    // Other tokens are dropped, so words on either side of a number become neighbours and can
    // match as a run.
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Word)
            for (std::string& word : text_words(token.lower)) words.push_back(std::move(word));
    return words;
}

// Whether the name writes the qualifier's text, in any case: read for every capability tried, so
// the name is not split into words first.
bool names_with(const std::string& name, const std::string& qualifier) {
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the casts.
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return !qualifier.empty() &&
           std::search(name.begin(), name.end(), qualifier.begin(), qualifier.end(), same) != name.end();
}

}  // namespace

std::optional<std::string> unsaid_defining_qualifier(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                                     std::span<const Token> tokens) {
    std::vector<std::string> question;
    for (const DefiningQualifier& qualifier : vocabulary.defining_qualifiers) {
        if (!names_with(procedure.name, qualifier.text)) continue;
        // Split only once a name holds a qualifier, then kept for the qualifiers after it.
        if (question.empty()) question = question_text_words(tokens);
        const bool said = holds_run(question, qualifier.words) ||
                          std::any_of(qualifier.written.begin(), qualifier.written.end(),
                                      [&](const std::vector<std::string>& form) { return holds_run(question, form); });
        if (!said) return qualifier.text;
    }
    return std::nullopt;
}

void check_defining_qualifier(ReaderState& state) {
    if (std::optional<std::string> unsaid =
            unsaid_defining_qualifier(state.reader.vocabulary, state.procedure, state.tokens))
        state.reading.doubts.push_back({DoubtKind::UnsaidModifier, {std::move(*unsaid)}});
}

}  // namespace ov

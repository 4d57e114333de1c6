#include "ask/named_by_keyword.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A keyword found in the question: the token span of its words.
struct SaidKeyword {
    std::string keyword;
    size_t first;
    size_t end;
};

// Every place the question's words say one of the keywords, word by word.
std::vector<SaidKeyword> said_keywords(const std::vector<std::string>& keywords,
                                       const std::vector<std::string>& words) {
    std::vector<SaidKeyword> said;
    for (const std::string& keyword : keywords) {
        const std::vector<std::string> wanted = phrase_words(keyword);
        if (wanted.empty() || wanted.size() > words.size()) continue;
        for (size_t at = 0; at + wanted.size() <= words.size(); ++at)
            if (std::equal(wanted.begin(), wanted.end(), words.begin() + at))
                said.push_back({keyword, at, at + wanted.size()});
    }
    return said;
}

// Whether the keyword is one of the capability's own or its name says it ("zorb drift" of "Zorb
// drift from the tilt"): either way it names that capability as well.
bool names_also(const ProcedureSpec& procedure, const std::string& keyword) {
    if (std::find(procedure.keywords.begin(), procedure.keywords.end(), keyword) != procedure.keywords.end())
        return true;
    return !said_keywords({keyword}, phrase_words(procedure.name)).empty();
}

// The first keyword of `own` said in the question that tells it from `other`: not a keyword of
// `other` nor said by its name, not inside a longer keyword of `other` said there, and not made only of asked words.
std::optional<std::string> telling_keyword(const ProcedureSpec& own, const ProcedureSpec& other,
                                           const std::vector<std::string>& words, const WordSet& asked) {
    const std::vector<SaidKeyword> others = said_keywords(other.keywords, words);
    for (const SaidKeyword& said : said_keywords(own.keywords, words)) {
        if (names_also(other, said.keyword)) continue;
        const bool inside_longer = std::any_of(others.begin(), others.end(), [&](const SaidKeyword& longer) {
            return longer.first <= said.first && said.end <= longer.end &&
                   longer.end - longer.first > said.end - said.first;
        });
        const bool only_asked =
            std::all_of(words.begin() + said.first, words.begin() + said.end,
                        [&](const std::string& word) { return is_stop_word(word) || asked.contains(word); });
        if (!inside_longer && !only_asked) return said.keyword;
    }
    return std::nullopt;
}

}  // namespace

void doubt_readings_keyworded_otherwise(const ModelPack& model, const QuestionWords& question,
                                        std::vector<Reading>& readings) {
    std::vector<std::string> words;
    for (const Token& token : question.tokens)
        if (token.kind == TokenKind::Word) words.push_back(normalize_word(plain_word(token)));
    WordSet asked(question.asked_words.begin(), question.asked_words.end());
    for (const std::string& word : question.asked_phrase.tail) asked.insert(normalize_word(word));

    std::vector<std::optional<Doubt>> doubts(readings.size());
    for (size_t r = 0; r < readings.size(); ++r) {
        const ProcedureSpec* own = find_procedure(model.procedures, readings[r].capability);
        if (own == nullptr || !readings[r].complete()) continue;
        for (const Reading& rival : readings) {
            const ProcedureSpec* theirs = find_procedure(model.procedures, rival.capability);
            if (theirs == nullptr || theirs == own || !rival.complete()) continue;
            const std::optional<std::string> named = telling_keyword(*theirs, *own, words, asked);
            if (named && !telling_keyword(*own, *theirs, words, asked)) {
                doubts[r] = Doubt{DoubtKind::WordOfAnother, {*named, theirs->name}};
                break;
            }
        }
    }
    for (size_t r = 0; r < readings.size(); ++r)
        if (doubts[r]) readings[r].doubts.push_back(std::move(*doubts[r]));
}

}  // namespace ov

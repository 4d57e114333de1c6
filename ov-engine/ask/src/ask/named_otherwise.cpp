#include "ask/judge_readings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "ask/asked_fit.h"
#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/unused_words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The first distinctive word of the capability's name that the question never says.
std::optional<std::string> unsaid_name_word(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                            const CapabilityWords& capability, const QuestionWords& question) {
    const std::set<std::string> words(capability.distinctive_name.begin(), capability.distinctive_name.end());
    for (const std::string& word : words)
        if (distinctive(index, word) && !says_word_or_stem(question.words, vocabulary, word)) return word;
    return std::nullopt;
}

// Whether every place the question says the word follows a negation close before it ("not the
// zorb ceiling"): it says what is not asked.
bool said_negated(std::span<const Token> tokens, const std::string& word) {
    constexpr size_t NEGATION_REACH = 3;
    const auto negates = [](const Token& token) { return token.lower == "not" || leaves_out(token.lower); };
    bool said = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word || normal_word(tokens[k]) != word) continue;
        if (std::none_of(tokens.begin() + (k > NEGATION_REACH ? k - NEGATION_REACH : 0), tokens.begin() + k, negates))
            return false;
        said = true;
    }
    return said;
}

// Whether the question says the word only as the model's reading of a word it writes that the
// capability uses as written: "total" of a pitot's total pressure, read as "stagnation", names no other.
bool said_in_own_form(const ModelVocabulary& vocabulary, const CapabilityWords& own, std::span<const Token> tokens,
                      const std::string& word) {
    bool own_form = false;
    for (const Token& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        const std::string written = normal_word(token);
        if (written == word) return false;
        own_form =
            own_form || (uses_word(vocabulary, own, written) && forms_in_full(vocabulary, written).contains(word));
    }
    return own_form;
}

// The doubt of a reading whose capability another one's name in the question displaces, if any.
std::optional<Doubt> named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                     const QuestionWords& question, const std::vector<Reading>& readings,
                                     const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr || !reading.complete()) return std::nullopt;
    const CapabilityWords& own = reader.words_of(*procedure);
    const std::optional<std::string> unsaid = unsaid_name_word(index, reader.vocabulary, own, question);
    if (!unsaid) return std::nullopt;
    const std::set<std::string> words(question.words_outside_units.begin(), question.words_outside_units.end());
    for (const std::string& word : words) {
        if (is_generic_word(word) || reader.vocabulary.scene_words.contains(word) || !distinctive(index, word) ||
            uses_word(reader.vocabulary, own, word) || reads_as_value(reading, word) ||
            said_negated(question.tokens, word) || said_in_own_form(reader.vocabulary, own, question.tokens, word))
            continue;
        for (const Reading& other : readings) {
            const ProcedureSpec* theirs = find_procedure(model.procedures, other.capability);
            // The capability named takes every value, whether or not it gives what is asked.
            const bool takes_all = other.unread == 0 && other.needs.empty();
            if (theirs == nullptr || theirs == procedure ||
                (!takes_all && (!other.target || !reads_asked_quantity(other))) ||
                !reader.words_of(*theirs).distinctive_name.contains(word) ||
                (!takes_all && unsaid_name_word(index, reader.vocabulary, reader.words_of(*theirs), question)))
                continue;
            return Doubt{DoubtKind::NamesAnother, {word, theirs->name, *unsaid}};
        }
    }
    return std::nullopt;
}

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

// The first keyword of `own` said in the question that tells it from `other`: not a keyword of `other` nor said by its
// name ("zorb drift" of "Zorb drift from the tilt": it names both), not inside a longer keyword of `other` said there
// ("zorb" inside "zorb drift rate"), and not made only of asked words (which both capabilities give).
std::optional<std::string> telling_keyword(const ProcedureSpec& own, const ProcedureSpec& other,
                                           const std::vector<std::string>& words, const WordSet& asked) {
    const std::vector<SaidKeyword> others = said_keywords(other.keywords, words);
    for (const SaidKeyword& said : said_keywords(own.keywords, words)) {
        if (listed(other.keywords, said.keyword) || !said_keywords({said.keyword}, phrase_words(other.name)).empty())
            continue;
        const bool inside_longer = std::ranges::any_of(others, [&](const SaidKeyword& longer) {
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

const std::string* first_held(const std::vector<std::string>& words, const WordSet& set) {
    return first_of(words, [&](const std::string& word) { return set.contains(word); });
}

}  // namespace

void doubt_readings_named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const QuestionWords& question, std::vector<Reading>& readings) {
    add_doubts(readings,
               [&](size_t r) { return named_otherwise(model, index, reader, question, readings, readings[r]); });
}

void doubt_readings_keyworded_otherwise(const ModelPack& model, const QuestionWords& question,
                                        std::vector<Reading>& readings) {
    std::vector<std::string> words;
    for (const Token& token : question.tokens)
        if (token.kind == TokenKind::Word) words.push_back(normal_word(token));
    WordSet asked(question.asked_words.begin(), question.asked_words.end());
    for (const std::string& word : question.asked_phrase.tail) asked.insert(normalize_word(word));

    add_doubts(readings, [&](size_t r) -> std::optional<Doubt> {
        const ProcedureSpec* own = find_procedure(model.procedures, readings[r].capability);
        if (own == nullptr || !readings[r].complete()) return std::nullopt;
        for (const Reading& rival : readings) {
            const ProcedureSpec* theirs = find_procedure(model.procedures, rival.capability);
            if (theirs == nullptr || theirs == own || !rival.complete()) continue;
            // A keyword the rival reads as its value ("subsonic" of a branch) says how the flow is, not what is asked.
            const std::optional<std::string> named = telling_keyword(*theirs, *own, words, asked);
            if (named && !reads_as_value(rival, *named) && !telling_keyword(*own, *theirs, words, asked))
                return Doubt{DoubtKind::WordOfAnother, {*named, theirs->name}};
        }
        return std::nullopt;
    });
}

void doubt_readings_of_opposite_sense(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                      std::vector<Reading>& readings) {
    for (const OppositeSenses& senses : reader.vocabulary.turn_senses) {
        const std::string* one = first_held(senses.words, question.words_outside_units);
        const std::string* other = first_held(senses.opposite, question.words_outside_units);
        // A question that says both senses, or neither, leaves the capabilities to the other rules.
        if ((one == nullptr) == (other == nullptr)) continue;
        const std::string& said = one != nullptr ? *one : *other;
        const std::vector<std::string>& own = one != nullptr ? senses.words : senses.opposite;
        const std::vector<std::string>& opposite = one != nullptr ? senses.opposite : senses.words;
        for (Reading& reading : readings) {
            const auto [words, asked] = asked_output_words(model, reader, reading);
            if (words == nullptr) continue;
            const std::string* word = first_held(opposite, words->known);
            if (word == nullptr || first_held(own, words->known)) continue;
            // Where outputs say the word ("best jet range" of one speed of several), it is said of the asked one.
            if (!words->names_output(*word) || asked->words.contains(*word))
                reading.doubts.push_back({DoubtKind::OppositeSense, {said, *word}});
        }
    }
}

std::vector<std::string> labelled_symbols(std::span<const Token> tokens) {
    std::vector<std::string> labels;
    for (size_t k = 0; k + 1 < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::Word && tokens[k + 1].text == "=") {
            labels.push_back(tokens[k].lower);
            if (std::string name = normalize_word(tokens[k].lower); name != labels.back())
                labels.push_back(std::move(name));
        }
    return labels;
}

bool labels_own_input(const ProcedureSpec& procedure, const std::vector<std::string>& labels,
                      const std::unordered_set<std::string>& examined) {
    return std::ranges::any_of(procedure.inputs, [&](const InputSpec& input) {
        const std::string symbol = lower_case(input.symbol);
        return character_count(symbol) >= 2 && !examined.contains(symbol) && listed(labels, symbol);
    });
}

bool names_asked_output_in_full(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                const std::vector<std::string>& known_words, const Reading& reading) {
    constexpr size_t FEWEST_WORDS = 2;
    if (known_words.size() < FEWEST_WORDS || !reading.complete() || !reading.target) return false;
    const QuantityWords* words = asked_output_words(model, reader, reading).output;
    if (words == nullptr) return false;
    const auto of_output = [&](const std::string& word) {
        const WordSet forms = forms_in_full(reader.vocabulary, word);
        return holds_any(words->words, forms) || holds_any(words->named_with_synonyms, forms);
    };
    if (!std::ranges::all_of(known_words, of_output)) return false;
    const bool whole_head = !words->head.empty() && std::ranges::all_of(words->head, [&](const std::string& head) {
        return listed(known_words, normalize_word(head));
    });
    return whole_head ||
           std::ranges::any_of(known_words, [&](const std::string& word) { return distinctive(index, word); });
}

}  // namespace ov

// Properties of the question reader over the questions of this project that are not held out
// (the typed corpus and the pack's documented questions with their variants): a question that
// is answered keeps its answer when it is framed in an ordinary sentence (cases/
// question_framings.txt), written in another case, spaced or punctuated otherwise, or typed with a
// slip of one letter in a word of the model; asked in any of these ways it is never answered with
// another capability, output or value, and what can no longer be read is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "base/lib/json_value.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit_names.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/typed_question_corpus.h"

namespace aero {
namespace {

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// What a solved answer says: its capability, asked output and values.
struct Solved {
    std::string capability;
    std::string target;
    std::vector<std::pair<std::string, double>> values;
};

// An answer without a target shows its capability's primary output.
std::optional<Solved> solved(const ov::JsonValue& answer) {
    if (text_of(answer, "outcome") != "SOLVED") return std::nullopt;
    Solved said{text_of(answer, "capability"), text_of(answer, "target"), {}};
    const ov::ProcedureSpec* procedure = ov::find_procedure(domain_model().procedures, said.capability);
    if (said.target.empty() && procedure != nullptr) said.target = procedure->primary;
    const ov::JsonValue* result = answer.find("answer");
    const ov::JsonValue* values = result != nullptr ? result->find("values") : nullptr;
    if (values != nullptr && values->is_array())
        for (const ov::JsonValue& entry : values->items())
            if (entry.is_array() && entry.items().size() >= 2 && entry.items()[0].is_string() &&
                entry.items()[1].is_number())
                said.values.emplace_back(entry.items()[0].as_string(), entry.items()[1].number_value());
    return said;
}

bool same_answer(const Solved& a, const Solved& b) {
    return a.capability == b.capability && a.target == b.target && a.values.size() == b.values.size() &&
           std::equal(a.values.begin(), a.values.end(), b.values.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && std::abs(x.second - y.second) <= 1e-9 * std::abs(y.second) + 1e-15;
           });
}

// The questions of the corpora that are not held out, each once.
std::vector<std::string> corpus_questions() {
    std::vector<std::string> questions;
    for (const ov::test::TypedQuestion& question :
         ov::test::read_typed_corpus(AERO_TEST_CASES_DIR "/typed_questions.txt").questions)
        questions.push_back(question.text);
    for (const ov::JsonValue& form : domain_model().forms) {
        questions.push_back(text_of(form, "q"));
        if (const ov::JsonValue* checks = form.find("checks"); checks != nullptr && checks->is_array())
            for (const ov::JsonValue& variant : checks->items()) questions.push_back(text_of(variant, "q"));
    }
    std::sort(questions.begin(), questions.end());
    questions.erase(std::unique(questions.begin(), questions.end()), questions.end());
    return questions;
}

// The question with its first letter lower-cased and its closing "?" or "." removed, to stand
// inside a sentence.
std::string inside_sentence(std::string question) {
    while (!question.empty() && (question.back() == '?' || question.back() == '.' || question.back() == ' '))
        question.pop_back();
    if (question.size() > 1 && std::isupper(static_cast<unsigned char>(question[0])) &&
        !std::isupper(static_cast<unsigned char>(question[1])))
        question[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(question[0])));
    return question;
}

std::string replaced(std::string text, std::string_view marker, const std::string& by) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
    return text;
}

using Transformation = std::function<std::string(const std::string&)>;

struct Family {
    std::string name;
    std::vector<Transformation> transformations;
};

Family framings() {
    Family family{"framings", {}};
    std::ifstream file(AERO_TEST_CASES_DIR "/question_framings.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') continue;
        family.transformations.push_back([line](const std::string& question) {
            return replaced(replaced(line, "{q-}", inside_sentence(question)), "{q}", question);
        });
    }
    return family;
}

std::string mapped(std::string text, int (*map)(int)) {
    for (char& c : text) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return text;
}

Family case_changes() {
    return {"case",
            {[](const std::string& q) { return mapped(q, std::tolower); },
             [](const std::string& q) {
                 std::string flipped = q;
                 flipped[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(q[0])) ? std::tolower(q[0])
                                                                                               : std::toupper(q[0]));
                 return flipped;
             }}};
}

Family spacing_and_punctuation() {
    return {
        "spacing and punctuation",
        {[](const std::string& q) { return "  " + replaced(q, " ", "  ") + "  "; },
         [](const std::string& q) { return inside_sentence(q); },
         [](const std::string& q) { return inside_sentence(q) + "??"; },
         [](const std::string& q) { return inside_sentence(q) + "."; }, [](const std::string& q) { return q + "?"; }}};
}

// The words a typo may land on: those of the capabilities' texts and of the vocabulary's
// phrases, and the English words one letter from them (a typo that makes one is a word the reader
// cannot know was not meant).
struct KnownWords {
    std::set<std::string> model, english;

    KnownWords() {
        for (const auto& [word, idf] : ov::search_index(domain_model())->idf) model.insert(word);
        for (const ov::ModelPhrase& phrase : ov::reader_model(domain_model())->vocabulary.phrases)
            model.insert(phrase.written.begin(), phrase.written.end());
        if (const ov::JsonValue* near = domain_model().terms.find("english_near_words"); near != nullptr)
            for (const ov::JsonValue& word : near->items()) english.insert(word.as_string());
    }
    bool known(const std::string& word) const {
        return model.contains(word) || model.contains(ov::normalize_word(word)) || english.contains(word);
    }
};

bool lower_letters(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Whether a character joins a word to a symbol ("M2", "A/Astar", "p_0") or a possessive ending.
bool glued(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '_' || c == '\''; }

// The place in the question of its first word of five letters or more that the model knows and
// a typist may slip on: lower case (or an opening capital), no stop word, unit or symbol.
std::optional<std::pair<size_t, size_t>> first_model_word(const std::string& question, const KnownWords& known) {
    static const std::shared_ptr<const ov::SearchIndex> index = ov::search_index(domain_model());
    for (size_t start = 0; start < question.size();) {
        size_t end = start;
        while (end < question.size() && std::isalpha(static_cast<unsigned char>(question[end]))) ++end;
        if (end == start) {
            ++start;
            continue;
        }
        std::string word = question.substr(start, end - start);
        word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        const bool joined =
            (start > 0 && glued(question[start - 1])) || (end < question.size() && glued(question[end]));
        const std::string model_word = ov::normalize_word(word);
        if (model_word.size() >= 5 && !joined && lower_letters(word) && known.model.contains(model_word) &&
            !ov::is_stop_word(word) && !ov::unit_symbol_for_name(word) && !index->symbols.contains(word))
            return std::pair(start, end - start);
        start = end;
    }
    return std::nullopt;
}

// The letter to the right of a letter on a QWERTY keyboard, or to its left at the row's end.
char keyboard_neighbour(char letter) {
    for (const std::string_view row : {"qwertyuiop", "asdfghjkl", "zxcvbnm"})
        if (const size_t at = row.find(letter); at != std::string_view::npos)
            return row[at + 1 < row.size() ? at + 1 : at - 1];
    return letter;
}

// The slips of one inner letter, at the middle of the word: two letters swapped, one dropped,
// one doubled, one struck with its keyboard neighbour.
using Slip = std::function<std::string(std::string)>;
const Slip SLIPS[] = {
    [](std::string word) {
        std::swap(word[word.size() / 2],
                  word[word.size() / 2 + 1 < word.size() - 1 ? word.size() / 2 + 1 : word.size() / 2 - 1]);
        return word;
    },
    [](std::string word) { return word.erase(word.size() / 2, 1); },
    [](std::string word) { return word.insert(word.size() / 2, 1, word[word.size() / 2]); },
    [](std::string word) {
        word[word.size() / 2] = keyboard_neighbour(word[word.size() / 2]);
        return word;
    },
};

// The question with a slip in its first word of the model; empty when it has none, or when the
// slip makes a word the reader knows.
std::string slipped(const std::string& question, const Slip& slip, const KnownWords& known) {
    const std::optional<std::pair<size_t, size_t>> place = first_model_word(question, known);
    if (!place) return {};
    const std::string word = question.substr(place->first, place->second);
    const std::string typed = slip(word);
    std::string lower = typed;
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    if (typed == word || known.known(lower)) return {};
    return question.substr(0, place->first) + typed + question.substr(place->first + place->second);
}

Family typos() {
    static const KnownWords known;
    Family family{"typos", {}};
    for (const Slip& slip : SLIPS)
        family.transformations.push_back([&slip](const std::string& q) { return slipped(q, slip, known); });
    return family;
}

struct Figures {
    size_t asked = 0, kept = 0, other_answer = 0, refused = 0;
    std::string others;  // the questions answered otherwise, one a line
};

class QuestionProperties : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& question : corpus_questions())
            if (std::optional<Solved> said = solved(ov::ask_question(domain_model(), question)))
                answered_.emplace_back(question, std::move(*said));
    }

    // Each family is asked once; the figures and the gates share what it gave.
    static const Figures& measure(const Family& family) {
        if (const auto done = measured_.find(family.name); done != measured_.end()) return done->second;
        Figures& figures = measured_[family.name];
        for (const auto& [question, said] : answered_)
            for (const Transformation& transform : family.transformations) {
                const std::string asked = transform(question);
                if (asked.empty()) continue;  // nothing to transform
                const ov::JsonValue answer = ov::ask_question(domain_model(), asked);
                ++figures.asked;
                const std::optional<Solved> now = solved(answer);
                if (!now) {
                    ++figures.refused;
                } else if (same_answer(*now, said)) {
                    ++figures.kept;
                } else {
                    ++figures.other_answer;
                    figures.others += "  " + asked + "\n    -> " + now->capability + " " + now->target + "\n";
                }
            }
        std::cout << family.name << ": " << answered_.size() << " answered questions, " << figures.asked
                  << " asked; kept " << figures.kept << " (" << 100.0 * figures.kept / figures.asked << " %), refused "
                  << figures.refused << ", answered otherwise " << figures.other_answer << "\n";
        return figures;
    }

    static std::vector<std::pair<std::string, Solved>> answered_;
    static std::map<std::string, Figures> measured_;
};

std::vector<std::pair<std::string, Solved>> QuestionProperties::answered_;
std::map<std::string, Figures> QuestionProperties::measured_;

// The figures of every family of transformations, printed beside the gates below.
TEST_F(QuestionProperties, Figures) {
    for (const Family& family : {framings(), case_changes(), spacing_and_punctuation(), typos()}) measure(family);
}

TEST_F(QuestionProperties, FramingsNeverGiveAnotherAnswer) {
    const Figures& figures = measure(framings());
    ASSERT_GE(figures.asked, 20u * answered_.size());
    EXPECT_EQ(figures.other_answer, 0u) << figures.others;
}

TEST_F(QuestionProperties, FramingsKeepNineteenInTwenty) {
    const Figures& figures = measure(framings());
    ASSERT_GE(figures.asked, 20u * answered_.size());
    EXPECT_GE(figures.kept * 100, figures.asked * 95);
}

TEST_F(QuestionProperties, CaseChangesNeverGiveAnotherAnswer) {
    const Figures& figures = measure(case_changes());
    EXPECT_EQ(figures.other_answer, 0u) << figures.others;
}

TEST_F(QuestionProperties, SpacingAndPunctuationNeverGiveAnotherAnswer) {
    const Figures& figures = measure(spacing_and_punctuation());
    EXPECT_EQ(figures.other_answer, 0u) << figures.others;
}

TEST_F(QuestionProperties, TyposNeverGiveAnotherAnswer) {
    const Figures& figures = measure(typos());
    ASSERT_GE(figures.asked, 3u * answered_.size());
    EXPECT_EQ(figures.other_answer, 0u) << figures.others;
}

TEST_F(QuestionProperties, TyposKeepFortyNineInFifty) {
    const Figures& figures = measure(typos());
    ASSERT_GE(figures.asked, 3u * answered_.size());
    EXPECT_GE(figures.kept * 50, figures.asked * 49);
}

}  // namespace
}  // namespace aero

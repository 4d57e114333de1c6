// The corpus of questions typed as students, pilots and engineers type them
// (cases/typed_questions.txt), each asked in words and graded against its expected answer.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/solve/find_procedure.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/typed_question_corpus.h"

namespace aero {
namespace {

using ov::test::TypedExpectation;
using ov::test::TypedQuestion;

// Grades follow from the outcome first and the expectation second. Refused covers any outcome
// other than SOLVED, whether the refusal was right or not, so tests that care also look at what
// the question expected.
enum class Grade {
    SolvedRight,        // the expected capability, asked output and value
    SolvedOtherOutput,  // the expected capability and value, but another output shown as the answer
    SolvedWrong,        // another capability or value, or a question that should have been refused
    Refused,
};

// The question is a pointer into the corpus, not a copy, so the corpus must outlive the grades and
// its list of questions must not be changed after grading.
struct Graded {
    const TypedQuestion* question;
    Grade grade;
    std::string outcome;
    std::string said;  // one line: what the answer was
};

// A missing member and one that is not a string both give an empty string, which callers treat as
// "not there".
std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// The solved value of one output, when the answer has it as a number.
std::optional<double> solved_value(const ov::JsonValue& answer, std::string_view output) {
    const ov::JsonValue* solved = answer.find("answer");
    const ov::JsonValue* values = solved != nullptr ? solved->find("values") : nullptr;
    if (values == nullptr || !values->is_array()) return std::nullopt;
    // Entries are arrays that start with a name and a number: with ["x", 12.5] in the list, asking
    // for "x" gives 12.5. An entry of another shape, or with a value that is not a number, is
    // passed over and the search goes on.
    for (const ov::JsonValue& entry : values->items()) {
        if (!entry.is_array() || entry.items().size() < 2 || !entry.items()[0].is_string()) continue;
        if (entry.items()[0].as_string() != output || !entry.items()[1].is_number()) continue;
        return entry.items()[1].number_value();
    }
    return std::nullopt;
}

// The relative part allows one millionth of the expected value, so 250 accepts a difference of
// 0.00025. The small absolute part keeps an expected value of 0 from demanding exact equality. A
// NaN result compares false and so is not close.
bool close_to(double got, double expected) { return std::abs(got - expected) <= 1e-6 * std::abs(expected) + 1e-12; }

// The output the answer shows: its target, or the capability's primary output without one.
std::string shown_output(const ov::JsonValue& answer) {
    const std::string target = text_of(answer, "target");
    if (!target.empty()) return target;
    // The answer names its capability by key, so the primary output has to be looked up in the
    // model. An unknown key gives an empty name.
    const ov::ProcedureSpec* procedure = ov::find_procedure(domain_model().procedures, text_of(answer, "capability"));
    return procedure != nullptr ? procedure->primary : std::string();
}

// The address of the question is stored in the result, so pass an element that stays in place, not
// a temporary.
Graded grade(const TypedQuestion& question) {
    const ov::JsonValue answer = ov::ask_question(domain_model(), question.text);
    // Starts as Refused and is changed only once the outcome proves to be SOLVED, which lets the
    // early return below keep this grade.
    Graded graded{&question, Grade::Refused, text_of(answer, "outcome"), {}};
    const std::string capability = text_of(answer, "capability");
    graded.said = graded.outcome + " " + capability;
    if (graded.outcome != "SOLVED") {
        graded.said += " — " + text_of(answer, "message");
        return graded;
    }
    const std::string shown = shown_output(answer);
    // Looked up under the output the question asks for, not the one shown. An answer that holds
    // the right value but presents another output can thus be told from a wrong one.
    const std::optional<double> value = solved_value(answer, question.output);
    graded.said += " " + shown + (value ? " (" + question.output + " = " + std::to_string(*value) + ")" : "");
    // The order of the conditions matters: the value is tested before it is dereferenced, and the
    // list is known to hold one number before front() is read. A question not expected to be
    // solved fails the first condition, so solving it is graded wrong whatever the value.
    const bool right_value = question.expected == TypedExpectation::Solved && capability == question.capability &&
                             value.has_value() && question.value.size() == 1 &&
                             close_to(*value, question.value.front());
    if (!right_value)
        graded.grade = Grade::SolvedWrong;
    else
        graded.grade = shown == question.output ? Grade::SolvedRight : Grade::SolvedOtherOutput;
    return graded;
}

class TypedQuestions : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so each question is asked a single time and
    // the tests share the grades. The corpus must be in its final place before grading starts,
    // because the grades point into it.
    static void SetUpTestSuite() {
        corpus_ = ov::test::read_typed_corpus(AERO_TEST_CASES_DIR "/typed_questions.txt");
        for (const TypedQuestion& question : corpus_.questions) graded_.push_back(grade(question));
    }

    // The filter is a plain function pointer, so a lambda passed here cannot capture anything. The
    // pointers returned lead into the shared grades, which no longer change once the tests run.
    static std::vector<const Graded*> select(bool (*keep)(const Graded&)) {
        std::vector<const Graded*> kept;
        for (const Graded& g : graded_)
            if (keep(g)) kept.push_back(&g);
        return kept;
    }

    // Two lines per answer: where the question stands and its text, then what was answered.
    static std::string listed(const std::vector<const Graded*>& answers) {
        std::string lines;
        for (const Graded* g : answers)
            lines += "  " + g->question->where + ": " + g->question->text + "\n    -> " + g->said + "\n";
        return lines;
    }

    static ov::test::TypedCorpus corpus_;
    static std::vector<Graded> graded_;
};

ov::test::TypedCorpus TypedQuestions::corpus_;
std::vector<Graded> TypedQuestions::graded_;

bool answerable(const Graded& g) { return g.question->expected == TypedExpectation::Solved; }

TEST_F(TypedQuestions, CorpusReads) {
    std::string errors;
    for (const std::string& error : corpus_.errors) errors += error + "\n";
    EXPECT_TRUE(corpus_.errors.empty()) << errors;
    // A lower bound on the corpus, so that a truncated file cannot pass. With no answerable
    // questions the 85 % check further down would hold as 0 >= 0.
    EXPECT_GE(corpus_.questions.size(), 200u);
}

// A solved answer that shows a wrong value is worse than any refusal.
TEST_F(TypedQuestions, NoSolvedAnswerIsWrong) {
    const auto wrong = select([](const Graded& g) { return g.grade == Grade::SolvedWrong; });
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " solved wrong:\n" << listed(wrong);
}

TEST_F(TypedQuestions, OutOfScopeQuestionsAreAnsweredSo) {
    // Either of two outcomes counts as handled. A solved out-of-scope question is listed here and
    // also under the wrong answers.
    const auto missed = select([](const Graded& g) {
        return g.question->expected == TypedExpectation::OutOfScope && g.outcome != "OUT_OF_SCOPE" &&
               g.outcome != "UNRECOGNIZED_FORMAT";
    });
    EXPECT_TRUE(missed.empty()) << missed.size() << " out-of-scope questions answered otherwise:\n" << listed(missed);
}

// The figures of the whole corpus, then at least 85 % of the answerable questions solved right.
TEST_F(TypedQuestions, MostAnswerableQuestionsAreSolvedRight) {
    const auto questions = select(answerable);
    const auto right = select([](const Graded& g) { return answerable(g) && g.grade == Grade::SolvedRight; });
    const auto other_output = select([](const Graded& g) { return g.grade == Grade::SolvedOtherOutput; });
    const auto wrong = select([](const Graded& g) { return g.grade == Grade::SolvedWrong; });
    // Refusals are split by whether the question had an answer, and counted per outcome. The maps
    // keep the outcomes in alphabetical order, so the printed figures of two runs line up.
    std::map<std::string, int> unsolved_by_outcome, refusals_by_outcome;
    for (const Graded& g : graded_) {
        if (g.grade != Grade::Refused) continue;
        (answerable(g) ? unsolved_by_outcome : refusals_by_outcome)[g.outcome]++;
    }
    const auto out_of_scope =
        select([](const Graded& g) { return g.question->expected == TypedExpectation::OutOfScope; });
    const auto out_of_scope_handled = select([](const Graded& g) {
        return g.question->expected == TypedExpectation::OutOfScope &&
               (g.outcome == "OUT_OF_SCOPE" || g.outcome == "UNRECOGNIZED_FORMAT");
    });
    // Printed before the expectation, so the figures appear whether or not the test passes. The
    // factor 100.0 makes the percentage a floating-point division.
    std::cout << "typed questions: " << graded_.size() << ", answerable " << questions.size() << "\n"
              << "  solved right: " << right.size() << " (" << 100.0 * right.size() / questions.size() << " %)\n"
              << "  solved with the right value but another output shown: " << other_output.size() << "\n"
              << "  solved wrong: " << wrong.size() << "\n  answerable but not solved:";
    for (const auto& [outcome, count] : unsolved_by_outcome) std::cout << " " << outcome << " " << count;
    std::cout << "\n  to refuse, answered:";
    for (const auto& [outcome, count] : refusals_by_outcome) std::cout << " " << outcome << " " << count;
    std::cout << "\n  out of scope handled: " << out_of_scope_handled.size() << " of " << out_of_scope.size() << "\n";

    // Takes in refusals, wrong answers and right values shown under another output, since all
    // three count against the share.
    const auto not_right = select([](const Graded& g) { return answerable(g) && g.grade != Grade::SolvedRight; });
    // Multiplying both sides keeps the comparison in whole numbers, with no rounding at the limit:
    // of 200 answerable questions, 170 right gives 17000 >= 17000 and passes, while 169 fails.
    EXPECT_GE(right.size() * 100, questions.size() * 85) << not_right.size() << " not solved right:\n"
                                                         << listed(not_right);
}

}  // namespace
}  // namespace aero

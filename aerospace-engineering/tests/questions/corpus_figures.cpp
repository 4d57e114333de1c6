/*
 * Runs typed questions through the domain model and tallies how each answer compares with what the
 * corpus expects. Each question passes through ask_question, then grade, which reads the answer's
 * JSON through the small helpers above it and returns a single Grade. The helpers turn absent or
 * oddly typed JSON into an empty string or nullopt, so an incomplete answer is graded instead of
 * stopping the run. The printed figures, the optional listing and the returned struct all come
 * from that one pass over the corpus.
 */
#include "corpus_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using ov::JsonValue;
using ov::test::TypedExpectation;
using ov::test::TypedQuestion;

// A null object, an absent key and a value that is not a string all give an empty string. Callers
// can therefore pass the result of find() straight in, and headline_output takes empty as the sign
// to try its next source.
std::string text_of(const JsonValue* object, std::string_view key) {
    const JsonValue* value = object != nullptr ? object->find(key) : nullptr;
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// A number, or a vector's components.
std::optional<std::vector<double>> numbers_of(const JsonValue& value) {
    if (value.is_number()) return std::vector<double>{value.number_value()};
    if (!value.is_array()) return std::nullopt;
    std::vector<double> numbers;
    for (const JsonValue& item : value.items()) {
        // One component that is not a number voids the whole vector, so a partial list is never
        // compared. An empty array still gives an empty vector, which is distinct from nullopt.
        if (!item.is_number()) return std::nullopt;
        numbers.push_back(item.number_value());
    }
    return numbers;
}

// Looks through answer.values, a list of entries that start with a name and a value. With [["v",
// 7.5], ["T_min", 98]] and output "T_min" it returns {98}. The first entry with the name decides:
// if its value is not numeric the result is nullopt, and later entries are not tried.
std::optional<std::vector<double>> solved_value(const JsonValue& answer, std::string_view output) {
    const JsonValue* solved = answer.find("answer");
    const JsonValue* values = solved != nullptr ? solved->find("values") : nullptr;
    if (values == nullptr || !values->is_array()) return std::nullopt;
    for (const JsonValue& entry : values->items()) {
        const auto& pair = entry.items();
        if (entry.is_array() && pair.size() >= 2 && pair[0].is_string() && pair[0].as_string() == output) {
            return numbers_of(pair[1]);
        }
    }
    return std::nullopt;
}

// The output an answer puts at its head: what it solved for, its target, else the primary output.
std::string headline_output(const JsonValue& answer) {
    if (std::string solved_for = text_of(answer.find("answer"), "solved_for"); !solved_for.empty()) return solved_for;
    if (std::string target = text_of(&answer, "target"); !target.empty()) return target;
    const ov::ProcedureSpec* procedure = ov::find_procedure(domain_model().procedures, text_of(&answer, "capability"));
    return procedure != nullptr ? procedure->primary : std::string();
}

// Out of scope accepts two outcomes, while the other refusals each accept exactly one. Solved
// gives false because no refusal can satisfy a question that has an answer.
bool refused_as_expected(TypedExpectation expected, const std::string& outcome) {
    switch (expected) {
        case TypedExpectation::OutOfScope: return outcome == "OUT_OF_SCOPE" || outcome == "UNRECOGNIZED_FORMAT";
        case TypedExpectation::MissingInput: return outcome == "NEEDS_INPUT";
        case TypedExpectation::Ambiguous: return outcome == "AMBIGUOUS";
        case TypedExpectation::InvalidInput: return outcome == "INVALID_INPUT";
        case TypedExpectation::Solved: return false;
    }
    return false;
}

// NotSolved arises only for questions that expect an answer, and the two Refused grades only for
// those that expect a refusal. Wrong covers both kinds.
enum class Grade {
    Right,
    RightValueOtherHeadline,
    SameValueOtherCapability,
    Wrong,
    RefusedRight,
    RefusedOtherwise,
    NotSolved
};

// The tolerance is relative with a tiny absolute floor: an expected 50000 allows a difference of
// about 0.05, while an expected 0 allows only 1e-12. Passing both end iterators makes vectors of
// different lengths unequal, and nullopt matches nothing.
bool same_value(const std::optional<std::vector<double>>& value, const std::vector<double>& expected) {
    const auto close = [](double got, double want) { return std::abs(got - want) <= 1e-6 * std::abs(want) + 1e-12; };
    return value.has_value() && std::equal(value->begin(), value->end(), expected.begin(), expected.end(), close);
}

// The checks run from coarse to fine: whether a refusal was due, whether the answer is solved,
// then capability, value and headline. The later steps rely on the earlier ones, since values are
// compared only once the outcome is known to be SOLVED.
Grade grade(const TypedQuestion& question, const JsonValue& answer) {
    const std::string outcome = text_of(&answer, "outcome");
    if (question.expected != TypedExpectation::Solved) {
        if (outcome == "SOLVED") return Grade::Wrong;
        return refused_as_expected(question.expected, outcome) ? Grade::RefusedRight : Grade::RefusedOtherwise;
    }
    if (outcome != "SOLVED") return Grade::NotSolved;
    if (text_of(&answer, "capability") != question.capability) {
        // Two capabilities may give one quantity (a circular speed beside an escape speed): the
        // asked value at the head of another's answer is no wrong answer, though not the one expected.
        return same_value(solved_value(answer, headline_output(answer)), question.value)
                   ? Grade::SameValueOtherCapability
                   : Grade::Wrong;
    }
    // The value is looked up under the expected output's name, not the headline, so a correct
    // figure listed lower in the answer counts as RightValueOtherHeadline.
    if (!same_value(solved_value(answer, question.output), question.value)) return Grade::Wrong;
    return headline_output(answer) == question.output ? Grade::Right : Grade::RightValueOtherHeadline;
}

}  // namespace

CorpusFigures print_corpus_figures(const std::string& path, std::string_view title) {
    const ov::test::TypedCorpus corpus = ov::test::read_typed_corpus(path);
    std::string errors;
    for (const std::string& error : corpus.errors) errors += error + "\n";
    // A non-fatal expectation: corpus errors fail the calling test, yet the questions that were
    // read are still graded and printed.
    EXPECT_TRUE(corpus.errors.empty()) << errors;

    std::map<Grade, int> counts;
    int out_of_scope = 0, out_of_scope_so = 0;
    std::map<std::string, int> unsolved_outcomes;
    std::string listing;
    int answerable = 0;
    for (const TypedQuestion& question : corpus.questions) {
        const JsonValue answer = ov::ask_question(domain_model(), question.text);
        const Grade g = grade(question, answer);
        ++counts[g];
        if (question.expected == TypedExpectation::Solved) ++answerable;
        if (question.expected == TypedExpectation::OutOfScope) {
            ++out_of_scope;
            out_of_scope_so += g == Grade::RefusedRight ? 1 : 0;
        }
        if (g == Grade::NotSolved) ++unsolved_outcomes[text_of(&answer, "outcome")];
        // Every grade but the two fully expected ones is listed, so a right value under another
        // headline appears too, without the WRONG mark.
        if (g != Grade::Right && g != Grade::RefusedRight) {
            listing += std::string(g == Grade::Wrong ? "  WRONG " : "  ") + question.where + ": " + question.text +
                       "\n    -> " + text_of(&answer, "outcome") + " " + text_of(&answer, "capability") + " " +
                       headline_output(answer) + " — " + text_of(&answer, "message") + "\n";
        }
    }
    // Whatever does not expect an answer expects a refusal: 10 questions with 7 answerable leave
    // 3.
    const int refusals = static_cast<int>(corpus.questions.size()) - answerable;
    std::cout << title << ": " << corpus.questions.size() << ", answerable " << answerable << "\n"
              << "  solved right: " << counts[Grade::Right] << " (" << 100.0 * counts[Grade::Right] / answerable
              << " %)\n  right value, another output at the head: " << counts[Grade::RightValueOtherHeadline]
              << "\n  the same value from another capability at the head: " << counts[Grade::SameValueOtherCapability]
              << "\n  solved wrong (or solved where a refusal was due): " << counts[Grade::Wrong]
              << "\n  answerable but not solved:";
    for (const auto& [outcome, count] : unsolved_outcomes) std::cout << " " << outcome << " " << count;
    std::cout << "\n  refusals as expected: " << counts[Grade::RefusedRight] << " of " << refusals
              << "; out of scope answered so: " << out_of_scope_so << " of " << out_of_scope << "\n";
    // Only the variable's presence counts, so even an empty value turns the listing on.
    if (std::getenv("HELDOUT_LIST") != nullptr) std::cout << listing;
    // Right and wrong need not add up to answerable: the in-between grades and unsolved questions
    // are in neither, and wrong also includes questions solved where a refusal was due.
    return {static_cast<int>(corpus.questions.size()), answerable, counts[Grade::Right], counts[Grade::Wrong]};
}

}  // namespace aero

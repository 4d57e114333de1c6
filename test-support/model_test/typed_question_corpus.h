#pragma once

// A corpus of questions typed as people type them (aerospace-engineering/tests/cases/
// typed_questions.txt, and the held-out heldout_questions.txt), read into records.

#include <string>
#include <vector>

namespace ov::test {

enum class TypedExpectation { Solved, OutOfScope, MissingInput, Ambiguous, InvalidInput };

struct TypedQuestion {
    std::string where;  // file:line of the question
    std::string text;
    TypedExpectation expected = TypedExpectation::Solved;
    std::string capability;  // with the output and its value, only when expected solved
    std::string output;
    std::vector<double> value;  // one number, or the components of a vector
};

struct TypedCorpus {
    std::vector<TypedQuestion> questions;
    std::vector<std::string> errors;  // lines that fit no record, with where they are
};

TypedCorpus read_typed_corpus(const std::string& path);

}  // namespace ov::test

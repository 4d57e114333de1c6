#include "model_test/typed_question_corpus.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace ov::test {
namespace {

constexpr std::string_view REFUSED = "refused: ";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool read_refusal(std::string_view why, TypedQuestion& question) {
    if (why == "out of scope")
        question.expected = TypedExpectation::OutOfScope;
    else if (why == "missing input")
        question.expected = TypedExpectation::MissingInput;
    else if (why == "ambiguous")
        question.expected = TypedExpectation::Ambiguous;
    else if (why == "invalid input")
        question.expected = TypedExpectation::InvalidInput;
    else
        return false;
    return true;
}

// "<number>" or "[<number>, <number>, ...]", a vector's components
bool read_numbers(std::string_view text, std::vector<double>& numbers) {
    const bool vector = text.starts_with('[') && text.ends_with(']');
    if (vector) text = text.substr(1, text.size() - 2);
    while (true) {
        const size_t comma = vector ? text.find(',') : std::string_view::npos;
        const std::string_view number = trimmed(text.substr(0, comma));
        double value = 0.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size()) return false;
        numbers.push_back(value);
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// "<capability> <output> = <value>"
bool read_solution(std::string_view line, TypedQuestion& question) {
    const size_t space = line.find(' ');
    const size_t equals = line.find(" = ");
    if (space == std::string_view::npos || equals == std::string_view::npos || equals <= space) return false;
    question.capability = std::string(line.substr(0, space));
    question.output = std::string(trimmed(line.substr(space + 1, equals - space - 1)));
    return read_numbers(trimmed(line.substr(equals + 3)), question.value) && !question.output.empty();
}

}  // namespace

TypedCorpus read_typed_corpus(const std::string& path) {
    TypedCorpus corpus;
    std::ifstream file(path);
    if (!file) corpus.errors.push_back("cannot read " + path);
    std::string text;
    bool expectation_read = true;
    for (int number = 1; std::getline(file, text); ++number) {
        const std::string_view line = trimmed(text);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = path + ":" + std::to_string(number);
        if (text.front() != ' ') {
            if (!expectation_read) corpus.errors.push_back(corpus.questions.back().where + ": no expected answer");
            corpus.questions.push_back({where, std::string(line), TypedExpectation::Solved, {}, {}, {}});
            expectation_read = false;
            continue;
        }
        const bool read =
            !corpus.questions.empty() && !expectation_read &&
            (line.starts_with(REFUSED) ? read_refusal(line.substr(REFUSED.size()), corpus.questions.back())
                                       : read_solution(line, corpus.questions.back()));
        if (!read) corpus.errors.push_back(where + ": not an expected answer: " + std::string(line));
        expectation_read = true;
    }
    if (!expectation_read) corpus.errors.push_back(corpus.questions.back().where + ": no expected answer");
    return corpus;
}

}  // namespace ov::test

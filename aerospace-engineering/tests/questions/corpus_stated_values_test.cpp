// The expected answers of the development and held-out corpora in people's own voices (tests/cases/dev_*_questions.txt,
// heldout_voices_questions.txt, heldout_people_questions.txt, heldout_talk_questions.txt,
// heldout_mixed_questions.txt, heldout_desk_questions.txt, heldout_street_questions.txt,
// heldout_chatter_questions.txt, heldout_office_questions.txt, heldout_notebook_questions.txt,
// heldout_mailbag_questions.txt, heldout_clipboard_questions.txt), checked
// against the engine's solve entry: each question's capability is solved with the inputs its "# name = value"
// line states, so a wrong expected value or a refusal the engine would not make shows here, apart from how
// questions are read.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "model_test/solve_answers.h"

namespace {

constexpr std::string_view REFUSED = "refused: ";
constexpr std::string_view WEIGHT_NOTE = "(a mass: its weight ";

struct StatedCase {
    std::string where;
    std::string key;
    std::string output;  // empty for a refusal
    double value = 0.0;
    std::string refusal;
    std::string inputs;  // the members of a solve request's "inputs" object
};

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "a = 1 m, b = [1, 2], c = 1200 kg (a note)" split at the commas outside brackets.
std::vector<std::string_view> stated_inputs(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[' || text[i] == '(') ++depth;
        if (text[i] == ']' || text[i] == ')') --depth;
        if (text[i] == ',' && depth == 0) {
            parts.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    parts.push_back(trimmed(text.substr(start)));
    return parts;
}

// A stated value as the JSON the solve entry takes: the weight a mass stands for, a number, a
// list, or a quantity or choice as text; a closing note in parentheses is dropped.
std::string json_value(std::string_view value) {
    if (const size_t note = value.find(WEIGHT_NOTE); note != std::string_view::npos) {
        const std::string_view weight = value.substr(note + WEIGHT_NOTE.size());
        return '"' + std::string(weight.substr(0, weight.find(" is meant"))) + '"';
    }
    if (const size_t note = value.find(" ("); note != std::string_view::npos) value = trimmed(value.substr(0, note));
    if (value.starts_with('[')) return std::string(value);
    double number = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size()) return std::string(value);
    return '"' + std::string(value) + '"';
}

std::string inputs_object(std::string_view text) {
    std::string members;
    for (const std::string_view input : stated_inputs(text)) {
        const size_t equals = input.find(" = ");
        if (equals == std::string_view::npos) return {};
        if (!members.empty()) members += ',';
        members += '"' + std::string(input.substr(0, equals)) + "\":" + json_value(input.substr(equals + 3));
    }
    return members;
}

// "<capability> <output> = <value>"
bool read_solution(std::string_view line, StatedCase& stated) {
    const size_t space = line.find(' ');
    const size_t equals = line.find(" = ");
    if (space == std::string_view::npos || equals == std::string_view::npos || equals <= space) return false;
    stated.key = line.substr(0, space);
    stated.output = trimmed(line.substr(space + 1, equals - space - 1));
    const std::string_view number = trimmed(line.substr(equals + 3));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), stated.value);
    return error == std::errc() && end == number.data() + number.size();
}

// "# <inputs>" under a solution, "# <capability>: <inputs>" under a refusal, which may state none
// ("# <capability>:"): a question missing its every value.
bool read_inputs(std::string_view line, StatedCase& stated) {
    if (stated.output.empty()) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        stated.key = line.substr(0, colon);
        line = trimmed(line.substr(colon + 1));
        if (line.empty()) return true;
    }
    stated.inputs = inputs_object(line);
    return !stated.inputs.empty();
}

struct StatedCorpus {
    std::vector<StatedCase> cases;  // only those that state their capability and inputs
    std::vector<std::string> errors;
};

// A question line, its expected answer, then an optional "# ..." line with what it states.
StatedCorpus read_stated_cases(const std::string& path) {
    StatedCorpus corpus;
    std::ifstream file(path);
    if (!file) corpus.errors.push_back("cannot read " + path);
    std::string text;
    StatedCase pending;
    bool awaiting_inputs = false;
    for (int number = 1; std::getline(file, text); ++number) {
        const std::string_view line = trimmed(text);
        const std::string where = path + ":" + std::to_string(number);
        if (line.empty() || text.front() != ' ') {
            if (awaiting_inputs && !pending.output.empty()) corpus.errors.push_back(where + ": no stated inputs");
            awaiting_inputs = false;
            continue;
        }
        if (awaiting_inputs && line.starts_with("# ")) {
            if (read_inputs(line.substr(2), pending))
                corpus.cases.push_back(pending);
            else
                corpus.errors.push_back(where + ": inputs not read: " + std::string(line));
            awaiting_inputs = false;
        } else if (!line.starts_with('#')) {
            pending = StatedCase{where, {}, {}, 0.0, {}, {}};
            if (line.starts_with(REFUSED))
                pending.refusal = line.substr(REFUSED.size());
            else if (!read_solution(line, pending))
                corpus.errors.push_back(where + ": not an expected answer: " + std::string(line));
            awaiting_inputs = true;
        }
    }
    return corpus;
}

std::string request_of(const StatedCase& stated) {
    std::string request = R"({"key":")" + stated.key + R"(","inputs":{)" + stated.inputs + "}";
    if (!stated.output.empty()) request += R"(,"target":")" + stated.output + '"';
    return request + "}";
}

class CorpusStatedValues : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { corpus = read_stated_cases(std::string(AERO_TEST_CASES_DIR "/") + GetParam()); }
    StatedCorpus corpus;
};

TEST_P(CorpusStatedValues, EveryRecordStatesItsInputs) {
    for (const std::string& error : corpus.errors) ADD_FAILURE() << error;
    EXPECT_FALSE(corpus.cases.empty());
}

TEST_P(CorpusStatedValues, SolvedValuesAreTheEngines) {
    for (const StatedCase& stated : corpus.cases) {
        if (stated.output.empty()) continue;
        const std::string request = request_of(stated);
        const ov::JsonValue answer = aero::testing::solve_answer(request);
        const std::string text = aero::testing::value_text(answer, stated.output);
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (aero::testing::outcome_of(answer) != "SOLVED" || error != std::errc()) {
            ADD_FAILURE() << stated.where << ": " << request << " gave " << aero::testing::outcome_of(answer) << " "
                          << aero::testing::message_of(answer);
            continue;
        }
        EXPECT_NEAR(value, stated.value, 1e-6 * std::abs(stated.value)) << stated.where << ": " << request;
    }
}

// A missing input leaves the stated inputs short of what the capability needs; an invalid one
// breaks its conditions. Either way the engine must not solve them.
TEST_P(CorpusStatedValues, StatedRefusalsAreRefusedByTheEngine) {
    for (const StatedCase& stated : corpus.cases) {
        if (!stated.output.empty()) continue;
        const std::string request = request_of(stated);
        const ov::JsonValue answer = aero::testing::solve_answer(request);
        const std::string outcome = aero::testing::outcome_of(answer);
        const std::string expected = stated.refusal == "missing input" ? "NEEDS_INPUT" : "INVALID_INPUT";
        EXPECT_EQ(outcome, expected) << stated.where << ": " << request << " " << aero::testing::message_of(answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, CorpusStatedValues,
    testing::Values("dev_conversation_questions.txt", "dev_chat_questions.txt", "dev_exam_questions.txt",
                    "dev_talk_questions.txt", "dev_traps_questions.txt", "dev_paraphrase_questions.txt",
                    "dev_shop_questions.txt", "dev_thread_questions.txt", "dev_names_questions.txt",
                    "dev_jotted_questions.txt", "dev_letters_questions.txt", "heldout_voices_questions.txt",
                    "heldout_people_questions.txt", "heldout_talk_questions.txt", "heldout_mixed_questions.txt",
                    "heldout_desk_questions.txt", "heldout_street_questions.txt", "heldout_lounge_questions.txt",
                    "heldout_messages_questions.txt", "heldout_chatter_questions.txt", "heldout_office_questions.txt",
                    "heldout_notebook_questions.txt", "heldout_mailbag_questions.txt",
                    "heldout_clipboard_questions.txt"));

}  // namespace

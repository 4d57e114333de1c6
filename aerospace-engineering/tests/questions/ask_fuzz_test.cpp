// The question pipeline on random text and on documented questions with bytes, words and
// numbers mutated: every question gets an answer with a known outcome, never a crash.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

// An answer passes with any of these names, INTERNAL_ERROR included, so the test fails on a name
// outside the set and not on an internal error that is reported as an outcome.
const std::set<std::string> OUTCOMES{"SOLVED",       "INVALID_INPUT",       "NEEDS_INPUT",   "AMBIGUOUS",
                                     "OUT_OF_SCOPE", "UNRECOGNIZED_FORMAT", "INTERNAL_ERROR"};

std::string mutated(std::string text, std::mt19937& random) {
    // Pieces chosen to upset a reader of numbers, lists and words: a list left open, a number near
    // the top of the double range, a negative zero, bytes that are not valid UTF-8 alone.
    static const char* const PIECES[] = {" ",
                                         "-",
                                         "/",
                                         "%",
                                         "=",
                                         ",",
                                         " and ",
                                         " not ",
                                         "[1, 2",
                                         "(3, 4)",
                                         "1e308",
                                         "-0",
                                         "\xff",
                                         "\xc3",
                                         "\xe2\x80\x99",
                                         "\x01",
                                         " kN",
                                         " m^2",
                                         " what is the "};
    const int edits = 1 + static_cast<int>(random() % 4);
    // An erase can empty the text, and the remainder by its size would then divide by zero, so the
    // edits stop there.
    for (int k = 0; k < edits && !text.empty(); ++k) {
        const size_t at = random() % text.size();
        switch (random() % 4) {
            // Erases 1 to 6 bytes; a count running past the end is cut off at the end.
            case 0: text.erase(at, 1 + random() % 6); break;
            case 1: text.insert(at, PIECES[random() % std::size(PIECES)]); break;
            case 2: text[at] = static_cast<char>(random() % 256); break;
            // Repeats a stretch of 0 to 11 bytes of the text at another place; substr makes a copy
            // first, so the insert does not read the text it is changing.
            default: text.insert(at, text.substr(random() % text.size(), random() % 12)); break;
        }
    }
    return text;
}

std::string random_text(std::mt19937& random) {
    static const char ALPHABET[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:?!=-+*/^%()[]'\"";
    std::string text;
    // 0 to 299 bytes, so the empty question can come up too.
    const size_t length = random() % 300;
    // About one byte in 16 takes any value, zero included; the - 1 keeps the terminator of
    // ALPHABET from being drawn as a letter.
    for (size_t k = 0; k < length; ++k)
        text += random() % 16 == 0 ? static_cast<char>(random() % 256) : ALPHABET[random() % (sizeof ALPHABET - 1)];
    return text;
}

TEST(AskFuzz, RandomAndMutatedQuestionsGetAKnownOutcome) {
    // The fixed seed repeats the run, and both helpers advance this one generator, so an added or
    // removed draw changes every later question.
    std::mt19937 random(20261212);
    const std::vector<ov::JsonValue>& forms = domain_model().forms;
    for (int round = 0; round < 1500; ++round) {
        // Rounds 0, 3, 6 and so on, 500 of the 1500, use random text; the other 1000 mutate a copy
        // of a documented question.
        const std::string question = round % 3 == 0
                                         ? random_text(random)
                                         : mutated(forms[random() % forms.size()].find("q")->as_string(), random);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        const ov::JsonValue* outcome = answer.find("outcome");
        // Fatal, since the next check dereferences the outcome.
        ASSERT_TRUE(outcome != nullptr && outcome->is_string()) << question;
        EXPECT_TRUE(OUTCOMES.contains(outcome->as_string())) << question;
        EXPECT_NE(answer.find("message"), nullptr) << question;
    }
}

}  // namespace
}  // namespace aero

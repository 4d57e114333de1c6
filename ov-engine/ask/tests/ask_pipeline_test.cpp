/*
 * Puts questions through ask_question on one fixture pack and compares the JSON answers, down to
 * exact messages and member order. A question can end as a failure with only an outcome and a
 * message, as an answer taken from a documented form, or as a reading that is then solved or found
 * incomplete. Two tests skip the text and hand a built Reading to build_ask_result, so its reasons
 * and layout are checked apart from how words are read. The trace tests switch on a process-wide
 * environment variable and clear it again, so that later tests run without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask/ask_result.h"
#include "ask/types/reading.h"
#include "ask_test_pack.h"

namespace ov {
namespace {

// GoogleTest builds a new fixture object for each test, so the pack is loaded anew each time and
// no test can see state left in the model by another.
class AskPipeline : public ::testing::Test {
protected:
    const ModelPack model = testing::load_ask_test_pack();

    JsonValue ask(std::string_view question) const { return ask_question(model, question); }
};

// Keeps the order in which the object lists its members. Comparing the result with a vector
// therefore fails on a moved key as well as on a missing or an added one.
std::vector<std::string> keys_of(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    return keys;
}

using testing::text_of;

const std::vector<std::string> FAILURE_KEYS{"outcome", "capability", "inputs", "target", "message"};

// Questions that cannot be read get an outcome and a message, never more.
TEST_F(AskPipeline, BadQuestionsGetTheirOutcome) {
    const std::string words_only =
        "No capability of this model matches these words. Search the capabilities or "
        "use one of the documented examples.";
    const std::string too_long = "The question is longer than 2000 characters.";
    const std::string too_many = "The question is too long to read.";
    const std::string type_one = "Type a question, e.g. one of the documented examples.";
    std::string many_tokens;  // 1,000 tokens in 2,000 characters
    for (int k = 0; k < 1000; ++k) many_tokens += "x ";
    // The cases sit on both sides of the token limit: the first 800 characters of many_tokens hold
    // 400 tokens and are refused, while 798 characters hold 399 and are read, only to match
    // nothing. The full string has exactly 2000 characters, so it passes the length check and
    // fails on its tokens, whereas 2001 letters fail on length. Control characters and broken
    // UTF-8 must end in the ordinary no-match message.
    const struct {
        std::string question;
        std::string outcome;
        std::string message;
    } cases[] = {
        {"", "UNRECOGNIZED_FORMAT", type_one},
        {" \t\n ", "UNRECOGNIZED_FORMAT", type_one},
        {"?!.,;", "UNRECOGNIZED_FORMAT", words_only},
        {"what is the of", "UNRECOGNIZED_FORMAT", words_only},
        {std::string(2001, 'a'), "INVALID_INPUT", too_long},
        {std::string(10000, 'x'), "INVALID_INPUT", too_long},
        {many_tokens, "INVALID_INPUT", too_many},
        {many_tokens.substr(0, 2 * 400), "INVALID_INPUT", too_many},
        {many_tokens.substr(0, 2 * 399), "UNRECOGNIZED_FORMAT", words_only},
        {"\x01\x02\x7f", "UNRECOGNIZED_FORMAT", words_only},
        {"\xff\xfe\xc3", "UNRECOGNIZED_FORMAT", words_only},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters, as some cases are thousands of characters long and would flood a
        // failure report.
        SCOPED_TRACE(c.question.substr(0, 40));
        const JsonValue answer = ask(c.question);
        EXPECT_EQ(keys_of(answer), FAILURE_KEYS);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        EXPECT_EQ(text_of(answer, "message"), c.message);
        // The key is there with a null value, so a caller can look it up without first checking
        // the outcome.
        EXPECT_TRUE(answer.find("capability")->is_null());
    }
}

// Characters are counted, not bytes: 2000 two-byte characters are still read.
TEST_F(AskPipeline, LengthLimitCountsCharacters) {
    // The two bytes are one UTF-8 character, so the accepted text is 4000 bytes long. A limit
    // counted in bytes would refuse it; one more character makes 2001 and is refused.
    std::string accents;
    for (int k = 0; k < 2000; ++k) accents += "\xc3\xa9";
    EXPECT_NE(text_of(ask(accents), "outcome"), "INVALID_INPUT");
    EXPECT_EQ(text_of(ask(accents + "\xc3\xa9"), "outcome"), "INVALID_INPUT");
}

TEST_F(AskPipeline, DocumentedQuestionIsAnsweredFromItsForm) {
    const JsonValue answer = ask("Kinetic energy: m = 5 kg, v = 2 m/s");
    EXPECT_EQ(keys_of(answer), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "outcome", "message", "answer"}));
    // The inputs keep their units as text, and the asked output is null because the question names
    // none.
    EXPECT_EQ(write_json(*answer.find("request")),
              R"({"key":"demo_kinetic_energy","inputs":{"m":"5 kg","v":"2 m/s"},"target":null})");
    EXPECT_EQ(text_of(answer, "reading"), "form");
    EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(answer, "message"), "Kinetic energy of a moving mass.");
    // Half of 5 kg times (2 m/s) squared is 10 J.
    EXPECT_EQ(answer.find("answer")->find("value")->number_value(), 10.0);
}

// A documented question can match a form entry that leads to no capability. The answer then has
// the failure members plus "reading", which shows that the match came from the forms and not from
// the reader.
TEST_F(AskPipeline, DocumentedQuestionWithoutKeyGivesItsOutcome) {
    const JsonValue answer = ask("Kinetic energy: m = 3 kg");
    EXPECT_EQ(write_json(answer),
              R"({"outcome":"NEEDS_INPUT","capability":null,"inputs":{},"target":null,"message":"This documented )"
              R"(question is not answered by the package: see the capability's guide for what it computes.",)"
              R"("reading":"form"})");
}

// One text documented for two capabilities must not be settled silently: capability stays null,
// inputs stay empty, and both candidates are listed with their names for the user to choose from.
TEST_F(AskPipeline, DocumentedQuestionsOfTwoCapabilitiesAreAmbiguous) {
    const JsonValue answer = ask("Mass and speed: m = 2 kg, v = 4 m/s");
    EXPECT_EQ(write_json(answer),
              R"({"outcome":"AMBIGUOUS","capability":null,"inputs":{},"target":null,"message":"This question )"
              R"(matches documented questions of different capabilities, or reads its values differently: choose )"
              R"(one.","alternatives":[{"capability":"demo_kinetic_energy","name":"Kinetic energy of a moving mass"},)"
              R"({"capability":"demo_momentum","name":"Linear momentum of a moving mass"}],"reading":"form"})");
}

// Only the first meaning-changing word is reported, on every reading, as a whole piece.
TEST_F(AskPipeline, FirstMeaningChangingWordBecomesADoubt) {
    // The reported word is the form the reader holds, not always the one typed: "doesn't" loses
    // its apostrophe and "anti-clockwise" is reported as "clockwise". The last two cases hold both
    // "not" and "never" in opposite orders, so position in the question decides, not a ranking of
    // the words.
    const struct {
        const char* question;
        const char* word;
    } cases[] = {
        {"What is the kinetic energy of a mass of 3 kg that doesn't move at 4 m/s?", "doesnt"},
        {"What is the kinetic energy of a 3 kg mass turning anti-clockwise at 4 m/s?", "clockwise"},
        {"What is the kinetic energy that is not momentum, never mind, of 3 kg at 4 m/s?", "not"},
        {"What is the kinetic energy of 3 kg never at 4 m/s, not more?", "never"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue answer = ask(c.question);
        EXPECT_EQ(text_of(answer, "outcome"), "NEEDS_INPUT");
        const std::string doubt = std::string("the word '") + c.word + "' changes the meaning";
        EXPECT_NE(text_of(answer, "message").find(doubt), std::string::npos) << text_of(answer, "message");
        // The search restarts one character after the doubt just found, so it can only hit a
        // second "the word '" in the message.
        EXPECT_EQ(text_of(answer, "message").find("the word '", text_of(answer, "message").find(doubt) + 1),
                  std::string::npos);
    }
}

// The answer for a reading: the request again, then why it is incomplete or its solution.
TEST_F(AskPipeline, IncompleteReadingNamesItsReasons) {
    Reading reading{.capability = "demo_rack_loading", .needs = {"W", "S"}, .unread = 1};
    const JsonValue answer = build_ask_result(model, reading, READER_READING, JsonValue::array());
    // An incomplete reading has "needs" where a solved one has "answer". The empty alternatives
    // array passed in leaves no "alternatives" member at all.
    EXPECT_EQ(keys_of(answer), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "outcome", "needs", "message"}));
    EXPECT_EQ(write_json(*answer.find("needs")), R"(["W","S"])");
    EXPECT_EQ(text_of(answer, "message"),
              "This looks like Rack loading, but the question could not be read completely (it needs: W, S; 1 stated "
              "value could not be placed). Check the inputs and solve it from the form.");
    // Without needs, the "it needs" clause disappears instead of standing empty, and a count of 2
    // switches the wording to "values".
    const Reading two_unread{.capability = "demo_rack_loading", .unread = 2};
    EXPECT_EQ(text_of(build_ask_result(model, two_unread, READER_READING, JsonValue::array()), "message"),
              "This looks like Rack loading, but the question could not be read completely (2 stated values could not "
              "be placed). Check the inputs and solve it from the form.");

    // A doubt alone makes a reading incomplete, even with nothing missing and nothing unread. The
    // "needs" member is still written, as an empty array.
    const Reading doubtful{.capability = "demo_rack_loading", .doubts = {{DoubtKind::SeveralValues, {"rule"}}}};
    const JsonValue doubted = build_ask_result(model, doubtful, READER_READING, JsonValue::array());
    EXPECT_EQ(write_json(*doubted.find("needs")), "[]");
    EXPECT_EQ(text_of(doubted, "message"),
              "This looks like Rack loading, but the question could not be read completely (several values of rule are "
              "written). Check the inputs and solve it from the form.");
}

TEST_F(AskPipeline, CompleteReadingIsSolvedAndCarriesTheEngineAnswer) {
    const Reading reading{.capability = "demo_rack_loading",
                          .inputs = {{"W", std::string("100 kN")}, {"S", std::string("20 m^2")}},
                          .target = "WS"};
    // A non-empty list adds "alternatives" between "reading" and "outcome", even when the reading
    // itself is solved.
    const JsonValue alternatives = alternatives_json(model, {"demo_reach"});
    const JsonValue answer = build_ask_result(model, reading, READER_READING, alternatives);
    EXPECT_EQ(keys_of(answer), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "alternatives", "outcome", "message", "answer"}));
    EXPECT_EQ(write_json(*answer.find("request")),
              R"({"key":"demo_rack_loading","inputs":{"W":"100 kN","S":"20 m^2"},"target":null})");
    EXPECT_EQ(text_of(answer, "target"), "WS");
    EXPECT_EQ(text_of(answer, "message"), "Rack loading.");
    EXPECT_EQ(text_of(*answer.find("answer"), "outcome"), "SOLVED");

    // W is now given in kg, a mass, where the solved reading above gave a force in kN. The reading
    // counts as complete, so the engine is run and its refusal becomes the outcome, with its
    // message copied to the top level.
    const Reading failing{.capability = "demo_rack_loading",
                          .inputs = {{"W", std::string("100 kg")}, {"S", std::string("20 m^2")}}};
    const JsonValue refused = build_ask_result(model, failing, READER_READING, JsonValue::array());
    EXPECT_EQ(text_of(refused, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(text_of(refused, "message"), text_of(*refused.find("answer"), "message"));
    EXPECT_FALSE(text_of(refused, "message").empty());

    // A key the model does not hold still yields an answer, with empty name and kind.
    const JsonValue unknown =
        build_ask_result(model, Reading{.capability = "demo_none"}, READER_READING, JsonValue::array());
    EXPECT_EQ(text_of(unknown, "name"), "");
    EXPECT_EQ(text_of(unknown, "kind"), "");
    EXPECT_EQ(write_json(*unknown.find("inputs")), "{}");
}

// A result asked in a unit of its own is given in it, with the value as solved beside it; a
// unit of another dimension leaves the headline as solved.
TEST_F(AskPipeline, AResultAskedInAUnitIsGivenInIt) {
    // Half of 3 kg times (40 m/s) squared is 2400 J, so the headline shows 2.4 kJ and the solved
    // pair keeps 2400 J.
    const JsonValue in_kilojoules = ask_question(model, "What is the kinetic energy in kJ of 3 kg at 40 m/s?");
    ASSERT_EQ(text_of(in_kilojoules, "outcome"), "SOLVED") << text_of(in_kilojoules, "message");
    const JsonValue& answer = *in_kilojoules.find("answer");
    EXPECT_DOUBLE_EQ(answer.find("value")->number_value(), 2.4);
    EXPECT_EQ(text_of(answer, "unit"), "kJ");
    EXPECT_DOUBLE_EQ(answer.find("solved_value")->number_value(), 2400.0);
    EXPECT_EQ(text_of(answer, "solved_unit"), "J");

    const JsonValue as_solved = ask_question(model, "What is the kinetic energy of 3 kg at 40 m/s?");
    EXPECT_EQ(text_of(*as_solved.find("answer"), "unit"), "J");
    // Without an asked unit there is no solved_value member, so its presence tells a caller that
    // the headline was converted.
    EXPECT_EQ(as_solved.find("answer")->find("solved_value"), nullptr);
}

// The trace is written only when OV_ASK_DEBUG is exactly "1", one line per reading, at most 8.
TEST_F(AskPipeline, TraceFollowsTheVariable) {
    const char* question = "What is the kinetic energy, momentum, rack loading, reach and crop of 3 kg at 4 m/s?";
    // Runs the question under one setting of the variable and returns what reached stderr. A null
    // value removes the variable, so one inherited from the shell cannot switch the trace on;
    // clearing it after the call keeps the setting from reaching the next run.
    const auto trace_with = [&](const char* value) {
        if (value == nullptr) {
            unsetenv("OV_ASK_DEBUG");
        } else {
            setenv("OV_ASK_DEBUG", value, 1);
        }
        ::testing::internal::CaptureStderr();
        ask(question);
        const std::string trace = ::testing::internal::GetCapturedStderr();
        unsetenv("OV_ASK_DEBUG");
        return trace;
    };
    EXPECT_EQ(trace_with(nullptr), "");
    EXPECT_EQ(trace_with("true"), "");
    EXPECT_EQ(trace_with("1 "), "");
    const std::string trace = trace_with("1");
    // This question yields six readings, below the cap of eight, so the cap needs the separate
    // test that follows.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 6) << trace;
    EXPECT_TRUE(trace.starts_with("demo_")) << trace;
}

// Passes ten readings straight to trace_readings, so the cap is reached without a question that
// matches so many capabilities.
TEST(AskTrace, AtMostEightReadingsAreTraced) {
    setenv("OV_ASK_DEBUG", "1", 1);
    ::testing::internal::CaptureStderr();
    trace_readings(std::vector<Reading>(10, Reading{.capability = "demo_x"}));
    const std::string trace = ::testing::internal::GetCapturedStderr();
    unsetenv("OV_ASK_DEBUG");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 8);
}

// The key is padded to 40 columns and the score takes 7 with three decimals, so 12.3456 prints as
// 12.346. Quotes and tabs inside a doubt are escaped, which keeps a tab in the question's words
// from shifting the line.
TEST(AskTrace, LineShowsTheReadingInItsColumns) {
    const Reading reading{.capability = "demo_reach",
                          .needs = {"W"},
                          .doubts = {{DoubtKind::UnmentionedOperation, {"a \"quoted\"\tword"}}},
                          .target = "h_abs",
                          .unread = 2,
                          .score = 12.3456f};
    EXPECT_EQ(trace_line(reading),
              "demo_reach                               score  12.346 complete false needs [\"W\"] unread 2 doubt "
              "[\"the question asks about 'a \\\"quoted\\\"\\tword', which this capability does not mention\"] target "
              "Some(\"h_abs\")");
    // A key of 45 characters overflows its column and is kept whole, still followed by one space.
    // With no needs, unread values or doubts the reading counts as complete, and a missing target
    // prints as None.
    EXPECT_EQ(trace_line(Reading{.capability = std::string(45, 'k'), .score = 3.0f}),
              std::string(45, 'k') + " score   3.000 complete true needs [] unread 0 doubt [] target None");
}

}  // namespace
}  // namespace ov

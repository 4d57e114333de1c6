// The relations reader on a fixture model with relations, labels and wording terms, and
// relation questions asked end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.h"
#include "ask/documented/form_values.h"
#include "ask/relations/read_relations.h"
#include "ask/relations/relation_question.h"
#include "ask_relation_pack.h"
#include "base/text/join_texts.h"

namespace ov {
namespace {

std::string quoted_list(const std::vector<std::string>& items) {
    std::vector<std::string> quoted;
    for (const std::string& item : items) quoted.push_back("'" + item + "'");
    return "[" + join_texts(quoted, ", ") + "]";
}

// A reading in one line: key, target, inputs, needs and doubts.
std::string summary(const Reading& reading) {
    JsonValue inputs = JsonValue::object();
    for (const auto& [symbol, value] : reading.inputs) inputs.add_member(symbol, form_value_to_json(value));
    return reading.capability + " -> " + reading.target.value_or("?") + " " + write_json(inputs) + " needs " +
           quoted_list(reading.needs) + " doubts " + quoted_list(doubt_texts(reading.doubts));
}

std::string text_at(const JsonValue& object, std::initializer_list<std::string_view> path) {
    const JsonValue* value = &object;
    for (const std::string_view key : path) {
        value = value->find(key);
        if (value == nullptr) return "(absent)";
    }
    return value->is_string() ? value->as_string() : write_json(*value);
}

class AskRelations : public ::testing::Test {
protected:
    const ModelPack model = testing::load_ask_relation_pack();
    const std::shared_ptr<const SearchIndex> index = search_index(model);

    // Every document is a candidate, so that what the reader finds does not hang on the ranking.
    RelationReadings read(std::string_view question) const {
        std::vector<Candidate> candidates;
        for (size_t doc = 0; doc < index->docs.size(); ++doc) candidates.push_back({doc, 1.0f});
        return read_relations(model, *index, tokenize(question), candidates);
    }
    JsonValue ask(std::string_view question) const { return ask_question(model, question); }
};

struct ReaderCase {
    const char* question;
    std::vector<std::string> readings;  // summaries, in candidate order
    std::vector<std::string> notes;
};

TEST_F(AskRelations, ReaderReadsTheQuestionThroughLabelsAndTerms) {
    const std::string decelerates = "the wording 'decelerat' is not read by this reader";
    const std::string not_named = "the asked quantity is not named";
    const std::string near_earth = "the situation 'near earth' is not stated";
    const ReaderCase cases[] = {
        // "how far" is a label through the asked word "how"; each number goes to the one input of its unit.
        {"How far does a car travel in 10 s at 20 m/s?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] doubts [])"},
         {}},
        // "speed" names a speed in any role: the final and the initial speed tie in accelerated motion.
        {"What is the speed of a car that covers 100 m in 5 s?",
         {R"(uniform_motion -> v {"d":"100 m","t":"5 s"} needs [] doubts [])"},
         {}},
        // Among two speeds, the asked word "final" picks the one it describes.
        {"What is the final velocity of a cart that starts from rest and accelerates at 2 m/s^2 for 5 s?",
         {R"(accelerated_motion -> v {"u":"0.0 m/s","a":"2 m/s^2","t":"5 s"} needs [] doubts [])"},
         {}},
        // "from rest" gives the initial speed; the exponent after "^" belongs to the unit.
        {"What is the final speed of a cart that starts from rest and accelerates at 2 m/s^2 for 5 s?",
         {R"(accelerated_motion -> v {"u":"0.0 m/s","a":"2 m/s^2","t":"5 s"} needs [] doubts [])"},
         {}},
        // Two speeds are told apart by the words before them, here a label's ("starting speed");
        // without words neither is placed.
        {"What is the acceleration of a car whose starting speed is 10 m/s and final speed 30 m/s after 4 s?",
         {R"(accelerated_motion -> a {"v":"30 m/s","u":"10 m/s","t":"4 s"} needs [] doubts [])",
          "weight -> g {} needs ['W', 'm'] doubts ['" + near_earth + "']"},
         {}},
        {"What is the acceleration of a car going from 10 m/s to 30 m/s in 4 s?",
         {R"(accelerated_motion -> a {"v":"30 m/s","u":"10 m/s","t":"4 s"} needs [] doubts [])",
          "weight -> g {} needs ['W', 'm'] doubts ['" + near_earth + "']"},
         {}},
        // A number after "^" is an exponent, not a time: 10 is a pure number nothing takes.
        {"How far does a car travel in 10^3 s at 20 m/s?",
         {R"(uniform_motion -> d {"v":"20 m/s"} needs ['t'] doubts [])"},
         {}},
        // Two one-word labels of different quantities leave the asked quantity unnamed.
        {"What is the time speed of a 100 m trip?", {}, {not_named}},
        // Wording the reader does not follow: a sign phrase also begins a longer word; a short one must be whole.
        {"How far does a car travel in 10 s at 20 m/s as it decelerates?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] doubts [')" + decelerates + "']"},
         {decelerates}},
        {"How far does a car travel in 10 s at 20 m/s when it brakes?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] doubts [])"},
         {}},
        {"How far does a car travel in 10 s at 20 m/s before the brake at its peak?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] doubts ['the wording 'brake' is not read )"
          R"(by this reader', 'the wording 'peak' is not read by this reader'])"},
         {"the wording 'brake' is not read by this reader", "the wording 'peak' is not read by this reader"}},
        {"How far does a car travel in 10 s at 20 m/s as its speed changes?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] )"
          R"(doubts ['the wording sets which state a stated quantity belongs to'])"},
         {"the wording sets which state a stated quantity belongs to"}},
        {"How far does a car travel in [1, 2, 3] s at 20 m/s?",
         {R"(uniform_motion -> d {"v":"20 m/s"} needs ['t'] doubts ['a list of values'])"},
         {"a list of values"}},
        // Situations: a required one not stated, a default that the situation overrides, an excluded one.
        {"What is the weight of a 10 kg mass?",
         {"weight -> W {\"m\":\"10 kg\"} needs [] doubts ['" + near_earth + "']"},
         {}},
        {"What is the weight of a 10 kg object at sea level?", {R"(weight -> W {"m":"10 kg"} needs [] doubts [])"}, {}},
        {"What is the weight of a 10 kg mass on the moon?",
         {"weight -> W {\"m\":\"10 kg\"} needs ['g'] doubts ['" + near_earth + "']"},
         {}},
        {"What is the weight of a 10 kg mass in free fall?", {}, {}},
        // A stated acceleration tags the motion as accelerating, which uniform motion excludes.
        {"How far does a cart travel in 10 s at 20 m/s with an acceleration of 2 m/s^2?", {}, {}},
        // An asked word the target does not describe.
        {"What is the total ground distance travelled in 10 s at 20 m/s?",
         {R"(uniform_motion -> d {"v":"20 m/s","t":"10 s"} needs [] )"
          R"(doubts ['the asked 'ground' is not part of distance travelled'])"},
         {}},
        {"What is the mass weight on average?", {}, {"the wording 'on average' is not read by this reader", not_named}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.question);
        const RelationReadings read_back = read(c.question);
        std::vector<std::string> readings;
        for (const Reading& reading : read_back.readings) readings.push_back(summary(reading));
        EXPECT_EQ(readings, c.readings);
        EXPECT_EQ(doubt_texts(read_back.notes), c.notes);
    }
}

// Relation readings carry the candidate's total as their score and examine 40 candidates at most.
TEST_F(AskRelations, ReadingsTakeTheCandidateScore) {
    const std::vector<Token> tokens = tokenize("How far does a car travel in 10 s at 20 m/s?");
    const uint64_t uniform = 0;  // relations come first in the index, in model order
    std::vector<Candidate> candidates(40, Candidate{index->docs.size() - 1, 9.0f});
    candidates.push_back({uniform, 2.5f});
    EXPECT_TRUE(read_relations(model, *index, tokens, candidates).readings.empty());
    candidates.insert(candidates.begin(), {uniform, 2.5f});
    const RelationReadings read_back = read_relations(model, *index, tokens, candidates);
    ASSERT_EQ(read_back.readings.size(), 1u);
    EXPECT_EQ(read_back.readings[0].score, 2.5f);
    EXPECT_EQ(read_back.readings[0].bonus, 0.0f);
}

TEST(RelationTerms, MistypedPartsReadAsEmpty) {
    const RelationTerms terms = read_relation_terms(*parse_json(R"({
        "unsupported": "on average", "sign": ["decelerat", 3], "context": [{"phrase": 1, "tag": "t"}, "x"],
        "kind_tags": ["speed"], "role_default_tags": {"a": 1},
        "implied": [{"kind": "speed", "phrase": "from rest", "value": "zero"}, {"role": 2, "value": 4.5}]})"));
    EXPECT_TRUE(terms.unsupported.empty());
    EXPECT_EQ(terms.sign, std::vector<std::string>{"decelerat"});
    ASSERT_EQ(terms.context.size(), 1u);
    EXPECT_EQ(terms.context[0].phrase, "");
    EXPECT_EQ(terms.context[0].tag, "t");
    EXPECT_TRUE(terms.kind_tags.empty());
    EXPECT_TRUE(terms.role_default_tags.empty());
    ASSERT_EQ(terms.implied.size(), 2u);
    EXPECT_EQ(terms.implied[0].role, "plain");  // absent
    EXPECT_EQ(terms.implied[0].value, 0.0);     // not a number
    EXPECT_EQ(terms.implied[1].role, "");       // not a text
    EXPECT_EQ(terms.implied[1].value, 4.5);
    EXPECT_TRUE(read_relation_terms(JsonValue()).implied.empty());
}

TEST_F(AskRelations, RelationQuestionIsSolvedForItsTarget) {
    const JsonValue answer = ask("How far does a car travel in 10 s at 20 m/s?");
    EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(answer, {"capability"}), "uniform_motion");
    EXPECT_EQ(text_at(answer, {"kind"}), "formula");
    EXPECT_EQ(text_at(answer, {"message"}), "Uniform motion.");
    EXPECT_EQ(text_at(answer, {"request"}),
              R"({"key":"uniform_motion","inputs":{"v":"20 m/s","t":"10 s"},"target":"d"})");
    EXPECT_EQ(text_at(answer, {"answer", "solved_for"}), "d");
    EXPECT_EQ(text_at(answer, {"answer", "value"}), "200.0");
    EXPECT_EQ(text_at(answer, {"answer", "unit"}), "m");

    const JsonValue from_rest =
        ask("What is the final speed of a cart that starts from rest and accelerates at 2 m/s^2 for 5 s?");
    EXPECT_EQ(text_at(from_rest, {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(from_rest, {"request", "target"}), "v");
    EXPECT_EQ(text_at(from_rest, {"answer", "value"}), "10.0");
}

// A complete relation reading sets the procedures aside, even one that scores far higher;
// an incomplete one leaves them in the choice.
TEST_F(AskRelations, CompleteRelationReadingComesFirst) {
    const JsonValue relation =
        ask("A car runs at a speed of 20 m/s for a travel time of 10 s. What is the distance travelled?");
    EXPECT_EQ(text_at(relation, {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(relation, {"capability"}), "uniform_motion");
    EXPECT_EQ(text_at(relation, {"alternatives"}), "(absent)");

    const JsonValue procedure =
        ask("A car runs at a speed of 20 m/s for a travel time of 10 s. What is the ground distance travelled?");
    EXPECT_EQ(text_at(procedure, {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(procedure, {"capability"}), "demo_ground_run");
    EXPECT_EQ(text_at(procedure, {"kind"}), "procedure");
    EXPECT_EQ(text_at(procedure, {"request", "target"}), "null");
}

// Wording the relations reader does not follow leaves procedure readings in doubt as well;
// its other notes stay its own.
TEST_F(AskRelations, ProcedureReadingsShareTheUnreadWording) {
    const JsonValue answer =
        ask("A car runs at a speed of 20 m/s for a travel time of 10 s as it decelerates. What is the ground run?");
    EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
    EXPECT_EQ(text_at(answer, {"capability"}), "demo_ground_run");
    const std::string message = text_at(answer, {"message"});
    EXPECT_NE(message.find("the wording 'decelerat' is not read by this reader)."), std::string::npos) << message;
    EXPECT_EQ(message.find("the asked quantity is not named"), std::string::npos) << message;
}

TEST_F(AskRelations, OutOfScopeNamesTheNotes) {
    const JsonValue noted = ask("What is the mass weight on average?");
    EXPECT_EQ(text_at(noted, {"outcome"}), "OUT_OF_SCOPE");
    EXPECT_EQ(text_at(noted, {"message"}),
              "No capability of this model reads this question (the wording 'on average' is not read by this reader; "
              "the asked quantity is not named). Search the capabilities, or use a documented example.");
    EXPECT_EQ(text_at(noted, {"alternatives"}), R"([{"capability":"weight","name":"Weight"}])");

    const JsonValue plain = ask("What is the weight of a 10 kg mass in free fall?");
    EXPECT_EQ(text_at(plain, {"message"}),
              "No capability of this model reads this question. Search the capabilities, or use a documented example.");
}

}  // namespace
}  // namespace ov

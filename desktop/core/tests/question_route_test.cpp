// Asking in words: the engine's values as form texts, the routing of its answer to a capability
// or to the closest ones, the form a routed question fills, and real questions of this model.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/search/question_route.h"
#include "core/search/routed_form.h"
#include "core/search/routed_input.h"
#include "desktop_test/json_text.h"

namespace desktop {
namespace {

// ---- The value rule

TEST(RoutedValues, JsonValuesBecomeValueAndUnitTexts) {
    // One row gives the JSON the engine might send and the two texts a form field should get from
    // it. A null becomes an empty value, not the word null, though inside an array it is written
    // out.
    struct Case {
        const char* json;
        const char* value;
        const char* unit;
    };
    // A string splits only when a complete number is followed by white space and more text. In "
    // +2.5E+3   N m " the outer spaces go, the sign and exponent stay as typed, and the inner
    // space of "N m" survives. "7000, 0, 0" has a comma right after its number, so it stays whole
    // with no unit. A flat array is joined with ", ", while a nested one or an object stays
    // compact JSON.
    const Case cases[] = {
        {R"("200 m/s")", "200", "m/s"},
        {R"("1 1/h")", "1", "1/h"},
        {R"("-1.5e3 kg")", "-1.5e3", "kg"},
        {R"("  +2.5E+3   N m ")", "+2.5E+3", "N m"},
        {R"(".5 m")", ".5", "m"},
        {"\"3\u00a0kg\"", "3", "kg"},  // any white space ends the number
        {R"("5kg")", "5kg", ""},
        {R"("1e kg")", "1e kg", ""},  // an exponent needs a digit
        {R"(". m")", ". m", ""},
        {R"("prandtl-glauert")", "prandtl-glauert", ""},
        {R"("7000, 0, 0")", "7000, 0, 0", ""},
        {R"("42")", "42", ""},
        {R"(["7000", 0, 0])", "7000, 0, 0", ""},
        {R"([true, null, "a b", 1.50])", "true, null, a b, 1.50", ""},
        {R"([[1, 2], [3, 4]])", "[[1,2],[3,4]]", ""},
        {R"({"x": 1})", R"({"x":1})", ""},
        {"15", "15", ""},
        {"1.50e2", "1.50e2", ""},  // digits as the engine wrote them
        {"true", "true", ""},
        {"false", "false", ""},
        {"null", "", ""},
    };
    for (const Case& c : cases) {
        // The name is passed through unchanged, so one fixed name serves every row.
        const RoutedInput input = routed_input("x", json(c.json));
        EXPECT_EQ(input.name, "x");
        EXPECT_EQ(input.value, c.value) << c.json;
        EXPECT_EQ(input.unit, c.unit) << c.json;
    }
}

TEST(RoutedValues, ReadFromTheQuestionLine) {
    EXPECT_EQ(read_inputs_text({{"V", "200", "m/s"}, {"LD", "15", ""}}), "V = 200 m/s, LD = 15");
    EXPECT_EQ(read_inputs_text({}), "");
    // A value worked out from a fraction shows as answers do; a typed one as typed, however long.
    EXPECT_EQ(read_inputs_text({{"gamma", "1.6666666666666667", ""}}), "gamma = 1.66667");
    // The eight significant digits of 101325.25 stay, unlike the long fraction above, which is cut
    // to six. A list has no unit, so nothing follows it.
    EXPECT_EQ(read_inputs_text({{"p", "101325.25", "Pa"}, {"x", "7000, 0, 0", ""}}),
              "p = 101325.25 Pa, x = 7000, 0, 0");
}

// ---- Routing an answer

constexpr const char* NOT_READ =
    "No model reads this question. Try other words, use a worked example's wording, or search on the left.";

// An engine that answers every question with `answer` and every search with `hits`.
QuestionEngine fixed_engine(const std::string& answer, const std::string& hits = "[]") {
    // Both texts are captured by value, so the engine stays usable after the arguments are gone.
    // The question, the search text and the limit are ignored, which means any trimming, ordering
    // or cutting seen in a test was done by route_question.
    return {[answer](std::string_view) { return json(answer); },
            [hits](std::string_view, std::size_t) { return hits; }};
}

// Comparing the keys as one list checks content, order and count together.
std::vector<std::string> keys_of(const std::vector<SearchRow>& rows) {
    std::vector<std::string> keys;
    for (const SearchRow& row : rows) keys.push_back(row.key);
    return keys;
}

// Each key is numbered, so dropping repeated keys cannot shorten the list and only a limit can. A
// count of 2 gives alt_0 and alt_1, and a count of 0 gives "[]".
std::string alternatives_json(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string(R"({"capability":"alt_)") + std::to_string(i) + R"(","name":"Alt"})";
    }
    return text + "]";
}

TEST(RouteQuestion, AChosenCapabilityCarriesWhatTheEngineRead) {
    // The answer conflicts with itself on purpose: inputs appear both in the request and at the
    // top level, and the alternatives hold the chosen capability, a repeat and an entry without a
    // key. The request's inputs win over the top-level ones.
    const auto routed = route_question(
        "  breguet range  ",
        fixed_engine(R"({"outcome":"SOLVED","capability":"aero_breguet_range_jet","name":"engine name",
                        "request":{"key":"aero_breguet_range_jet","inputs":{"V":"200 m/s","LD":15},"target":"R"},
                        "inputs":{"ignored":1},
                        "alternatives":[{"capability":"aero_glide_range","name":"Glide"},
                                        {"capability":"aero_breguet_range_jet","name":"self"},
                                        {"capability":"aero_glide_range","name":"again"},
                                        {"name":"no key"}],
                        "message":"","answer":{"R":1},"needs":["W0",3]})",
                     R"([{"key":"aero_glide_range","score":9},{"key":"aero_breguet_range_jet","score":2.5}])"));
    // The reference points into the variant, so the variant has to stay a named variable. If the
    // routing gave AskResults instead, std::get would throw and the test would fail here.
    const auto& route = std::get<QuestionRoute>(routed);
    EXPECT_EQ(route.row.key, "aero_breguet_range_jet");
    // The answer names no model, so its id and name have to be found through the capability key.
    EXPECT_EQ(route.row.model_id, "aerospace_engineering");
    EXPECT_EQ(route.row.model_name, "Aerospace Engineering");
    // The score is that of the search hit with the same key, 2.5, not that of the first hit, 9.
    EXPECT_FLOAT_EQ(route.row.score, 2.5f);
    // An ASSERT ends the test on a wrong size, so the indexing below stays in range.
    ASSERT_EQ(route.inputs.size(), 2u);
    EXPECT_EQ(route.inputs[0].name, "V");
    EXPECT_EQ(route.inputs[0].value, "200");
    EXPECT_EQ(route.inputs[0].unit, "m/s");
    EXPECT_EQ(route.inputs[1].value, "15");
    EXPECT_EQ(route.target, "R");
    // One of four entries is left: the chosen capability itself, the second aero_glide_range and
    // the entry without a key are dropped.
    EXPECT_EQ(keys_of(route.alternatives), std::vector<std::string>{"aero_glide_range"});
    // An alternative keeps a score of 0 even though the search lists the same key with 9.
    EXPECT_EQ(route.alternatives[0].score, 0.0f);
    EXPECT_TRUE(route.answered);
    // The number 3 among the needs is skipped because it is not a string.
    EXPECT_EQ(route.needs, std::vector<std::string>{"W0"});
    // The target stands only inside the request and the answer has no solved_for, so no asked
    // output is set although route.target is "R".
    EXPECT_FALSE(route.asked_output);
    EXPECT_TRUE(route.notes.empty());  // an answer without notes shows none
}

TEST(RouteQuestion, TheAskedOutputAndHowValuesWereRead) {
    // The lambda returns the route by value, since the variant it is taken from is a temporary
    // that ends with the statement.
    const auto asked = [](const std::string& answer) {
        return std::get<QuestionRoute>(route_question("q", fixed_engine(answer)));
    };
    const QuestionRoute targeted = asked(
        R"({"outcome":"SOLVED","capability":"aero_stall_speed","target":"V_stall_kt",
            "answer":{"solved_for":"V_stall"},
            "notes":["1100 kg read as a weight of 10.79 kN",7,"FL350 read as pressure altitude 35,000 ft"]})");
    // The top-level target goes before solved_for: V_stall_kt is kept, not V_stall. The null
    // target in the next case falls back to solved_for.
    EXPECT_EQ(targeted.asked_output, "V_stall_kt");
    // The 7 between the two notes is skipped as it is not a string, and the order of the others is
    // kept.
    EXPECT_EQ(targeted.notes, (std::vector<std::string>{"1100 kg read as a weight of 10.79 kN",
                                                        "FL350 read as pressure altitude 35,000 ft"}));
    EXPECT_EQ(
        asked(R"({"capability":"aero_stall_speed","target":null,"answer":{"solved_for":"V_stall"}})").asked_output,
        "V_stall");
    EXPECT_FALSE(targeted.in_asked_unit);  // solved in the unit shown
    const QuestionRoute in_pounds = asked(
        R"({"outcome":"SOLVED","capability":"aero_jet_fuel_for_range","target":"W1",
            "answer":{"solved_for":"W1","value":79063.21,"unit":"lbf","solved_value":351688.5,"solved_unit":"N"}})");
    // The asked unit, lbf, differs from the solved unit, N, so the value is carried along in lbf,
    // with 79063.21 shortened to six significant digits.
    EXPECT_EQ(in_pounds.in_asked_unit, (ValueInAskedUnit{"79063.2", "lbf"}));
}

TEST(RouteQuestion, ChosenAnswersReadLeniently) {
    // Inputs from the answer when the request has none; an AMBIGUOUS answer is never answered.
    const auto ambiguous = std::get<QuestionRoute>(
        route_question("q", fixed_engine(R"({"outcome":"AMBIGUOUS","capability":"aero_glide_range","inputs":{"LD":12},
                             "answer":{"x":1},"alternatives":)" +
                                         alternatives_json(10) + "}")));
    EXPECT_FALSE(ambiguous.answered);
    EXPECT_EQ(ambiguous.inputs.size(), 1u);
    // Ten alternatives are cut to six.
    EXPECT_EQ(ambiguous.alternatives.size(), 6u);
    EXPECT_FALSE(ambiguous.target);
    EXPECT_EQ(ambiguous.row.score, 0.0f);  // not among the search hits
    // The answer gives no name here, so the title comes from the catalog by key.
    EXPECT_EQ(ambiguous.row.title, "Glide ratio, angle and range");

    // The request holds a target that is a number and no inputs, and the answer has no top-level
    // inputs either. The route is still built, with an empty input list.
    const auto needs = std::get<QuestionRoute>(route_question(
        "q", fixed_engine(R"({"outcome":"NEEDS_INPUT","capability":"zz_unlisted","name":"Unlisted","answer":null,
                             "request":{"target":3},"message":"Give W0."})")));
    EXPECT_FALSE(needs.answered);
    EXPECT_TRUE(needs.inputs.empty());
    EXPECT_EQ(needs.row.title, "Unlisted");  // the engine's name when the catalog lacks the key
    EXPECT_EQ(needs.message, "Give W0.");
}

TEST(RouteQuestion, NoCapabilityGivesTheClosestOnes) {
    const auto out_of_scope = std::get<AskResults>(route_question(
        "q", fixed_engine(R"({"outcome":"OUT_OF_SCOPE","capability":null,"message":"engine text","alternatives":)" +
                          alternatives_json(4) + "}")));
    // For this outcome the engine's own message is replaced by the fixed text, whereas an
    // AMBIGUOUS answer below keeps its message because it asks the user to choose.
    EXPECT_EQ(out_of_scope.message, NOT_READ);
    EXPECT_EQ(keys_of(out_of_scope.rows), (std::vector<std::string>{"alt_0", "alt_1", "alt_2", "alt_3"}));

    const auto ambiguous = std::get<AskResults>(route_question(
        "q", fixed_engine(R"({"outcome":"AMBIGUOUS","capability":null,"message":"Which one?","alternatives":)" +
                          alternatives_json(10) + "}")));
    EXPECT_EQ(ambiguous.message, "Which one?");
    EXPECT_EQ(ambiguous.rows.size(), 6u);

    // Without alternatives, the side panel's search supplies them.
    const auto searched = std::get<AskResults>(route_question(
        "route test closest",
        fixed_engine(R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null})",
                     R"([{"key":"aero_wing_loading","score":1},{"key":"aero_stall_speed","score":3}])")));
    EXPECT_EQ(searched.message, NOT_READ);
    // The rows come by falling score: the hit with 3 goes before the one with 1, though the search
    // listed them the other way round.
    EXPECT_EQ(keys_of(searched.rows), (std::vector<std::string>{"aero_stall_speed", "aero_wing_loading"}));

    // An array is valid JSON but no answer object. It gives no capability and no alternatives, and
    // the default search result "[]" adds no rows.
    const auto not_an_object = std::get<AskResults>(route_question("route test nothing", fixed_engine("[1]")));
    EXPECT_TRUE(not_an_object.rows.empty());
}

TEST(RouteQuestion, BlankQuestionsAndEngineFaults) {
    // The ideographic space U+3000 counts as blank like the space and the tab, so the user gets a
    // prompt rather than a message about an unread question.
    const auto blank = std::get<AskResults>(route_question(" \t\u3000", fixed_engine("{}")));
    EXPECT_EQ(blank.message, "Type a question, e.g. one of the worked examples.");
    EXPECT_TRUE(blank.rows.empty());

    // The return type is written out because a lambda that only throws would deduce void and could
    // not serve as a function that returns a JsonValue.
    const QuestionEngine failing{[](std::string_view) -> ov::JsonValue { throw std::runtime_error("broken"); },
                                 [](std::string_view, std::size_t) { return std::string("[]"); }};
    // The exception does not leave route_question. It becomes a result with a fixed message, and
    // its own text, "broken", is not shown.
    const auto fault = std::get<AskResults>(route_question("anything", failing));
    EXPECT_EQ(fault.message,
              "Internal error: this is a defect in the engine, not a property of your question. "
              "Please report it with the question.");
}

// ---- The form a routed question fills

FormField field(std::string symbol, std::string default_unit, bool required = true) {
    FormField f;
    f.symbol = std::move(symbol);
    // The unit is copied, not moved, because it is read again for the two unit fields below.
    f.default_unit = default_unit;
    // Every field starts with the example "9", so a test can tell a kept example from a replaced
    // or emptied value.
    f.value = f.example_value = "9";
    f.unit = f.example_unit = default_unit;
    f.required = required;
    return f;
}

// V in m/s, LD a plain number, k with unit "1", W0 in N, c optional.
CapForm range_form() {
    CapForm form;
    form.fields = {field("V", "m/s"), field("LD", ""), field("k", "1"), field("W0", "N"), field("c", "1/s", false)};
    return form;
}

// Only the members that filling a form depends on are set; the rest keep their defaults.
QuestionRoute route_with(std::vector<RoutedInput> inputs, bool answered, std::vector<std::string> needs = {}) {
    QuestionRoute route;
    route.inputs = std::move(inputs);
    route.answered = answered;
    route.needs = std::move(needs);
    return route;
}

TEST(RoutedForm, TheQuestionsValuesReplaceTheWorkedExample) {
    CapForm form = range_form();
    // The last argument is true for the reading the question itself led to and false for another
    // one picked by the user. W0 is required and missing here, yet the form computes, because the
    // engine has already answered.
    const RoutedOpening opening =
        fill_routed_form(form, route_with({{"V", "200", "m/s"}, {"LD", "15", ""}, {"k", "2", "km"}}, true), true);
    EXPECT_TRUE(opening.compute);
    EXPECT_EQ(form.fields[0].value, "200");
    EXPECT_EQ(form.fields[0].unit, "m/s");
    EXPECT_EQ(form.fields[1].value, "15");
    EXPECT_EQ(form.fields[1].unit, "");
    EXPECT_EQ(form.fields[2].unit, "1");  // a unit of "1" keeps its text
    EXPECT_EQ(form.fields[3].value, "");  // not given: emptied, its unit kept
    EXPECT_EQ(form.fields[3].unit, "N");
    EXPECT_EQ(form.fields[3].example_value, "9");  // Reset brings the example back
}

TEST(RoutedForm, AnUnansweredQuestionComputesNothingAndFocusesWhatIsNeeded) {
    CapForm form = range_form();
    // The focus goes to the first entry of the needs, LD, not to the first empty field in the
    // form.
    EXPECT_EQ(fill_routed_form(form, route_with({{"V", "200", ""}}, false, {"LD", "W0"}), true).focus_input, "LD");
    EXPECT_EQ(form.fields[0].unit, "");  // an empty unit read is taken too

    // Filling changes the form in place, so each case starts from a new one.
    form = range_form();
    const RoutedOpening without_needs = fill_routed_form(form, route_with({}, false), true);
    EXPECT_FALSE(without_needs.compute);
    EXPECT_EQ(without_needs.focus_input, "V");  // every input emptied: the first required one
}

TEST(RoutedForm, AnotherReadingPickedByTheUser) {
    // Nothing shared: the worked example, computed.
    CapForm form = range_form();
    // The form has no field h, so nothing is shared and the examples stay, instead of being
    // emptied as they are for the question's own reading.
    EXPECT_TRUE(fill_routed_form(form, route_with({{"h", "3", "km"}}, true), false).compute);
    EXPECT_EQ(form.fields[0].value, "9");

    // Some shared, a required one missing: focus on it.
    form = range_form();
    // V and LD are given, k and W0 are not, so the focus is on k, the first gap in field order.
    // The route counts as answered, but for a picked reading the filled required fields decide
    // whether to compute.
    const RoutedOpening missing = fill_routed_form(form, route_with({{"V", "1", "m/s"}, {"LD", "2", ""}}, true), false);
    EXPECT_FALSE(missing.compute);
    EXPECT_EQ(missing.focus_input, "k");

    // Every required one given (the optional one emptied): computed.
    form = range_form();
    EXPECT_TRUE(fill_routed_form(
                    form, route_with({{"V", "1", ""}, {"LD", "2", ""}, {"k", "3", ""}, {"W0", "4", "N"}}, true), false)
                    .compute);
    EXPECT_EQ(form.fields[4].value, "");
}

// ---- This model's questions

TEST(RouteQuestionOfTheModel, ADocumentedQuestionIsReadAndAnswered) {
    // Without an engine argument the question goes to the real one, so this test and those below
    // depend on the model's own catalog and wording.
    const auto route = std::get<QuestionRoute>(
        route_question("Absolute ceiling: W = 100 kN, S = 30 m^2, T0 = 13486.7 N, CD0 = 0.02, AR = 7, e = 0.8"));
    EXPECT_EQ(route.row.key, "aero_absolute_ceiling_jet");
    EXPECT_EQ(route.row.title, "Absolute ceiling of a jet aircraft");
    EXPECT_TRUE(route.answered);
    // The values keep the digits the engine wrote, which is why AR = 7 in the question reads back
    // as 7.0.
    EXPECT_EQ(read_inputs_text(route.inputs), "W = 100 kN, S = 30 m^2, T0 = 13486.7 N, CD0 = 0.02, AR = 7.0, e = 0.8");
}

TEST(RouteQuestionOfTheModel, AnIncompleteQuestionNeedsInput) {
    const auto route =
        std::get<QuestionRoute>(route_question("Absolute ceiling of a jet aircraft with W = 100 kN and S = 30 m^2"));
    EXPECT_EQ(route.row.key, "aero_absolute_ceiling_jet");
    EXPECT_FALSE(route.answered);
    EXPECT_EQ(route.needs.front(), "T0");
    // Only the two stated values are listed; the missing ones show up in the needs and not as
    // empty inputs.
    EXPECT_EQ(read_inputs_text(route.inputs), "W = 100 kN, S = 30 m^2");
    EXPECT_FALSE(route.message.empty());
}

// A documented question that lacks an input, typed in lower case, opens its capability with
// the value it states and the input it lacks.
TEST(RouteQuestionOfTheModel, ADocumentedIncompleteQuestionOpensItsCapability) {
    const auto route = std::get<QuestionRoute>(route_question("critical mach: Cp0 = -0.43"));
    EXPECT_EQ(route.row.key, "aero_critical_mach");
    EXPECT_FALSE(route.answered);
    EXPECT_EQ(route.needs, std::vector<std::string>{"rule"});
    EXPECT_EQ(read_inputs_text(route.inputs), "Cp0 = -0.43");
}

TEST(RouteQuestionOfTheModel, SmallTalkIsNotRead) {
    const auto results = std::get<AskResults>(route_question("hello there"));
    EXPECT_EQ(results.message, NOT_READ);
    // How many close matches the search finds depends on the catalog, so only the limit of six is
    // checked.
    EXPECT_LE(results.rows.size(), 6u);
}

}  // namespace
}  // namespace desktop

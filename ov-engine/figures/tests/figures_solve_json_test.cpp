// solve_json: request texts in, answer texts out byte for byte, and the thread's last-solve cache.
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "base/lib/input_value.h"
#include "engine_test/engine_test_pack.h"
#include "figures/planning/figure_cache_key.h"
#include "figures/planning/last_solve_cache.h"
#include "figures/planning/solve_json.h"
#include "runtime/py/work_budget.h"

namespace ov {
namespace {

using testing::TestDispatcher;

// Names no target, so the answers to it also show which output is solved for by default: "A".
constexpr const char* K_REQUEST = R"({"key":"k","inputs":{"a":"3 m","b":2}})";
// The inputs of K_REQUEST in SI units, without a comma on either side, so each expected text adds
// its own.
constexpr const char* K_SI = R"("si":[["a",3.0],["b",2.0]])";
// Ends with the brace that closes the whole answer, so it has to come last in an expected text.
constexpr const char* K_FACTS =
    R"("target":"A","phrase":"the plate area","assumptions":["flat plate","steady flow"],"name":"Test area","equation":"A = a*b"})";
constexpr const char* IT_TAKES =
    "It takes: a (span), b (count), rule (rule), n (panels), t (temperature), dt (rise), m (mass), p (point).";

class SolveJson : public ::testing::Test {
protected:
    // The cache belongs to the thread and outlives a test, so it is cleared to keep one test's
    // solve out of the next. The slot is taken in the body, when both members have been
    // constructed.
    SolveJson() : pack_(testing::load_test_pack()) {
        pack_.native = dispatcher_.slot();
        last_solve_cache().clear();
    }

    // Every answer must read back: valid UTF-8 and JSON that parse_json accepts.
    std::string answer(std::string_view request) {
        std::string text = solve_json(pack_, request);
        const Expected<JsonValue, JsonError> read_back = parse_json(text);
        // The streamed error is evaluated only when the expectation fails, that is, when there is
        // an error to read.
        EXPECT_TRUE(read_back.has_value()) << text << "\n" << read_back.error().text();
        return text;
    }
    // The answer to an unreadable request has just these two members, without the null value and
    // unit that a refusal carries.
    static std::string unreadable(const std::string& reason) {
        return R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )" + reason + R"("})";
    }
    // The SI value of an input in the answer's "si" list.
    double si_of(std::string_view request, std::string_view symbol) {
        // The parsed answer is kept in a named variable because the loop below walks through its
        // items.
        const Expected<JsonValue, JsonError> parsed = parse_json(answer(request));
        for (const JsonValue& pair : parsed->find("si")->items()) {
            if (pair.items()[0].as_string() == symbol) return json_number_or_nan(pair.items()[1]);
        }
        // Reached only if the symbol is missing. The failure is recorded but does not stop the
        // test, so a number still has to be returned.
        ADD_FAILURE() << symbol << " not in the answer to " << request;
        return 0.0;
    }
    // The message is pasted in as it is, so the caller has to pass it already escaped for JSON. A
    // single backslash in the message is therefore four in an ordinary C++ literal.
    static std::string refusal(const std::string& message) {
        return R"({"outcome":"INVALID_INPUT","message":")" + message + R"(","value":null,"unit":null})";
    }

    ModelPack pack_;
    TestDispatcher dispatcher_;
};

TEST_F(SolveJson, UnreadableRequestGetsOutcomeAndMessageOnly) {
    // Covers text that is no JSON at all, a complete object with something after it, and the empty
    // request.
    for (const char* request : {"hello", R"({"key":"k"} x)", ""}) {
        const std::string text = answer(request);
        const Expected<JsonValue, JsonError> parsed = parse_json(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Has to be an assertion that stops the test, because the lines below index both members.
        ASSERT_EQ(parsed->members().size(), 2u) << text;
        EXPECT_EQ(parsed->members()[0], (JsonMember{"outcome", JsonValue::string("UNRECOGNIZED_FORMAT")}));
        EXPECT_TRUE(parsed->members()[1].second.as_string().starts_with("not a JSON request: ")) << text;
    }
    EXPECT_TRUE(answer("hello").ends_with(R"( at line 1 column 1"})")) << answer("hello");
}

TEST_F(SolveJson, SolvedAnswerHasEveryMemberInOrder) {
    // The numbers are given as texts to show that "values" repeats them as written, 1.50 and 6e0,
    // while "value" is the number 6.0. "A" is the value reported although "L" comes first.
    dispatcher_.answer = NativeOk{{{"L", JsonValue::number_text("1.50")}, {"A", JsonValue::number_text("6e0")}}, 0.0};
    EXPECT_EQ(answer(K_REQUEST),
              std::string(R"({"outcome":"SOLVED","message":"","value":6.0,"unit":"m^2","solved_for":"A",)") + K_SI +
                  R"(,"values":[["L",1.50,"m"],["A",6e0,"m^2"]],)" + K_FACTS);
}

TEST_F(SolveJson, InputsAsObjectOrAsListOfPairsAnswerAlike) {
    const std::string as_object = answer(R"({"key":"k","inputs":{"a":"3 m","b":2},"target":"L"})");
    EXPECT_EQ(answer(R"({"key":"k","inputs":[["a","3 m"],["b",2]],"target":"L"})"), as_object);
    // The "si" list follows the order of the inputs in the request, here b before a, and the key
    // may come after them.
    EXPECT_NE(answer(R"({"inputs":[["b",2],["a","3 m"]],"key":"k"})").find(R"("si":[["b",2.0],["a",3.0]])"),
              std::string::npos);
}

TEST_F(SolveJson, RefusedRequests) {
    // Malformed parts are treated as missing ones: a key that is not a string counts as an empty
    // name, a pair without a second item as the value None, and an item that is no pair as an
    // input with an empty name.
    const struct {
        const char* request;
        std::string expected;
    } cases[] = {
        {R"({"key":"q"})", refusal("unknown capability 'q'")},
        {"[1,2]", refusal("unknown capability ''")},
        {R"({"key":7,"inputs":{"a":"3 m"}})", refusal("unknown capability ''")},
        {R"({"key":"k","inputs":{"a":"3 kg","b":2}})", refusal("a is a length: its unit must be like m, not 'kg'.")},
        {R"({"key":"k","inputs":{"a":"3 m","b":"3 4"}})", refusal("b='3 4' is not a number.")},
        {R"({"key":"k","inputs":[["a"],["b",2]]})",
         refusal("cannot read a=None: give a number and a unit of length (e.g. '3 m').")},
        {R"({"key":"k","inputs":[5]})", refusal(std::string("'' is not an input of k. ") + IT_TAKES)},
        {R"({"key":"k","inputs":{"b":2}})",
         R"({"outcome":"NEEDS_INPUT","message":"k needs a (span). Example: solve('k', a='3 m', b=2).","value":null,"unit":null})"},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.request), c.expected) << c.request;
    // Every one of these requests is refused before the procedure is called.
    EXPECT_EQ(dispatcher_.calls, 0);
}

// Request texts a user or a broken client may send: each is answered, and every answer reads back.
TEST_F(SolveJson, HostileRequestTexts) {
    using namespace std::string_literals;
    const std::string long_text(100000, 'x');
    // Columns count from 1, so in the first row the backslash is column 9. The rows with a NUL
    // byte are built as std::string, since a C string would end there. The unit rows leave the
    // double range both ways: fm^25 is a factor of 1e-375, which underflows to zero, and km^103 is
    // 1e309, which overflows.
    const struct {
        std::string request;
        std::string expected;
    } cases[] = {
        // A surrogate escape without its other half, low or high, in the key, a name or a text.
        {R"({"key":"\udc00"})", unreadable("invalid unicode surrogate at line 1 column 9")},
        {R"({"key":"\ud800"})", unreadable("invalid unicode surrogate at line 1 column 9")},
        {R"({"key":"k","inputs":{"\udfff":1}})", unreadable("invalid unicode surrogate at line 1 column 23")},
        {R"({"key":"k","inputs":[["a","3 \udc00"]]})", unreadable("invalid unicode surrogate at line 1 column 30")},
        {R"({"key":"\ud83d\ude00\\udc00"})", refusal("unknown capability '\U0001F600\\\\udc00'")},
        // Only white space may follow the request, and a NUL byte is no white space.
        {R"({"key":"q"})"s + '\0' + R"({"key":"k"})", unreadable("trailing characters at line 1 column 12")},
        {R"({"key":"q"} )"s + '\0', unreadable("trailing characters at line 1 column 13")},
        // A unit whose factor leaves the double range is no unit.
        {R"({"key":"k","inputs":{"a":"3 fm^25/m^24","b":2}})",
         refusal("cannot read a='3 fm^25/m^24': give a number and a unit of length (e.g. '3 m').")},
        {R"({"key":"k","inputs":{"a":"3 km^103/km^102","b":2}})",
         refusal("cannot read a='3 km^103/km^102': give a number and a unit of length (e.g. '3 m').")},
        // Grouped digits are read in a quantity only in groups of three.
        {R"({"key":"k","inputs":{"a":"1,5 m","b":2}})",
         refusal("cannot read a='1,5 m': give a number and a unit of length (e.g. '3 m').")},
        // Long texts are quoted cut short; the key and names too.
        {R"({"key":"k","inputs":{"a":"3 m","b":")" + long_text + R"("}})",
         refusal("b='" + std::string(300, 'x') + " …' is not a number.")},
        {R"({"key":")" + long_text + R"("})", refusal("unknown capability '" + std::string(300, 'x') + " …'")},
        {R"({"key":"k","inputs":{")" + long_text + R"(":1}})",
         refusal("'" + std::string(300, 'x') + " …' is not an input of k. " + IT_TAKES)},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.request), c.expected) << c.request.substr(0, 200);
    // Every cut of the short rows is answered too, and the answer reads back.
    for (const auto& c : cases) {
        // Cutting the long requests at every length would mean about 100000 solves for each.
        if (c.request.size() > 200) continue;
        // The result is not compared, because answer() itself checks that the text reads back. The
        // cuts run from the empty text to one byte short of the whole.
        for (size_t length = 0; length < c.request.size(); ++length) answer(c.request.substr(0, length));
    }
    EXPECT_EQ(dispatcher_.calls, 0);
}

TEST_F(SolveJson, BothFormsOfInputsTakeValuesOfTheSameDepth) {
    // nested(2) is "[[]]": as many opening brackets as levels, then the closing ones.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto as_object = [&](size_t depth) { return answer(R"({"key":"k","inputs":{"b":)" + nested(depth) + "}}"); };
    const auto as_list = [&](size_t depth) { return answer(R"({"key":"k","inputs":[["b",)" + nested(depth) + "]]}"); };
    // In the object form a value sits below two levels, the request and "inputs"; in the list form
    // its pair adds a third. 509 levels in a list therefore reach the parser's limit of 512
    // exactly.
    EXPECT_EQ(as_object(509), as_list(509));
    EXPECT_NE(as_object(509).find(R"("outcome":"INVALID_INPUT")"), std::string::npos);
    // Here the total is only 512, which the parser accepts, so a separate limit on inputs refuses
    // it and keeps both forms alike.
    EXPECT_EQ(as_object(510), unreadable("an input is nested deeper than 509 levels"));
    // The list form reaches level 513 and fails in the parser. 26 characters come before the
    // value, so its 510th bracket is column 536.
    EXPECT_EQ(as_list(510), unreadable("nested deeper than 512 levels at line 1 column 536"));
}

TEST_F(SolveJson, UnitsAndNumbersAUserWrites) {
    dispatcher_.answer = NativeOk{{{"A", JsonValue::number(6.0)}}, 0.0};
    // Adds further inputs to a valid request, so that each case differs only in the input under
    // test.
    const auto request = [](std::string_view more) {
        return R"({"key":"k","inputs":{"a":"3 m","b":2,)" + std::string(more) + "}}";
    };
    // Fahrenheit, as a temperature and as a difference.
    EXPECT_NEAR(si_of(request(R"("t":"59 °F")"), "t"), 288.15, 1e-12);
    // The two temperature scales meet at -40, so this is also -40 °C, or 233.15 K.
    EXPECT_NEAR(si_of(request(R"("t":"-40 degF")"), "t"), 233.15, 1e-12);
    // A difference is only scaled, 9 * 5 / 9 = 5, without the offset that a temperature gets.
    EXPECT_NEAR(si_of(request(R"("dt":"9 °F")"), "dt"), 5.0, 1e-12);
    // Grouped digits in a quantity, as in a plain number.
    for (const auto& [grouped, metres] : std::vector<std::pair<std::string, double>>{
             {"1,000 m", 1000.0}, {"1 000 ft", 304.8}, {"1,000.5 m", 1000.5}, {"2,000,000 mm", 2000.0}}) {
        EXPECT_NEAR(si_of(R"({"key":"k","inputs":{"b":2,"a":")" + grouped + R"("}})", "a"), metres, 1e-9) << grouped;
    }
    // A number beyond the double range reads as NaN, which the checks then judge.
    const auto with_b = [this](const std::string& b) {
        return answer(R"({"key":"k","inputs":{"a":"3 m","b":)" + b + "}}");
    };
    // 309 nines are just under 1e309 and so above the largest double, about 1.8e308. NaN has no
    // JSON form, hence the null in the "si" list.
    for (const std::string& huge : {std::string("1e999"), std::string(309, '9'), std::string("-1e999")}) {
        EXPECT_NE(with_b(huge).find(R"("si":[["a",3.0],["b",null]])"), std::string::npos) << huge;
    }
    // 309 digits that stay within the range are read as the number they are.
    EXPECT_NE(with_b("1" + std::string(308, '0')).find(R"(["b",1e+308])"), std::string::npos);
}

TEST_F(SolveJson, ProcedureReasonIsWrappedWithItsName) {
    // The reason has no full stop; the answer puts the procedure's name in front and ends the
    // sentence.
    dispatcher_.answer = NativeInvalid{"a must be a positive number"};
    EXPECT_EQ(answer(K_REQUEST),
              std::string(R"({"outcome":"INVALID_INPUT","message":"Test area: a must be a positive number.",)") +
                  R"("value":null,"unit":null,"solved_for":"A",)" + K_SI + "}");
}

TEST_F(SolveJson, ResidualOfOneInABillionIsTheLastThatIsShown) {
    // A result that fails the check keeps its unit, inputs and facts, but the value is null and
    // the "values" list is left out, so the computed number appears nowhere.
    const std::string refused =
        std::string(R"({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not pass the checks, )") +
        R"(so I am not showing it.","value":null,"unit":"m^2","solved_for":"A",)" + K_SI + "," + K_FACTS;
    const std::string solved =
        std::string(R"({"outcome":"SOLVED","message":"","value":6.0,"unit":"m^2","solved_for":"A",)") + K_SI +
        R"(,"values":[["A",6.0,"m^2"]],)" + K_FACTS;
    // The limit itself still passes. NaN has to be refused as well, and since every ordering
    // comparison with NaN is false, the check must ask whether the residual is within the limit
    // and not whether it is above it.
    for (const auto& [residual, expected] : std::vector<std::pair<double, std::string>>{
             {1e-9, solved}, {1.1e-9, refused}, {std::numeric_limits<double>::quiet_NaN(), refused}}) {
        dispatcher_.answer = NativeOk{{{"A", JsonValue::number(6.0)}}, residual};
        EXPECT_EQ(answer(K_REQUEST), expected) << residual;
    }
}

TEST_F(SolveJson, NonFiniteNumbersAreWrittenAsNull) {
    // The text "inf" stays as it is in "values", while "value" and the input b become null. The
    // outcome is still SOLVED.
    dispatcher_.answer = NativeOk{{{"A", JsonValue::string("inf")}}, 0.0};
    EXPECT_EQ(answer(R"({"key":"k","inputs":{"a":"3 m","b":"inf/1"}})"),
              std::string(R"({"outcome":"SOLVED","message":"","value":null,"unit":"m^2","solved_for":"A",)") +
                  R"("si":[["a",3.0],["b",null]],"values":[["A","inf","m^2"]],)" + K_FACTS);
}

TEST_F(SolveJson, CacheKeyCopiesTheThreeMembers) {
    // The key is an array of key, inputs and target in that fixed order, wherever they stood in
    // the request, and other members such as x are dropped. Numbers keep their spelling, so 2.50
    // and 2.5 give different keys.
    EXPECT_EQ(figure_cache_key(*parse_json(R"({"target":"L","inputs":{"a":"3 m","b":2.50},"key":"k","x":1})")),
              R"(["k",{"a":"3 m","b":2.50},"L"])");
    // A request that is no object still has a key, with null for each member.
    EXPECT_EQ(figure_cache_key(*parse_json("[1]")), "[null,null,null]");
}

TEST_F(SolveJson, SolvedAnswerFillsTheCacheAndOtherOutcomesEmptyIt) {
    // Wraps the dispatcher so that each solve uses exactly five work steps, the number expected in
    // the cache entry below.
    pack_.native = [this](std::string_view key, const TypedInputs& inputs) {
        for (int i = 0; i < 5; ++i) (void)work_step();
        return dispatcher_.slot()(key, inputs);
    };
    answer(K_REQUEST);
    const LastSolve* entry = last_solve_cache().entry();
    // Stops the test if there is no entry, as the lines below dereference the pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->result.outcome, Outcome::Solved);
    EXPECT_EQ(entry->result.value, 6.0);
    // The request names no target, which the key records as null.
    EXPECT_EQ(entry->cache_key, R"(["k",{"a":"3 m","b":2},null])");
    EXPECT_EQ(entry->work_steps, 5u);

    answer("not json");  // an unreadable request leaves the entry alone
    ASSERT_NE(last_solve_cache().entry(), nullptr);
    EXPECT_EQ(last_solve_cache().entry()->cache_key, R"(["k",{"a":"3 m","b":2},null])");

    // The request in the other thread would empty the cache if it were shared, so the check after
    // the join shows that this thread's entry was not touched.
    std::thread other([this] {
        answer(R"({"key":"q"})");  // another thread has its own cache
        EXPECT_EQ(last_solve_cache().entry(), nullptr);
    });
    // Joined before the entry is checked, so that the other thread's request has been answered by
    // then.
    other.join();
    EXPECT_NE(last_solve_cache().entry(), nullptr);

    // This request can be read but is refused, and unlike the unreadable one above it empties the
    // cache.
    answer(R"({"key":"q"})");
    EXPECT_EQ(last_solve_cache().entry(), nullptr);
}

}  // namespace
}  // namespace ov

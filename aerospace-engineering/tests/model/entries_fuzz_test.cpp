// The engine's four entries (solve, ask, figures, search) on seeded hostile input: worked
// examples with extreme, broken or foreign values, mutated questions and random text. Every
// answer is valid UTF-8 JSON; every figure's SVG is well-formed XML with no inf or nan in it.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "figures_test/xml_check.h"
#include "model/dispatch/model_entry.h"
#include "runtime/pyre/re.h"

namespace aero {
namespace {

constexpr unsigned SEED = 20261213;
constexpr int ROUNDS = 2000;
constexpr int FIGURE_EVERY = 8;  // figures are planned for one round in eight: they cost the most

const char* const HOSTILE_NUMBERS[] = {"5e-324",  "1e-310",
                                       "-5e-324", "1e308",
                                       "-1e308",  "1.7976931348623157e308",
                                       "0",       "-0",
                                       "1e-300",  "nan",
                                       "inf",     "-inf",
                                       "1e400",   "2.5",
                                       "-3",      "123456789012345678901234567890",
                                       "0x10",    "1_000",
                                       "",        " ",
                                       "1e",      "."};
const char* const HOSTILE_PIECES[] = {" m",    " ft",   " kg",    " s",           " K",   " degC", " %",
                                      " kN",   " m^2",  "\xff",   "\xc3",         "\x01", "\"",    "\\",
                                      "<svg>", "&amp;", ", 1, 2", "\xe2\x80\xae", " km/h"};

// Every match of a fixed pattern over the text (the engine's own regular expressions), each as
// the texts of its groups, group 0 first; empty for a group that took no part.
std::vector<std::vector<std::string>> matches_of(const std::string& pattern, std::string_view text) {
    const ov::PyResult compiled = ov::re_compile(pattern, 0);
    if (!compiled) {
        ADD_FAILURE() << "the pattern " << pattern << " does not compile";
        return {};
    }
    const ov::Expected<std::vector<ov::GroupSpans>, ov::PyErr> found =
        ov::re_captures_all(ov::compiled_pattern(*compiled), text);
    if (!found) {
        ADD_FAILURE() << "the pattern " << pattern << " cannot search " << text.substr(0, 300);
        return {};
    }
    std::vector<std::vector<std::string>> matches;
    for (const ov::GroupSpans& spans : *found) {
        std::vector<std::string>& groups = matches.emplace_back();
        for (const ov::GroupSpan& span : spans) {
            groups.emplace_back(span ? text.substr(span->first, span->second - span->first) : std::string_view());
        }
    }
    return matches;
}

class Fuzzer {
public:
    std::string pick(std::span<const char* const> list) { return list[random_() % list.size()]; }
    size_t below(size_t n) { return random_() % n; }

    // A worked example of a random capability with some of its values replaced or spoilt.
    std::string solve_request() {
        const ov::ModelPack& model = MODEL_ENTRY.model();
        const ov::ProcedureSpec& procedure = model.procedures[below(model.procedures.size())];
        ov::JsonValue inputs = ov::JsonValue::object();
        for (const std::vector<std::string>& pair : matches_of(R"((\w+)='([^']*)')", procedure.structured_example)) {
            if (below(6) == 0) continue;
            inputs.add_member(pair[1], spoilt_value(pair[2]));
        }
        if (below(10) == 0) inputs.add_member(pick(HOSTILE_PIECES), ov::JsonValue::string(pick(HOSTILE_NUMBERS)));
        ov::JsonValue request = ov::JsonValue::object();
        request.add_member("key", ov::JsonValue::string(below(20) == 0 ? procedure.key + "x" : procedure.key));
        request.add_member("inputs", std::move(inputs));
        if (below(4) == 0) request.add_member("target", ov::JsonValue::string(pick(HOSTILE_PIECES)));
        return ov::write_json(request);
    }

    // A documented question with bytes, words and numbers mutated, or random text.
    std::string question() {
        const std::vector<ov::JsonValue>& forms = MODEL_ENTRY.model().forms;
        std::string text = below(3) == 0 ? "" : forms[below(forms.size())].string_member("q");
        if (text.empty()) {
            for (size_t k = below(120); k > 0; --k)
                text += below(4) ? static_cast<char>(' ' + below(95)) : pick(HOSTILE_PIECES)[0];
            return text;
        }
        for (int edits = 1 + static_cast<int>(below(4)); edits > 0 && !text.empty(); --edits) {
            const size_t at = below(text.size());
            if (below(2))
                text.insert(at, below(2) ? pick(HOSTILE_NUMBERS) : pick(HOSTILE_PIECES));
            else
                text[at] = static_cast<char>(random_() % 256);
        }
        return text;
    }

private:
    ov::JsonValue spoilt_value(const std::string& value) {
        switch (below(6)) {
            case 0: return ov::JsonValue::string(pick(HOSTILE_NUMBERS) + pick(HOSTILE_PIECES));
            case 1: {
                const size_t space = value.find(' ');
                return ov::JsonValue::string(pick(HOSTILE_NUMBERS) +
                                             (space == std::string::npos ? "" : value.substr(space)));
            }
            case 2: return ov::JsonValue::number(below(2) ? 5e-324 : 1e300);
            case 3: return ov::JsonValue::array({ov::JsonValue::string(value)});
            default: return ov::JsonValue::string(value);
        }
    }

    std::mt19937 random_{SEED};
};

// Why an SVG document is unfit to draw, or empty: it is no XML, or a number in it is not finite.
std::string svg_fault(const std::string& svg) {
    if (std::optional<std::string> fault = ov::test::xml_fault(svg)) return *fault;
    // "inf" or "nan" as a word in an attribute's value, or as a text of its own.
    if (!matches_of(R"(="([^"]*[^A-Za-z"])?(inf|nan)([^A-Za-z"][^"]*)?"|>-?(inf|nan)<)", svg).empty()) {
        return "a number that is not finite";
    }
    return "";
}

// The parsed answer, or a failure that names the entry and its input.
std::optional<ov::JsonValue> parsed(const std::string& answer, const std::string& entry, const std::string& input) {
    ov::Expected<ov::JsonValue, ov::JsonError> json = ov::parse_json(answer);
    EXPECT_TRUE(json) << entry << " gave no valid UTF-8 JSON for " << input << ": " << answer.substr(0, 300);
    if (!json) return std::nullopt;
    return std::move(*json);
}

TEST(EntriesFuzz, EveryAnswerIsJsonAndEveryFigureDrawable) {
    Fuzzer fuzz;
    const ov::ModelPack& model = MODEL_ENTRY.model();
    for (int round = 0; round < ROUNDS; ++round) {
        const std::string request = fuzz.solve_request();
        parsed(ov::solve_json(model, request), "solve", request);
        if (round % FIGURE_EVERY == 0) {
            if (std::optional<ov::JsonValue> figures = parsed(ov::figures_json(model, request), "figures", request)) {
                for (const ov::JsonValue& figure : figures->items())
                    EXPECT_EQ(svg_fault(figure.string_member("svg")), "") << request;
            }
        }
        const std::string question = fuzz.question();
        parsed(ov::write_json(ov::ask_question(model, question)), "ask", question);
        parsed(ov::query_capabilities(model, question, 1 + fuzz.below(60)), "search", question);
    }
}

// The request that once drew a logarithmic axis tick at y1="inf", and three more like it.
TEST(EntriesFuzz, AnswersBelowTheDoublesRangeDrawNoInfiniteTick) {
    const char* const requests[] = {
        R"({"key":"aero_glide_range","inputs":{"dh":"2000 m","LD":"5e-324"}})",
        R"({"key":"aero_glide_range","inputs":{"dh":"5e-324 m","LD":"10"}})",
        R"({"key":"aero_glide_range","inputs":{"dh":"1e-310 m","LD":"1e-10"}})",
        R"({"key":"aero_isa_properties","inputs":{"h":"5e-324 m"}})",
    };
    for (const char* request : requests) {
        ov::solve_json(MODEL_ENTRY.model(), request);
        const std::optional<ov::JsonValue> figures =
            parsed(ov::figures_json(MODEL_ENTRY.model(), request), "figures", request);
        ASSERT_TRUE(figures);
        for (const ov::JsonValue& figure : figures->items())
            EXPECT_EQ(svg_fault(figure.string_member("svg")), "") << request;
    }
}

}  // namespace
}  // namespace aero

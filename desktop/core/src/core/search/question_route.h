#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/lib/json_value.h"
#include "core/search/routed_input.h"
#include "core/search/search_rows.h"

// A question asked in words, routed: to the capability the engine read it as, with the values
// read from it, or to nothing, with the closest capabilities instead.
namespace desktop {

// The asked result in the unit the question asks for, where it was solved in another.
struct ValueInAskedUnit {
    std::string value_text;  // non-integral numbers with 6 significant digits
    std::string unit;

    friend bool operator==(const ValueInAskedUnit&, const ValueInAskedUnit&) = default;
};

struct QuestionRoute {
    SearchRow row;                        // the chosen capability
    std::vector<RoutedInput> inputs;      // in the order of the engine's request
    std::vector<SearchRow> alternatives;  // other readings the engine named: at most 6, distinct
    std::string message;
    std::vector<std::string> needs;  // the inputs the question still lacks
    std::optional<std::string> target;
    // The output the question asks for: the answer's own target, else the output it solved for.
    std::optional<std::string> asked_output;
    std::optional<ValueInAskedUnit> in_asked_unit;
    std::vector<std::string> notes;  // how values were read ("FL350 read as pressure altitude 35,000 ft")
    bool answered = false;           // the engine solved the reading it chose
};

// What a question that chose no capability leaves: why, and at most six closest capabilities.
struct AskResults {
    std::string message;
    std::vector<SearchRow> rows;
};

using RoutedQuestion = std::variant<QuestionRoute, AskResults>;

// The engine as the routing reaches it: the question pipeline (question -> ask answer) and the
// capability search.
struct QuestionEngine {
    std::function<ov::JsonValue(std::string_view)> ask;
    CapabilitySearch search;
};

// Never fails: a fault inside the engine reads as a question nothing read, with the engine's
// internal-error sentence. Runs on any thread; touches no application state.
RoutedQuestion route_question(std::string_view question);
RoutedQuestion route_question(std::string_view question, const QuestionEngine& engine);

}  // namespace desktop

#include "ask/documented_questions.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ask/ask_result.h"
#include "ask/documented/form_values.h"
#include "ask/readers/read_procedure.h"
#include "ask/words/typed_numbers.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Matches beyond this many are not looked for.
constexpr size_t MOST_MATCHES = 17;

struct FormMatch {
    const FormPattern* pattern;
    std::vector<FormValue> values;
};

bool same_values(const FormMatch& a, const FormMatch& b) {
    return a.pattern->target == b.pattern->target &&
           std::ranges::equal(a.values, b.values, [](const FormValue& x, const FormValue& y) {
               return x.name == y.name && json_values_equal(form_value_to_json(x.value), form_value_to_json(y.value));
           });
}

// The output asked is the one the procedure reader names, as for the question written otherwise.
JsonValue keyed_answer(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                       const FormMatch& match, std::span<const Token> tokens, const std::vector<std::string>& notes) {
    Reading reading{.capability = match.pattern->key, .notes = notes, .target = match.pattern->target};
    for (const FormValue& value : match.values) reading.inputs.emplace_back(value.name, value.value);
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr) return build_ask_result(model, reading, FORM_READING, JsonValue::array());
    const QuestionWords words =
        read_question_words(tokens, reader.vocabulary, reader.dimensions, &reader.noun_dimensions);
    reading.target = read_procedure(model, index, reader, *procedure, words).target;
    return in_question_units(build_ask_result(model, reading, FORM_READING, JsonValue::array()), model, words,
                             std::nullopt);
}

// The documented outcome alone, with the capability that lists the question when one does.
JsonValue keyless_answer(const FormPattern& pattern) {
    JsonValue result = failure_result(pattern.outcome,
                                      "This documented question is not answered by the package: see the capability's "
                                      "guide for what it computes.");
    if (!pattern.listed_by.empty()) set_member(result, "capability", JsonValue::string(pattern.listed_by));
    result.add_member("reading", JsonValue::string(std::string(FORM_READING)));
    return result;
}

// A documented question without a key matches its own words only, so the pack states its outcome. The answer comes from
// the capability that lists the question: the values the documented questions of that capability read from it, else its
// own reading of the question, else the values the question states as "symbol = value", whichever first gives the
// documented outcome (a refusal then carries the capability's own reason, an incomplete question the inputs it lacks);
// failing all, the outcome alone.
JsonValue documented_outcome_answer(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const FormPattern& documented, const std::vector<FormMatch>& matches,
                                    std::span<const Token> tokens, const std::vector<std::string>& notes) {
    const std::string_view wanted = outcome_text(documented.outcome);
    const FormMatch* keyed = nullptr;
    for (const FormMatch& match : matches) {
        if (match.pattern->key.empty()) continue;
        if (match.pattern->key != documented.listed_by || (keyed != nullptr && !same_values(*keyed, match))) {
            keyed = nullptr;
            break;
        }
        keyed = &match;
    }
    if (keyed != nullptr)
        if (JsonValue answer = keyed_answer(model, index, reader, *keyed, tokens, notes);
            answer.string_member("outcome") == wanted)
            return answer;
    if (const ProcedureSpec* procedure = find_procedure(model.procedures, documented.listed_by))
        for (const Reading& reading : {read_procedure(model, index, *procedure, tokens),
                                       Reading{procedure->key, stated_inputs(*procedure, tokens)}})
            if (JsonValue answer = build_ask_result(model, reading, FORM_READING, JsonValue::array());
                answer.string_member("outcome") == wanted)
                return answer;
    return keyless_answer(documented);
}

// Documented questions of different capabilities, or of one capability read with different values.
JsonValue disagreeing_answer(const ModelPack& model, const std::vector<FormMatch>& matches) {
    JsonValue result = failure_result(Outcome::Ambiguous,
                                      "This question matches documented questions of different capabilities"
                                      ", or reads its values differently: choose one.");
    std::set<std::string> keys;  // each once, in order
    for (const FormMatch& match : matches) keys.insert(match.pattern->key);
    result.add_member("alternatives", alternatives_json(model, {keys.begin(), keys.end()}));
    result.add_member("reading", JsonValue::string(std::string(FORM_READING)));
    return result;
}

}  // namespace

std::optional<JsonValue> answer_documented(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                           const DocumentedForms& forms, std::span<const Token> trimmed,
                                           std::span<const Token> tokens, const std::vector<std::string>& notes) {
    // A documented question matches however its numbers' digits are grouped.
    const std::vector<Token> numbers_whole = join_digit_groups(trimmed);
    std::vector<FormMatch> matches;
    for (const FormPattern& pattern : forms.patterns) {
        if (matches.size() == MOST_MATCHES) break;
        if (std::optional<std::vector<FormValue>> values = match_form(pattern, numbers_whole))
            matches.push_back({&pattern, std::move(*values)});
    }
    if (matches.empty()) return std::nullopt;
    for (const FormMatch& match : matches)
        if (match.pattern->key.empty())
            return documented_outcome_answer(model, index, reader, *match.pattern, matches, tokens, notes);

    const FormMatch& first = matches.front();
    const bool agree = std::ranges::all_of(matches, [&](const FormMatch& match) {
        return match.pattern->key == first.pattern->key && same_values(match, first);
    });
    return agree ? keyed_answer(model, index, reader, first, tokens, notes) : disagreeing_answer(model, matches);
}

}  // namespace ov

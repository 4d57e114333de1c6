// The asked unit: "in m/s", "how many minutes", "feed (kg)", "... Answer in minutes.", "how many K".

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/asked_range.h"
#include "ask/words/closing_unit.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"

namespace ov {
namespace {

// Whether the token at `at` ends a unit asked after "how many": the end of the asked phrase, a mark, or a word that
// opens a clause ("does the run take", "until it stops", "go through": neither it nor the word after it a noun of the
// model) rather than a noun the unit measures ("m/s delta-v", "m/s zib speed").
bool ends_asked_unit(const QuestionWords& question, size_t at, size_t end) {
    const std::span<const Token> tokens = question.tokens;
    if (at >= end || tokens[at].kind == TokenKind::Symbol) return true;
    if (tokens[at].kind != TokenKind::Word) return false;
    const std::string word = plain_word(tokens[at]);
    static constexpr std::array<std::string_view, 4> CONJUNCTIONS = {"until", "till", "once", "unless"};
    const auto names_noun = [&](size_t k) {
        return k < end &&
               holds_any(*question.noun_dimensions, forms_in_full(*question.vocabulary, normal_word(tokens[k])));
    };
    const bool verb = question.noun_dimensions != nullptr && !names_noun(at) && !names_noun(at + 1);
    return word != "of" && (!is_content_word(tokens[at]) || listed(CONJUNCTIONS, word) || verb);
}

}  // namespace

std::pair<size_t, size_t> unit_alone(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const auto [from, end] = question.asked_range;
    // "..., hrs?": a closing clause of a unit alone asks as "how many hours" does.
    const std::optional<UnitRun> closing =
        from > 0 && from < end ? unit_in_closing_clause(tokens.first(end)) : std::nullopt;
    if (closing && from + closing->count == end && tokens[from - 1].lower != "in") return {from, end};
    if (from < 2 || from >= end || tokens[from - 2].lower != "how" || !is_quantifier(tokens[from - 1].lower))
        return {0, 0};
    const std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), from - 1);
    if (!run || !ends_asked_unit(question, from + run->count, end)) return {0, 0};
    return {from, from + run->count};
}

const OutputSpec* alone_of_asked_dimension(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied,
                                           const std::optional<UnitRun>& asked) {
    if (!asked) return nullptr;
    return sole(tied, [&](const OutputSpec* output) { return capability.of(*output).dimension == asked->unit.dim; });
}

AskedOutput by_unit_alone(const ProcedureSpec& procedure, const CapabilityWords& capability,
                          const QuestionWords& question) {
    const std::vector<const OutputSpec*> outputs = every_output(procedure);
    if (const OutputSpec* fitting = alone_of_asked_dimension(capability, outputs, question.unit_asked))
        return {in_asked_unit(*question.vocabulary, procedure, fitting->symbol, question), false};
    const std::optional<UnitRun>& asked = question.unit_asked;
    // An output and its repeats in other units are one quantity; the asked unit picks among them.
    // A number written in a named unit ("deg") has that unit's dimension.
    const auto of_asked_dimension = [&](const OutputSpec& output) {
        const std::optional<Unit> written = unit_of(output.unit);
        return capability.of(output).dimension == asked->unit.dim || (written && written->dim == asked->unit.dim);
    };
    std::vector<const OutputSpec*> of_dimension;
    for (const OutputSpec* output : outputs)
        if (asked && of_asked_dimension(*output) &&
            quantity_symbol(*question.vocabulary, procedure, output->symbol) == output->symbol)
            of_dimension.push_back(output);
    const size_t clause = question.unit_alone.second;
    const std::vector<std::string> said =
        content_words(question.tokens.subspan(clause, std::max(clause, question.asked_range.second) - clause));
    const std::vector<const OutputSpec*> named =
        of_dimension.size() == 1 ? of_dimension : outputs_fitting(capability, of_dimension, said);
    if (!named.empty()) return among_tied(procedure, capability, named, question);
    // A unit closing the question ("..., ft?") that tells none apart leaves the result to the capability.
    const size_t from = question.unit_alone.first;
    return {std::nullopt, from >= 2 && question.tokens[from - 2].lower == "how"};
}

std::optional<UnitRun> asked_unit(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    for (size_t k = start; k < end; ++k) {
        // "zorp time, hours: ...": a clause of a unit alone set off within the asking sentence asks as a closing one.
        if (const auto clause = is_mark_of(tokens[k], ",:") ? unit_in_closing_clause(tokens.first(k)) : std::nullopt)
            return clause;
        // "in kg", "how many minutes", "feed (kg)", "feed (kg, not g)": a unit opening brackets that state no value.
        // A bracket set off after a word ("feed (kg)"), not one inside a unit ("kg/(N*s)").
        const bool bracket =
            tokens[k].text == "(" && tokens[k].space_before && k > start && tokens[k - 1].kind == TokenKind::Word;
        const bool names_unit = bracket || tokens[k].lower == "in" ||
                                (is_quantifier(tokens[k].lower) && k > start && tokens[k - 1].lower == "how");
        if (!names_unit) continue;
        std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), k);
        if (run && (!bracket || brackets_ask_for_unit(tokens.first(end), k + 1, run->count))) return run;
    }
    if (std::optional<UnitRun> after = unit_after_asked(tokens, intent)) return after;
    return unit_in_closing_clause(tokens);
}

std::optional<UnitRun> unit_after_asked(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    const std::pair<size_t, size_t> range = asked_quantity_range(tokens, {start, end}, true);
    const auto [first, after] = unit_after_asked_words(tokens, range);
    return after == 0 ? std::nullopt : read_unit_after_number(tokens.first(after), first - 1);
}

}  // namespace ov

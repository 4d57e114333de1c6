#include "ask/judge_readings.h"

#include <algorithm>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

bool meaning_says_any(const InputSpec& input, const std::vector<std::string>& words) {
    const std::string meaning = lower_case(input.meaning);
    return std::ranges::any_of(words, [&](const std::string& word) { return meaning.find(word) != std::string::npos; });
}

// Whether a reading stands beside a word of another field: it reads every value, and states what
// the word changes ("in syrup" with its density given), doubting at most which output is asked, or
// takes no input, stated or by default, that the word changes (a thing only in the scene).
bool stands_beside(const ModelPack& model, const OutsideWords& outside, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr) return false;
    const bool states_given = std::ranges::any_of(reading.inputs, [&](const auto& placed) {
        const InputSpec* input = declared_input(*procedure, placed.first);
        return input != nullptr && meaning_says_any(*input, outside.given_by);
    });
    if (states_given) return reading.unread == 0 && std::ranges::all_of(reading.doubts, doubts_only_the_asked_output);
    return reading.complete() && !outside.changes.empty() &&
           std::ranges::none_of(procedure->inputs,
                                [&](const InputSpec& input) { return meaning_says_any(input, outside.changes); });
}

// Whether the unit is as people mean it for some quantity of the model ("-45 C" as a temperature).
bool takes_unit(const ReaderModel& reader, const UnitRun& unit) {
    return std::ranges::any_of(
        reader.dimensions, [&](const Dimension& dimension) { return unit_for_dimension(unit, dimension).has_value(); });
}

// Whether the unit, as typed with its exponent ("J2" read as J^2), is a capability's keyword.
bool is_keyword(const ModelPack& model, std::string text) {
    std::erase(text, '^');
    return std::ranges::any_of(model.procedures,
                               [&](const ProcedureSpec& procedure) { return listed(procedure.keywords, text); });
}

// The first number written with a unit of a dimension that no quantity of the model has, as
// written with its unit. A run that ends with a symbol of the model after a unit of the model
// ("20 m^2 S") reads the next value's symbol, not a unit of another field.
std::optional<std::string> value_of_other_dimension(const ReaderModel& reader, std::span<const Token> tokens) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Number) continue;
        const std::optional<UnitRun> unit = read_unit_after_number(tokens, k);
        if (!unit || takes_unit(reader, *unit)) continue;
        const size_t last = k + unit->count;
        if (last < tokens.size() && tokens[last].kind == TokenKind::Word &&
            reader.symbols.contains(normalize_word(tokens[last].lower))) {
            const std::optional<UnitRun> shorter = read_unit_after_number(tokens.first(last), k);
            if (!shorter || takes_unit(reader, *shorter)) continue;
        }
        return tokens[k].text + " " + unit->text;
    }
    return std::nullopt;
}

// The first number written right after or before a currency sign ("$0.80", "12 €"), as written:
// a sum of money, which no quantity of a model of physical dimensions is.
std::optional<std::string> sum_of_money(std::span<const Token> tokens) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Number) continue;
        if (k > 0 && is_currency_sign(tokens[k - 1])) return tokens[k - 1].text + tokens[k].text;
        if (k + 1 < tokens.size() && is_currency_sign(tokens[k + 1])) return tokens[k].text + " " + tokens[k + 1].text;
    }
    return std::nullopt;
}

// The tokens [first, end) of the sentence that holds the asked words; with no asked words, all of them.
std::pair<size_t, size_t> asking_sentence(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    size_t first = 0, end = tokens.size();
    const size_t asked = question.asked_range.first;
    if (question.asked_range.second > asked && asked < tokens.size()) {
        first = asked;
        while (first > 0 && !is_mark_of(tokens[first - 1], ".?!;:")) --first;
        end = asked;
        while (end < tokens.size() && !is_mark_of(tokens[end], ".?!;:")) ++end;
    }
    return {first, end};
}

// What the question says of the entry from its word piece at k, as written: the word ("zorpmill"), or
// the pair it begins ("zorp wheel"), written one word after the other (a number or a mark between
// them parts them); none when the word is written beside a neighbour as in a name of the model: there
// it is part of the model's own phrase, not a word of another field.
std::optional<std::string> said_at(const OutsideWords& outside, const WordPairs& model_pairs,
                                   const std::vector<WordPiece>& pieces, size_t k) {
    const auto pair_at = [&](const WordPairs& pairs, size_t first) {
        return first + 1 < pieces.size() && writes_pair(pairs, pieces[first].text, pieces[first + 1].text);
    };
    if (pair_at(outside.pairs, k) && pieces[k + 1].token <= pieces[k].token + 1)
        return pieces[k].text + " " + pieces[k + 1].text;
    if (!outside.words.contains(pieces[k].text) || (k > 0 && pair_at(model_pairs, k - 1)) || pair_at(model_pairs, k))
        return std::nullopt;
    return pieces[k].text;
}

// Each word or pair of another field the question says drops the readings that do not stand beside it; the first is the
// note. A word written in a unit after a number ("inches of" a liquid) names the unit, not a scene of another field. A
// thing named in passing outside the sentence that asks is neither what is asked nor what it is asked of: a complete
// reading stands beside it.
std::optional<Doubt> drop_readings_beside_outside_words(const ModelPack& model, const ReaderModel& reader,
                                                        const QuestionWords& question, std::vector<Reading>& readings) {
    const std::vector<WordPiece> pieces = word_pieces_by_token(question.tokens);
    const auto [first_asking, end_asking] = asking_sentence(question);
    std::vector<bool> in_unit;  // per token, read once a word of another field is found
    std::optional<Doubt> first;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const auto entries = reader.vocabulary.outside_by_word.find(pieces[k].text);
        if (entries == reader.vocabulary.outside_by_word.end()) continue;
        const size_t token = pieces[k].token;
        for (const size_t entry : entries->second) {
            const OutsideWords& outside = reader.vocabulary.outside[entry];
            std::optional<std::string> said = said_at(outside, reader.written_pairs, pieces, k);
            if (!said) continue;
            if (in_unit.empty()) in_unit = unit_tokens(units_after_numbers(question.tokens));
            if (in_unit[token]) continue;
            const bool in_passing = outside.in_passing && (token < first_asking || token >= end_asking);
            std::erase_if(readings, [&](const Reading& reading) {
                return !(in_passing && reading.complete()) && !stands_beside(model, outside, reading);
            });
            if (!first) first = Doubt{DoubtKind::OutsideModel, {outside.reason, std::move(*said)}};
        }
    }
    return first;
}

}  // namespace

std::optional<Doubt> drop_readings_outside_model(const ModelPack& model, const ReaderModel& reader,
                                                 const QuestionWords& question, std::vector<Reading>& readings) {
    if (std::optional<Doubt> outside = drop_readings_beside_outside_words(model, reader, question, readings))
        return outside;
    const std::span<const Token> tokens = question.tokens;
    const std::optional<UnitRun>& asked_unit = question.unit_asked;
    // A result asked in a unit that no quantity of the model takes ("... in W/cm^2") is read by none;
    // a capability's keyword in brackets ("(J2)") asks for no unit.
    if (asked_unit && !takes_unit(reader, *asked_unit) && !is_keyword(model, asked_unit->text)) {
        readings.clear();
        return Doubt{DoubtKind::OutsideModel, {"a result of a quantity this model has none of", asked_unit->text}};
    }
    std::optional<std::string> value = sum_of_money(tokens);
    if (!value) value = value_of_other_dimension(reader, tokens);
    if (value) {
        std::erase_if(readings, [](const Reading& reading) { return !reading.complete(); });
        return Doubt{DoubtKind::OutsideModel, {"a value of a quantity this model has none of", std::move(*value)}};
    }
    return std::nullopt;
}

}  // namespace ov

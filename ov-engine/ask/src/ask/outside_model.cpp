#include "ask/outside_model.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Whether the reading states an input whose meaning says one of the words.
bool states_input_of(const ModelPack& model, const Reading& reading, const std::vector<std::string>& words) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr || words.empty()) return false;
    return std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const auto& placed) {
        const auto input = std::find_if(procedure->inputs.begin(), procedure->inputs.end(),
                                        [&](const InputSpec& spec) { return spec.symbol == placed.first; });
        if (input == procedure->inputs.end()) return false;
        const std::string meaning = lower_case(input->meaning);
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return meaning.find(word) != std::string::npos; });
    });
}

// Whether the unit is as people mean it for some quantity of the model ("-45 C" as a temperature).
bool takes_unit(const ReaderModel& reader, const UnitRun& unit) {
    return std::any_of(reader.dimensions.begin(), reader.dimensions.end(),
                       [&](const Dimension& dimension) { return unit_for_dimension(unit, dimension).has_value(); });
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
            reader.is_symbol(normalize_word(tokens[last].lower))) {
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
    static constexpr std::string_view SIGNS[] = {"$", "€", "£", "¥"};
    const auto is_sign = [](const Token& token) {
        return token.kind == TokenKind::Symbol &&
               std::find(std::begin(SIGNS), std::end(SIGNS), token.text) != std::end(SIGNS);
    };
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Number) continue;
        if (k > 0 && is_sign(tokens[k - 1])) return tokens[k - 1].text + tokens[k].text;
        if (k + 1 < tokens.size() && is_sign(tokens[k + 1])) return tokens[k].text + " " + tokens[k + 1].text;
    }
    return std::nullopt;
}

// Whether the word at k is written beside a neighbour as in a name of the model: there it is
// part of the model's own phrase, not a word of another field.
bool in_model_phrase(const WordPairs& pairs, const std::vector<std::string>& pieces, size_t k) {
    return (k > 0 && writes_pair(pairs, pieces[k - 1], pieces[k])) ||
           (k + 1 < pieces.size() && writes_pair(pairs, pieces[k], pieces[k + 1]));
}

}  // namespace

std::optional<Doubt> drop_readings_outside_model(const ModelPack& model, const ReaderModel& reader,
                                                 std::span<const Token> tokens, std::vector<Reading>& readings) {
    const std::vector<std::string> pieces = word_pieces(tokens);
    for (size_t k = 0; k < pieces.size(); ++k)
        for (const OutsideWords& outside : reader.vocabulary.outside) {
            const std::string& piece = pieces[k];
            if (!outside.words.contains(piece) || in_model_phrase(reader.written_pairs, pieces, k)) continue;
            std::erase_if(readings, [&](const Reading& reading) {
                return !reading.complete() || !states_input_of(model, reading, outside.given_by);
            });
            return Doubt{DoubtKind::OutsideModel, {outside.reason, piece}};
        }
    // A result asked in a unit that no quantity of the model takes ("... in W/cm^2") is read by none.
    if (const std::optional<UnitRun> unit = asked_unit(tokens); unit && !takes_unit(reader, *unit)) {
        readings.clear();
        return Doubt{DoubtKind::OutsideModel, {"a result of a quantity this model has none of", unit->text}};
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

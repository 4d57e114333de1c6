#include "ask/judge_readings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/number_words.h"
#include "ask/words/precision_request.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

// A number and what touches it with no blank between: another number (".0" of "1.1.0"), a word
// of underscores and digits ("__0" of "2__0"), or a "." or "," before a number ("1,5000").
size_t touching_number_end(std::span<const Token> tokens, size_t i) {
    size_t end = i + 1;
    while (end < tokens.size() && !tokens[end].space_before) {
        const bool touching = tokens[end].kind == TokenKind::Number ||
                              (tokens[end].kind == TokenKind::Word && tokens[end].text.front() == '_');
        const bool parted = (is_symbol(tokens[end], ".") || is_symbol(tokens[end], ",")) && end + 1 < tokens.size() &&
                            !tokens[end + 1].space_before && tokens[end + 1].kind == TokenKind::Number;
        if (!touching && !parted) break;
        end += touching ? 1 : 2;
    }
    return end;
}

// "1.1.0", "1.000.000", "1,5000", "point 6", "5 three", "30 000", "eleven comma 500": a number written in pieces that
// no number reader joined, with a number word left beside it, as written, and whether only commas part it (a list
// may be meant). A count before a number ("two 50 kN engines") is no such piece.
struct PiecedNumber {
    std::string written;
    bool commas_only;
};

std::optional<PiecedNumber> number_in_pieces(std::span<const Token> tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Number) continue;
        const std::string_view before = i > 0 ? std::string_view(tokens[i - 1].lower) : "";
        const size_t begin = before == "point" || before == "zero" || before == "comma" ? i - 1 : i;
        size_t end = touching_number_end(tokens, i);
        if (end < tokens.size() && tokens[end].kind == TokenKind::Word && is_number_word(tokens[end].lower)) ++end;
        // "30 000" left apart: three digits led by 0 are a group of the number before them.
        if (end < tokens.size() && tokens[end].kind == TokenKind::Number && tokens[end].text.size() == 3 &&
            tokens[end].text.front() == '0')
            ++end;
        if (begin == i && end == i + 1) continue;
        const std::span<const Token> run = tokens.subspan(begin, end - begin);
        const bool commas_only = std::ranges::all_of(run, [](const Token& token) {
            return token.kind == TokenKind::Number ? token.text.front() != '.' : is_symbol(token, ",");
        });
        return PiecedNumber{written_text(run), commas_only};
    }
    return std::nullopt;
}

// Whether the question writes one of the capability's keywords, token by token ("Vy", "m/(CD A)").
bool writes_keyword(const ProcedureSpec& procedure, std::span<const Token> tokens) {
    return std::ranges::any_of(procedure.keywords, [&](const std::string& keyword) {
        const std::vector<Token> written = tokenize(keyword);
        return !written.empty() && !std::ranges::search(tokens, written, {}, &Token::lower, &Token::lower).empty();
    });
}

// Whether the question's words name the reading's asked output: a word of its own, or of the capability when it is the
// main result, not counting the words it shares with the inputs given values unless they head its meaning ("altitude"
// of "gravitational acceleration at the altitude" names the altitude given). A written ratio, a unit asked alone,
// "how", a count and a keyword of the capability name it in their own way, and so do its ratio written anywhere and its
// whole symbol asked.
bool names_asked_output(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                        const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const std::span<const Token> tokens = question.tokens;
    if (procedure == nullptr || !reading.target || question.asked_ratio || question.count_asked ||
        question.unit_alone.second > question.unit_alone.first ||
        (question.intent.first < tokens.size() && tokens[question.intent.first].lower == "how"))
        return true;
    const OutputSpec* output = declared_output(*procedure, *reading.target);
    if (output == nullptr || writes_ratio_of(tokens, output->symbol)) return true;
    const CapabilityWords& words = reader.words_of(*procedure);
    const QuantityWords& asked = words.of(*output);
    const auto names_given_input = [&](const std::string& word) {
        if (std::ranges::any_of(asked.head, [&](const std::string& head) { return normalize_word(head) == word; }))
            return false;
        return std::ranges::any_of(reading.inputs, [&](const auto& input) {
            const InputSpec* spec = declared_input(*procedure, input.first);
            return spec != nullptr && words.of(*spec).words.contains(word);
        });
    };
    const auto says_any = [&](const WordSet& set) {
        return std::ranges::any_of(set, [&](const std::string& word) {
            return question.words.contains(word) && !is_generic_word(word) && !names_given_input(word);
        });
    };
    return says_any(asked.telling) || (output->symbol == procedure->primary && says_any(asked.with_capability)) ||
           writes_keyword(*procedure, tokens) || listed(question.asked_words, asked.whole_symbol);
}

// "burn per hour": the unit the question asks its quantity per, a "per" and a unit after a word,
// not in the unit of a stated value; the word after "per" as written.
struct PerUnit {
    std::string word;
    Dimension dimension;
};

std::optional<PerUnit> asked_per_unit(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    for (size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (tokens[k].lower != "per" || tokens[k - 1].kind != TokenKind::Word || question.in_unit(k)) continue;
        const std::vector<Token> unit_alone{Token{"1", "1", 1.0, true, TokenKind::Number}, tokens[k + 1]};
        if (const std::optional<UnitRun> unit = read_unit_after_number(unit_alone, 0))
            return PerUnit{tokens[k + 1].lower, unit->unit.dim};
    }
    return std::nullopt;
}

// Whether the asked output is a quantity per that unit: that unit's dimension divides it, or its
// meaning says "per" the same word ("revolutions per day").
bool gives_per_unit(const ReaderModel& reader, const ProcedureSpec& procedure, const Reading& reading,
                    const PerUnit& per) {
    const OutputSpec* output = declared_output(procedure, reading.target.value_or(procedure.primary));
    if (output == nullptr) return true;
    const QuantityWords& words = reader.words_of(procedure).of(*output);
    if (!words.dimension || words.lower_meaning.find("per " + per.word) != std::string::npos) return true;
    for (size_t i = 0; i < DIMENSION_COUNT; ++i)
        if (per.dimension.exponents[i].num != 0 &&
            words.dimension->exponents[i].num * per.dimension.exponents[i].num >= 0)
            return false;
    return true;
}

// "..., standard atmosphere": a unit word of a phrase of the model's words the question writes is that phrase's.
bool unit_of_model_phrase(const ModelVocabulary& vocabulary, std::span<const Token> tokens, const UnitRun& unit) {
    const auto used = [&](const std::vector<std::string>& words) {
        return words.size() > 1 && !std::ranges::search(tokens, words, {}, &Token::lower).empty() &&
               std::ranges::any_of(words, [&](const std::string& word) {
                   return word == lower_case(unit.text) || unit_symbol_for_name(word) == unit.text;
               });
    };
    return std::ranges::any_of(vocabulary.acronyms, [&](const auto& acronym) { return used(acronym.second); }) ||
           std::ranges::any_of(vocabulary.phrases, [&](const ModelPhrase& phrase) {
               return used(phrase.written) || used(text_words(phrase.model));
           });
}

// "turn radius in seconds", "pressure ratio in kPa": a unit asked of a dimension the asked output is not given in (a
// number is given in its written unit, "deg"). The one output of that dimension answers instead where the asked words
// name nothing it does not ("how long for a full 360? seconds"), else the reading is refused. A unit of no dimension or
// none of the model's ("(J2)"), asked per its own dimension ("kg ... per kg") or counting the number ("load factor in
// g") asks nothing of it; one meant for its dimension fits it ("thrust in lb").
void fit_asked_unit(const ReaderModel& reader, const ProcedureSpec& procedure, const QuestionWords& question,
                    const std::optional<PerUnit>& per, Reading& reading) {
    const std::optional<UnitRun>& unit = question.unit_asked;
    const OutputSpec* asked = declared_output(procedure, reading.target.value_or(procedure.primary));
    if (!unit || asked == nullptr) return;
    const CapabilityWords& words = reader.words_of(procedure);
    const std::optional<Unit> written = unit_of(asked->unit.empty() ? "1" : asked->unit);
    const std::optional<Dimension> dimension =
        asked->kind == "number" && written ? written->dim : words.of(*asked).dimension;
    const auto fits = [&](const std::optional<Dimension>& of) { return of && unit_for_dimension(*unit, *of); };
    if (is_dimensionless(unit->unit.dim) || !dimension || fits(dimension) ||
        std::ranges::none_of(reader.dimensions, fits) || (per && per->dimension == unit->unit.dim) ||
        reader.vocabulary.counts_in(unit->text, words.of(*asked).lower_meaning) ||
        unit_of_model_phrase(reader.vocabulary, question.tokens, *unit))
        return;
    const OutputSpec* fitting = sole(procedure.outputs, [&](const OutputSpec& output) {
        return fits(words.of(output).dimension) &&
               quantity_symbol(reader.vocabulary, procedure, output.symbol) == output.symbol;
    });
    const auto names_asked_only = [&](const std::string& word) {
        return words.of(*asked).telling.contains(word) && !words.of(*fitting).telling.contains(word);
    };
    if (fitting != nullptr && std::ranges::none_of(question.asked_words, names_asked_only))
        reading.target = in_asked_unit(reader.vocabulary, procedure, fitting->symbol, question);
    else
        reading.doubts.push_back({DoubtKind::AskedOfOtherDimension, {"in " + unit->text, asked->meaning}});
}

bool holds_a_list(const Reading& reading) {
    return std::ranges::any_of(reading.inputs, [](const auto& input) {
        return std::holds_alternative<JsonValue>(input.second) && std::get<JsonValue>(input.second).is_array();
    });
}

}  // namespace

std::optional<Doubt> read_back_readings(const ModelPack& model, const ReaderModel& reader,
                                        const QuestionWords& question, std::vector<Reading>& readings) {
    if (const std::optional<std::string> word = unit_conversion_word(question.tokens)) {
        readings.clear();
        return Doubt{DoubtKind::OutsideModel, {"a unit conversion", *word}};
    }
    // Readings of no value the question states, or of a quantity not per the unit it asks per.
    const std::optional<PerUnit> per = asked_per_unit(question);
    std::erase_if(readings, [&](const Reading& reading) {
        const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
        return (reading.inputs.empty() && reading.unread > 0) ||
               (per && procedure != nullptr && !gives_per_unit(reader, *procedure, reading, *per));
    });
    const std::optional<PiecedNumber> pieces = number_in_pieces(question.tokens);
    for (Reading& reading : readings) {
        // A number read in part leaves every reading in doubt, so that the answer says which.
        if (pieces && !(pieces->commas_only && holds_a_list(reading)))
            reading.doubts.push_back({DoubtKind::UnreadWording, {pieces->written}});
        if (const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
            reading.complete() && procedure)
            fit_asked_unit(reader, *procedure, question, per, reading);
        if (reading.complete() && !names_asked_output(model, reader, question, reading))
            reading.doubts.push_back({DoubtKind::NoResultNamed});
    }
    return std::nullopt;
}

}  // namespace ov

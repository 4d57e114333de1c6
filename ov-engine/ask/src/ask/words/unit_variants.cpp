#include "ask/words/unit_variants.h"

#include <algorithm>
#include <cmath>

#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The unit suffix of an output that repeats another output of the procedure, or none; the
// vocabulary lists longer suffixes first, so "_deg_day" is not read as a "_day" of "..._deg".
const OutputUnit* unit_suffix(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                              std::string_view symbol) {
    return first_of(vocabulary.output_units, [&](const OutputUnit& unit) {
        if (symbol.size() <= unit.suffix.size() + 1) return false;
        const size_t base = symbol.size() - unit.suffix.size() - 1;
        return symbol[base] == '_' && symbol.ends_with(unit.suffix) &&
               declared_output(procedure, symbol.substr(0, base)) != nullptr;
    });
}

// The text after each "in" of the asked sentence, over [start, end) (intent_span), up to the next
// comma, lower case, with the question's own spacing ("in lbf/ft^2" gives lbf/ft^2). A text is
// only compared with the start of a unit name, so it ends once it is longer than `longest` bytes:
// a question of many "in"s then costs as many short texts, not as many texts of the whole rest.
std::vector<std::string> texts_after_in(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                        size_t longest) {
    const auto [start, end] = intent;
    std::vector<std::string> texts;
    for (size_t k = start; k < end; ++k) {
        if (tokens[k].kind != TokenKind::Word || tokens[k].lower != "in") continue;
        std::string text;
        for (size_t j = k + 1; j < end && tokens[j].text != "," && text.size() <= longest; ++j) {
            if (!text.empty() && tokens[j].space_before) text += ' ';
            text += tokens[j].lower;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

size_t longest_unit_name(const ModelVocabulary& vocabulary) {
    size_t longest = 0;
    for (const OutputUnit& unit : vocabulary.output_units)
        for (const std::string& name : unit.names) longest = std::max(longest, name.size());
    return longest;
}

// What the question says of the unit it asks in: its texts after "in", a unit asked without
// "in" ("zorp rate deg/s") among them, and the unit it asks in.
struct AskedUnitText {
    std::vector<std::string> texts;
    std::optional<UnitRun> run;
};

// The reader of the unit words of a question as read with its words: its intent span and asked unit were read then.
auto read_from(const ModelVocabulary& vocabulary, const QuestionWords& question) {
    return [&vocabulary, &question] {
        AskedUnitText asked{texts_after_in(question.tokens, question.intent, longest_unit_name(vocabulary)),
                            question.unit_asked};
        if (std::optional<UnitRun> after = unit_after_asked(question.tokens, question.intent))
            asked.texts.push_back(lower_case(after->text));
        return asked;
    };
}

bool asks_for_unit(const OutputUnit& unit, const std::vector<std::string>& texts) {
    return std::ranges::any_of(texts, [&](const std::string& text) {
        return std::ranges::any_of(unit.names, [&](const std::string& name) {
            return !name.empty() && text.starts_with(name) &&
                   (text.size() == name.size() ||
                    !(is_ascii_letter(text[name.size()]) || is_ascii_digit(text[name.size()])));
        });
    });
}

// The unit an output unit's names spell, as the engine reads the first that parses.
std::optional<Unit> suffix_unit(const OutputUnit& unit) {
    for (const std::string& name : unit.names)
        if (std::optional<Unit> parsed = unit_of(name)) return parsed;
    return std::nullopt;
}

bool same_unit(const Unit& a, const Unit& b) {
    return a.dim == b.dim && std::abs(a.factor - b.factor) <= 1e-9 * std::abs(b.factor) && a.offset == b.offset;
}

// The output of `quantity` the question asks for by its unit: the repeat in that unit, however it
// is written ("in kg/m²"), or, for a unit of the engine's own (factor 1, as "in rad/s"), the
// quantity itself when a repeat is of the same dimension. None when the question names no unit.
// The question's words on its unit are read by `read_text` (an AskedUnitText), only for a quantity that has repeats.
template <class ReadText>
std::optional<std::string> output_in_asked_unit(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                                std::string_view quantity, const ReadText& read_text) {
    std::optional<AskedUnitText> text;
    const Unit* asked = nullptr;
    bool same_dimension = false;
    for (const OutputSpec& output : procedure.outputs) {
        const OutputUnit* unit = unit_suffix(vocabulary, procedure, output.symbol);
        if (unit == nullptr || quantity_symbol(vocabulary, procedure, output.symbol) != quantity) continue;
        if (!text) {
            text = read_text();
            asked = text->run ? &text->run->unit : nullptr;
        }
        if (asks_for_unit(*unit, text->texts)) return output.symbol;
        // The unit the repeat is written in tells it where its suffix names only a part ("_deg" of deg/s).
        const std::optional<Unit> written = output.unit.empty() ? suffix_unit(*unit) : unit_of(output.unit);
        if (!asked || !written) continue;
        if (same_unit(*asked, *written)) return output.symbol;
        same_dimension = same_dimension || asked->dim == written->dim;
    }
    const bool base_unit = asked && asked->factor == 1.0 && asked->offset == 0.0;
    if (same_dimension && base_unit && declared_output(procedure, quantity) != nullptr) return std::string(quantity);
    return std::nullopt;
}

// What runs straight into the word after a number: another number, or a "/" or "*" touching it.
bool labels_what_follows(std::span<const Token> tokens, size_t word) {
    if (word + 1 >= tokens.size()) return false;
    const Token& next = tokens[word + 1];
    return next.kind == TokenKind::Number || (is_mark_of(next, "/*") && !next.space_before);
}

// The units a text spells, each run of letters that names one ("lb/(lbf*h)" gives lb, lbf and h;
// "ft^2" gives ft): a compound unit tells the unit the question writes each dimension in.
void add_units_spelled(std::string_view text, std::vector<Unit>& units) {
    for (size_t k = 0, end = 0; k < text.size(); k = std::max(end, k + 1)) {
        for (end = k; end < text.size() && is_ascii_letter(static_cast<unsigned char>(text[end]));) ++end;
        if (Expected<Unit, std::string> unit = parse_unit(text.substr(k, end - k)); unit && end > k)
            units.push_back(*unit);
    }
}

// Whether the question's units speak for a repeat in `unit`: each it writes of the dimension of
// `unit` or of one of its factors is that very unit, and one of them is no SI unit.
bool written_in(const std::string& unit, const std::vector<Unit>& written) {
    std::vector<Unit> own;
    add_units_spelled(unit, own);
    bool told = false;
    for (const Unit& value : written)
        for (const Unit& factor : own) {
            if (value.dim == factor.dim && !same_unit(value, factor)) return false;
            told = told || (value.dim == factor.dim && (value.factor != 1.0 || value.offset != 0.0));
        }
    return told;
}

}  // namespace

std::string_view quantity_symbol(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                 std::string_view symbol) {
    const OutputUnit* unit = unit_suffix(vocabulary, procedure, symbol);
    return unit == nullptr ? symbol : symbol.substr(0, symbol.size() - unit->suffix.size() - 1);
}

std::optional<std::string> choose_unit_variant(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const QuestionWords& question) {
    if (outputs.empty()) return std::nullopt;
    const std::string_view quantity = quantity_symbol(vocabulary, procedure, outputs.front()->symbol);
    for (const OutputSpec* output : outputs)
        if (quantity_symbol(vocabulary, procedure, output->symbol) != quantity) return std::nullopt;

    if (std::optional<std::string> asked =
            output_in_asked_unit(vocabulary, procedure, quantity, read_from(vocabulary, question));
        asked && std::ranges::any_of(outputs, [&](const OutputSpec* output) { return output->symbol == *asked; }))
        return asked;
    for (const std::string_view preferred : {std::string_view(procedure.primary), quantity})
        for (const OutputSpec* output : outputs)
            if (output->symbol == preferred) return output->symbol;
    return std::nullopt;
}

std::string in_asked_unit(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure, const std::string& symbol,
                          const QuestionWords& question) {
    return output_in_asked_unit(vocabulary, procedure, quantity_symbol(vocabulary, procedure, symbol),
                                read_from(vocabulary, question))
        .value_or(symbol);
}

std::string in_written_unit(const ModelVocabulary& vocabulary, const ProcedureSpec& procedure,
                            const std::string& symbol, const QuestionWords& question) {
    const std::string_view quantity = quantity_symbol(vocabulary, procedure, symbol);
    std::vector<const OutputSpec*> repeats;
    for (const OutputSpec& output : procedure.outputs)
        if (!output.unit.empty() && output.symbol != quantity &&
            quantity_symbol(vocabulary, procedure, output.symbol) == quantity)
            repeats.push_back(&output);
    // "..., std day?" asks in days for no speed: only a unit of the quantity's own dimension is asked of it.
    const auto asked_of_quantity = [&](const OutputSpec* repeat) {
        const std::optional<Unit> unit = unit_of(repeat->unit);
        return question.unit_asked && unit && unit->dim == question.unit_asked->unit.dim;
    };
    if (repeats.empty() || std::ranges::any_of(repeats, asked_of_quantity) ||
        output_in_asked_unit(vocabulary, procedure, quantity, read_from(vocabulary, question)))
        return symbol;
    std::vector<Unit> written;
    for (const std::optional<UnitRun>& run : question.units_after) {
        if (!run) continue;
        written.push_back(run->unit);
        add_units_spelled(run->text, written);
    }
    std::erase_if(repeats, [&](const OutputSpec* repeat) { return !written_in(repeat->unit, written); });
    return repeats.size() == 1 ? repeats.front()->symbol : symbol;
}

bool is_unit_name(const ModelVocabulary& vocabulary, std::string_view word) {
    return std::ranges::any_of(vocabulary.output_units,
                               [&](const OutputUnit& unit) { return listed(unit.names, word); });
}

void drop_foreign_unit_labels(std::span<const Token> tokens, std::span<const Dimension> model_dimensions,
                              std::vector<std::optional<UnitRun>>& units_after) {
    if (model_dimensions.empty()) return;
    for (size_t p = 0; p + 1 < tokens.size() && p < units_after.size(); ++p) {
        const std::optional<UnitRun>& run = units_after[p];
        if (!run) continue;
        const bool foreign = !listed(model_dimensions, run->unit.dim);
        // "2 a", "0.4 w/w*", "0.3 c" of a chord, "20 pa 100 kPa": a word that spells a unit only in another letter
        // case is none of a quantity the model lacks, nor of a pure number, nor one the next value's unit restates.
        const size_t after = p + 1 + run->count;
        const bool restated =
            after < units_after.size() && units_after[after] && units_after[after]->unit.dim == run->unit.dim;
        const bool label = run->count == 1 && tokens[p + 1].space_before && tokens[p + 1].kind == TokenKind::Word &&
                           labels_what_follows(tokens, p + 1);
        // "tsfc .58 l/d 17": a unit word that opens a ratio written as the next value's label is that label's.
        const size_t next_value = p + 4;
        const bool opens_ratio = run->count == 1 && next_value < tokens.size() &&
                                 tokens[next_value].kind == TokenKind::Number && ratio_label(tokens, next_value);
        if ((!run->cased_from.empty() && (foreign || restated || is_dimensionless(run->unit.dim))) ||
            (foreign && label) || opens_ratio)
            units_after[p].reset();
    }
}

}  // namespace ov

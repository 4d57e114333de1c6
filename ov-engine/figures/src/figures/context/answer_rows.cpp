#include "figures/context/answer_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"
#include "engine/relations/relation_symbols.h"
#include "engine/solve/find_procedure.h"
#include "figures/context/quantity_name.h"
#include "figures/context/unit_hints.h"
#include "figures/svg/label_text.h"
#include "figures/svg/number_text.h"

namespace ov {
namespace {

constexpr size_t MAX_PHRASE_LIST = 400;
constexpr size_t PHRASE_LIST_SHOWN = 4;
constexpr size_t MAX_LABEL_CHARS = 48;
constexpr size_t MAX_MATRIX_SIDE = 40;
constexpr unsigned ENTERED_DIGITS = 10;
constexpr unsigned FALLBACK_ENTERED_DIGITS = 6;

std::vector<OutputRow> relation_rows(const ModelPack& pack, std::string_view key, const SolveResult& result) {
    if (!result.value) return {};
    const std::string name = result.solved_for.value_or(std::string());
    std::string meaning;
    if (const RelationSpec* relation = find_relation(pack.relations, key))
        if (const RelationSymbol* symbol = find_relation_symbol(relation->symbols, name)) meaning = symbol->desc;
    return {{name, result.unit.value_or(std::string()), meaning, JsonValue::number(*result.value)}};
}

// An answer value takes four significant digits, or five where those tell it exactly (288.15 K,
// the sea-level temperature, rather than 288.1 K).
unsigned answer_digits(double x) {
    const std::optional<double> back = parse_float_text(format_significant(x, 5));
    return back && *back == x ? 5 : 4;
}

std::vector<OutputRow> declared_rows(const ModelPack& pack, std::string_view key, const SolveResult& result);

}  // namespace

std::string shown_number(double x) { return readable_number(x, 4); }

std::string plain_digits(double x) { return readable_number(x, answer_digits(x)); }

std::string unit_suffix(const std::string& unit) { return is_dimensionless(unit) ? "" : " " + unit; }

std::string entered_number(double x) {
    for (unsigned digits = 4; digits < ENTERED_DIGITS; ++digits) {
        const std::optional<double> back = parse_float_text(format_significant(x, digits));
        if (back && *back == x) return readable_number(x, digits);
    }
    // Not typed as a short decimal (a computed value): six digits, as the explanations write it.
    return readable_number(x, FALLBACK_ENTERED_DIGITS);
}

std::vector<OutputRow> output_rows(const ModelPack& pack, std::string_view key, const SolveResult& result) {
    return declared_rows(pack, key, result);
}

void name_quantities(const ModelPack& pack, std::string_view key, std::vector<OutputRow>& rows) {
    const ProcedureSpec* procedure = find_procedure(pack.procedures, key);
    for (OutputRow& row : rows) {
        const OutputSpec* declared = procedure != nullptr ? declared_output(*procedure, row.name) : nullptr;
        row.quantity = quantity_name(pack, declared != nullptr ? declared->kind : "number", row.unit);
    }
}

namespace {

std::vector<OutputRow> declared_rows(const ModelPack& pack, std::string_view key, const SolveResult& result) {
    const ProcedureSpec* procedure = find_procedure(pack.procedures, key);
    if (procedure == nullptr) return relation_rows(pack, key, result);
    std::vector<OutputRow> rows;
    for (const AnswerValue& value : result.values) {
        const OutputSpec* declared = declared_output(*procedure, value.name);
        if (declared == nullptr) {
            rows.push_back({value.name, value.unit, std::string(), value.value});
            continue;
        }
        // A plain number in a named unit (V_stall_kt) shows the unit its declaration names.
        const std::string unit = is_dimensionless(value.unit) && !declared->unit.empty() ? declared->unit : value.unit;
        rows.push_back(
            {value.name, unit, without_unit_hints(declared->meaning), value.value, declared->label, declared->entries});
    }
    return rows;
}

}  // namespace

const OutputRow* find_row(const std::vector<OutputRow>& rows, std::string_view name) {
    for (const OutputRow& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::optional<double> finite_number(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    const double x = json_number_or_nan(value);
    return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

std::optional<double> answer_number(const std::vector<OutputRow>& rows, const OutputRef& ref) {
    const OutputRow* row = find_row(rows, ref.name);
    if (row == nullptr) return std::nullopt;
    if (!ref.index) return finite_number(row->value);
    if (!row->value.is_array() || row->value.items().size() <= *ref.index) return std::nullopt;
    return finite_number(row->value.items()[*ref.index]);
}

std::string entry_name(const OutputRef& ref) {
    return ref.index ? ref.name + "[" + std::to_string(*ref.index + 1) + "]" : ref.name;
}

std::string row_label(const OutputRow* row, std::string_view name) {
    if (row == nullptr) return std::string(name);
    if (!row->label.empty()) return row->label;
    return row->meaning.empty() ? row->name : capitalize_first(row->meaning);
}

std::string component_name(const std::string& entries, size_t index, size_t count, const std::string& unit) {
    static constexpr const char* AXES[] = {"x", "y", "z"};
    if (!entries.empty()) return entries + " " + std::to_string(index + 1);
    if ((count == 2 || count == 3) && !is_dimensionless(unit)) return AXES[index];
    return std::to_string(index + 1);
}

std::string ref_label(const std::vector<OutputRow>& rows, const OutputRef& ref) {
    const OutputRow* row = find_row(rows, ref.name);
    std::string label = row_label(row, ref.name);
    if (!ref.index) return label;
    const size_t count = row != nullptr && row->value.is_array() ? row->value.items().size() : 0;
    return label + ", " +
           (row != nullptr ? component_name(row->entries, *ref.index, count, row->unit)
                           : std::to_string(*ref.index + 1));
}

std::string axis_label(const std::vector<OutputRow>& rows, const OutputRef& ref) {
    const OutputRow* row = find_row(rows, ref.name);
    // Uncut: the axis fits a long label to its room by measure, keeping the unit after it.
    std::string label = ref_label(rows, ref);
    if (row != nullptr && !is_dimensionless(row->unit)) label += " (" + row->unit + ")";
    return label;
}

std::string shared_axis_label(const std::vector<OutputRow>& rows, const std::vector<OutputRef>& refs) {
    if (refs.empty()) return {};
    const OutputRow* row = find_row(rows, refs.front().name);
    if (row == nullptr) return refs.front().name;
    const bool one_list =
        std::all_of(refs.begin(), refs.end(), [&](const OutputRef& r) { return r.name == row->name; });
    const std::string name = one_list || row->quantity.empty() ? row_label(row, row->name) : row->quantity;
    return is_dimensionless(row->unit) ? name : name + " (" + row->unit + ")";
}

std::optional<std::string> value_phrase(const OutputRow& row) {
    const std::string unit = unit_suffix(row.unit);
    const std::string name = row_label(&row, row.name);
    if (const std::optional<double> v = finite_number(row.value)) return name + " = " + plain_digits(*v) + unit;
    if (const auto parts = complex_parts(row.value)) return name + " = " + complex_text(parts->first, parts->second);
    if (row.value.is_array() && !row.value.items().empty() && row.value.items().size() <= MAX_PHRASE_LIST) {
        if (const auto numbers = finite_numbers(row.value.items())) {
            std::string joined;
            for (size_t i = 0; i < std::min(numbers->size(), PHRASE_LIST_SHOWN); ++i) {
                joined += (i > 0 ? ", " : "") + shown_number((*numbers)[i]);
            }
            const size_t more = numbers->size() - std::min(numbers->size(), PHRASE_LIST_SHOWN);
            return name + " = [" + joined + (more > 0 ? " and " + std::to_string(more) + " more" : "") + "]" + unit;
        }
    }
    if (const auto label = short_value_label(row.value)) return name + " = " + *label;
    return std::nullopt;
}

std::optional<std::string> short_value_label(const JsonValue& value) {
    if (value.is_bool()) return value.as_bool() ? "yes" : "no";
    if (value.is_string() && !value.as_string().empty() && character_count(value.as_string()) <= MAX_LABEL_CHARS) {
        return value.as_string();
    }
    return std::nullopt;
}

std::optional<std::vector<double>> finite_numbers(const std::vector<JsonValue>& values) {
    std::vector<double> numbers;
    for (const JsonValue& value : values) {
        const std::optional<double> x = finite_number(value);
        if (!x) return std::nullopt;
        numbers.push_back(*x);
    }
    return numbers;
}

std::optional<Matrix> matrix_from_value(const JsonValue& value) {
    if (!value.is_array() || value.items().empty() || value.items().size() > MAX_MATRIX_SIDE) return std::nullopt;
    Matrix matrix;
    for (const JsonValue& row : value.items()) {
        if (!row.is_array()) return std::nullopt;
        std::optional<std::vector<double>> numbers = finite_numbers(row.items());
        if (!numbers || numbers->empty() || numbers->size() > MAX_MATRIX_SIDE) return std::nullopt;
        if (!matrix.empty() && numbers->size() != matrix.front().size()) return std::nullopt;
        matrix.push_back(std::move(*numbers));
    }
    return matrix;
}

std::optional<std::pair<double, double>> complex_parts(const JsonValue& value) {
    if (value.is_object()) {
        const JsonValue* re = value.find("re");
        const JsonValue* im = value.find("im");
        if (re == nullptr || im == nullptr) return std::nullopt;
        const std::optional<double> re_value = finite_number(*re);
        const std::optional<double> im_value = finite_number(*im);
        if (!re_value || !im_value) return std::nullopt;
        return std::pair{*re_value, *im_value};
    }
    if (const std::optional<double> x = finite_number(value)) return std::pair{*x, 0.0};
    return std::nullopt;
}

std::string complex_text(double re, double im) {
    if (im == 0) return shown_number(re);
    return shown_number(re) + (im < 0 ? " - " : " + ") + shown_number(std::abs(im)) + "i";
}

std::optional<std::string> input_value_text(const InputValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return float_repr(*real);
    const JsonValue& json = std::get<JsonValue>(value);
    if (json.is_bool()) return json.as_bool() ? "true" : "false";
    if (json.is_string()) return json.as_string();
    return std::nullopt;
}

std::optional<std::pair<double, std::string>> leading_number(std::string_view text) {
    const std::string t = with_ascii_minus(trim_white_space(text));
    size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t mantissa_start = i;
    bool has_digit = false;
    while (i < t.size() && (is_ascii_digit(t[i]) || t[i] == '.')) has_digit |= is_ascii_digit(t[i++]);
    if (!has_digit) return std::nullopt;
    const size_t mantissa_end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t exponent = i + 1;
        if (exponent < t.size() && (t[exponent] == '+' || t[exponent] == '-')) ++exponent;
        if (exponent < t.size() && is_ascii_digit(t[exponent])) {
            while (exponent < t.size() && is_ascii_digit(t[exponent])) ++exponent;
            i = exponent;
        }
    }
    // from_chars reads neither a sign in front nor an exponent's "+": both are put right here.
    std::string number = t.substr(mantissa_start, i - mantissa_start);
    if (const size_t plus = number.find("e+", mantissa_end - mantissa_start); plus != std::string::npos)
        number.erase(plus + 1, 1);
    if (const size_t plus = number.find("E+", mantissa_end - mantissa_start); plus != std::string::npos)
        number.erase(plus + 1, 1);
    if (number.starts_with('.')) number.insert(0, 1, '0');
    double x = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), x);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    if (negative) x = -x;
    if (!std::isfinite(x)) return std::nullopt;
    std::string rest(trim_white_space(std::string_view(t).substr(i)));
    if (!rest.empty() && std::string_view("(*+-/^").find(rest.front()) != std::string_view::npos) return std::nullopt;
    return std::pair{x, std::move(rest)};
}

std::vector<std::string> value_list_texts(const std::vector<std::string>& labels,
                                          const std::vector<std::optional<double>>& values) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < std::min(labels.size(), values.size()); ++i) {
        texts.push_back(labels[i] + ": " + (values[i] ? shown_number(*values[i]) : "no answer"));
    }
    return texts;
}

}  // namespace ov

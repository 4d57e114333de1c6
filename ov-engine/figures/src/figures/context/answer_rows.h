#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/lib/input_value.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/solve_result.h"

namespace ov {

// One answer value as the figures see it.
struct OutputRow {
    std::string name;
    std::string unit;  // may be empty; "1" means dimensionless
    std::string meaning;
    JsonValue value;
    std::string label = {};     // a short name for axes ("Payload fraction"); empty when none is declared
    std::string entries = {};   // what each entry of a list is ("stage"); empty when not said
    std::string quantity = {};  // what it measures ("Speed"); empty for a pure number
};

// One numeric answer value: a whole output, or one entry of a list output.
struct OutputRef {
    std::string name;
    std::optional<size_t> index;  // 0-based entry of a list output

    friend bool operator==(const OutputRef&, const OutputRef&) = default;
};

using Matrix = std::vector<std::vector<double>>;

// The answer's values in the model's output order, with their declared meanings.
std::vector<OutputRow> output_rows(const ModelPack& pack, std::string_view key, const SolveResult& result);

// Sets what each row measures ("Speed"): done once for the user's own answer, whose rows name the
// axes, not for every evaluation of a sweep.
void name_quantities(const ModelPack& pack, std::string_view key, std::vector<OutputRow>& rows);

const OutputRow* find_row(const std::vector<OutputRow>& rows, std::string_view name);
// A JSON number as a finite double, else none.
std::optional<double> finite_number(const JsonValue& value);

std::optional<double> answer_number(const std::vector<OutputRow>& rows, const OutputRef& ref);
// A number as the figures write it: four significant digits.
std::string shown_number(double x);
// An answer's digits as its phrase writes them (four, or five that tell it exactly), in plain
// digits wherever they stay short (13490, not 1.349e+04).
std::string plain_digits(double x);
// An entered number with the digits it was typed with (288.15, not 288.1), up to nine.
std::string entered_number(double x);
// " m/s" to follow a number, nothing when the value has no unit.
std::string unit_suffix(const std::string& unit);
// "v", or "v[2]" for the second entry.
std::string entry_name(const OutputRef& ref);
// The name of a value in words: its label, else its meaning, else its symbol (never re-cased).
std::string row_label(const OutputRow* row, std::string_view name);
// One entry of a list named in words: "stage 2" where the model says what its entries are, x, y
// or z for a vector of two or three entries in a unit, else its number.
std::string component_name(const std::string& entries, size_t index, size_t count, const std::string& unit);
// A value named in words: its label, and for an entry its component ("Stage Δv, stage 2").
std::string ref_label(const std::vector<OutputRow>& rows, const OutputRef& ref);
// The axis naming a value: its label with its component and the whole unit.
std::string axis_label(const std::vector<OutputRow>& rows, const OutputRef& ref);
// The axis several values share: the entries of one list by its label ("Stage Δv (m/s)"), values
// of one kind by what they measure ("Speed (m/s)"), with the first value's unit.
std::string shared_axis_label(const std::vector<OutputRow>& rows, const std::vector<OutputRef>& refs);
// "Speed = 12.35 m/s" (the row's label) and its list, complex and label forms; none for other values.
std::optional<std::string> value_phrase(const OutputRow& row);
// "yes"/"no" for booleans, a short non-empty text as itself.
std::optional<std::string> short_value_label(const JsonValue& value);
// Every entry as a finite number, or none when one is not.
std::optional<std::vector<double>> finite_numbers(const std::vector<JsonValue>& values);
// 1 to 40 rows of 1 to 40 finite numbers each, all of one length.
std::optional<Matrix> matrix_from_value(const JsonValue& value);
std::optional<std::pair<double, double>> complex_parts(const JsonValue& value);
std::string complex_text(double re, double im);
// An entered value as the user could have typed it; none for JSON null, numbers, lists, objects.
std::optional<std::string> input_value_text(const InputValue& value);
// A number with its unit text at the start of a text; none for an expression or a bad number.
std::optional<std::pair<double, std::string>> leading_number(std::string_view text);
// "label: value" per pair, "no answer" for an absent value.
std::vector<std::string> value_list_texts(const std::vector<std::string>& labels,
                                          const std::vector<std::optional<double>>& values);

}  // namespace ov

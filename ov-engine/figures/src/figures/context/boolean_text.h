#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

// Texts that hold truth values ("a=1, b=0") or boolean formulas ("(a | b) & !c"). Only which
// tokens occur is checked, never how they are arranged: the capability evaluates, the figures
// only write truth values into the text. Positions and lengths count bytes.

// One entry of an assignment list: the name as written and the byte span of its value.
struct Assignment {
    std::string name;
    size_t value_start = 0;
    size_t value_end = 0;
};

// One variable of a formula where it is written.
struct FormulaOccurrence {
    size_t start = 0;
    size_t end = 0;
    std::string name;
};

struct FormulaScan {
    std::vector<std::string> variables;          // distinct names, ascending by bytes; 1 to 6 of them
    std::vector<FormulaOccurrence> occurrences;  // in text order, repeats included
};

// An entered text input whose text is a formula.
struct FormulaInput {
    std::string input;
    std::string text;
    std::vector<FormulaOccurrence> occurrences;
};

// The texts written for true and for false: ("1", "0") or ("true", "false").
using TruthTexts = std::pair<std::string_view, std::string_view>;

// 1 to 6 assignments of distinct names, in text order; none when the text is no such list.
std::optional<std::vector<Assignment>> parse_assignments(std::string_view text);
std::optional<FormulaScan> scan_formula(std::string_view text);
// The first `limit` of the (input name, text) pairs whose text is a formula, in order.
std::vector<FormulaInput> formula_inputs(const std::vector<std::pair<std::string, std::string>>& text_inputs,
                                         size_t limit);
// The bit of the named variable; 0 for a name that is no variable.
int assigned_bit(const std::vector<std::string>& variables, const std::vector<int>& bits, std::string_view name);
// The text with every occurrence replaced by the truth text of its variable's bit.
std::string substitute_values(std::string_view text, const std::vector<FormulaOccurrence>& occurrences,
                              const std::vector<std::string>& variables, const std::vector<int>& bits,
                              TruthTexts truth);

}  // namespace ov

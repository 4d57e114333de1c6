#include "figures/context/boolean_text.h"

#include <algorithm>
#include <array>

#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t MAX_TEXT_BYTES = 400;
constexpr size_t MAX_ASSIGNMENTS = 6;
constexpr size_t MAX_VARIABLES = 6;

constexpr std::array<std::string_view, 6> TRUTH_WORDS{"true", "false", "t", "f", "1", "0"};
constexpr std::array<std::string_view, 9> OPERATOR_WORDS{"or",  "and",  "not",  "xor",    "iff",
                                                         "nor", "nand", "xnor", "implies"};
constexpr std::u32string_view OPERATOR_SIGNS = U"!&^|~\u00AC\u2192\u2194\u21D2\u21D4\u2227\u2228\u2295";

bool starts_name(char c) { return is_ascii_letter(c) || c == '_'; }
bool continues_name(char c) { return starts_name(c) || is_ascii_digit(c); }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool is_separator(char c) { return is_space(c) || c == ',' || c == ';'; }

template <size_t N>
bool is_one_of(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

size_t skip_while(std::string_view text, size_t at, bool (*accept)(char)) {
    while (at < text.size() && accept(text[at])) ++at;
    return at;
}

}  // namespace

std::optional<std::vector<Assignment>> parse_assignments(std::string_view text) {
    if (text.empty() || text.size() > MAX_TEXT_BYTES) return std::nullopt;
    std::vector<Assignment> list;
    size_t at = 0;
    while (true) {
        at = skip_while(text, at, is_separator);
        if (at == text.size()) return list.empty() ? std::nullopt : std::optional(std::move(list));
        if (!starts_name(text[at])) return std::nullopt;
        const size_t name_start = at;
        at = skip_while(text, at, continues_name);
        std::string name(text.substr(name_start, at - name_start));
        at = skip_while(text, at, is_space);
        if (at == text.size() || (text[at] != '=' && text[at] != ':')) return std::nullopt;
        at = skip_while(text, at + 1, is_space);
        const size_t value_start = at;
        at = skip_while(text, at, [](char c) { return is_ascii_letter(c) || is_ascii_digit(c); });
        if (at == value_start || !is_one_of(TRUTH_WORDS, ascii_lowered(text.substr(value_start, at - value_start)))) {
            return std::nullopt;
        }
        const bool repeated =
            std::any_of(list.begin(), list.end(), [&](const Assignment& a) { return a.name == name; });
        if (repeated || list.size() == MAX_ASSIGNMENTS) return std::nullopt;
        list.push_back({std::move(name), value_start, at});
        if (at < text.size() && !is_separator(text[at]) && !starts_name(text[at])) return std::nullopt;
    }
}

std::optional<FormulaScan> scan_formula(std::string_view text) {
    if (text.size() > MAX_TEXT_BYTES) return std::nullopt;
    size_t operators = 0;
    FormulaScan scan;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const char c = text[at];
        if (starts_name(c)) {
            at = skip_while(text, at, continues_name);
            const std::string_view word = text.substr(start, at - start);
            const std::string lowered = ascii_lowered(word);
            if (is_one_of(OPERATOR_WORDS, lowered)) {
                ++operators;
            } else if (lowered != "true" && lowered != "false") {
                scan.occurrences.push_back({start, at, std::string(word)});
            }
            continue;
        }
        if (c == '0' || c == '1') {
            ++at;
            if (at < text.size() && (text[at] == '.' || continues_name(text[at]))) return std::nullopt;
            continue;
        }
        if (c == '-' || c == '=') {
            if (at + 1 >= text.size() || text[at + 1] != '>') return std::nullopt;
            at += 2;
            ++operators;
            continue;
        }
        if (c == '<') {
            const std::string_view rest = text.substr(at);
            if (!rest.starts_with("<->") && !rest.starts_with("<=>")) return std::nullopt;
            at += 3;
            ++operators;
            continue;
        }
        const char32_t code = next_char(text, at);
        if (is_white_space(code) || code == U'(' || code == U')') continue;
        if (OPERATOR_SIGNS.find(code) == std::u32string_view::npos) return std::nullopt;
        ++operators;
    }
    for (const FormulaOccurrence& occurrence : scan.occurrences) scan.variables.push_back(occurrence.name);
    std::sort(scan.variables.begin(), scan.variables.end());
    scan.variables.erase(std::unique(scan.variables.begin(), scan.variables.end()), scan.variables.end());
    if (operators == 0 || scan.variables.empty() || scan.variables.size() > MAX_VARIABLES) return std::nullopt;
    return scan;
}

std::vector<FormulaInput> formula_inputs(const std::vector<std::pair<std::string, std::string>>& text_inputs,
                                         size_t limit) {
    std::vector<FormulaInput> formulas;
    for (const auto& [input, text] : text_inputs) {
        if (formulas.size() == limit) break;
        if (std::optional<FormulaScan> scan = scan_formula(text))
            formulas.push_back({input, text, std::move(scan->occurrences)});
    }
    return formulas;
}

int assigned_bit(const std::vector<std::string>& variables, const std::vector<int>& bits, std::string_view name) {
    const auto found = std::find(variables.begin(), variables.end(), name);
    const auto index = static_cast<size_t>(found - variables.begin());
    return found != variables.end() && index < bits.size() ? bits[index] : 0;
}

std::string substitute_values(std::string_view text, const std::vector<FormulaOccurrence>& occurrences,
                              const std::vector<std::string>& variables, const std::vector<int>& bits,
                              TruthTexts truth) {
    std::string out;
    size_t copied = 0;
    for (const FormulaOccurrence& occurrence : occurrences) {
        const size_t start = std::clamp(occurrence.start, copied, text.size());
        out.append(text.substr(copied, start - copied));
        out.append(assigned_bit(variables, bits, occurrence.name) == 1 ? truth.first : truth.second);
        copied = std::clamp(occurrence.end, start, text.size());
    }
    return out.append(text.substr(copied));
}

}  // namespace ov

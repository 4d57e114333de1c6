#include "symbolic/symparse/normalise.h"

#include <optional>

#include "base/lib/fatal.h"
#include "base/text/unicode_text.h"
#include "runtime/pyre/re.h"
#include "symbolic/symparse/sympify_names.h"

namespace ov {
namespace {

// Each function power rewritten makes the text longer; a few are enough for any formula.
constexpr int MAX_FUNCTION_POWER_REWRITES = 4;

const CompiledPattern& fixed_pattern(const std::string& pattern, PyValue& holder) {
    PyResult compiled = re_compile(pattern, 0);
    if (!compiled) fatal_stop("a fixed pattern");
    holder = std::move(*compiled);
    return compiled_pattern(holder);
}

// The first match of a fixed pattern, or none (also when the search fails).
std::optional<GroupSpans> first_match(const std::string& pattern, const std::string& text) {
    PyValue holder;
    Expected<std::vector<GroupSpans>, PyErr> matches = re_captures_all(fixed_pattern(pattern, holder), text);
    if (!matches || matches->empty()) return std::nullopt;
    return std::move(matches->front());
}

std::string_view sign_replacement(char32_t c) {
    switch (c) {
        case U'^': return "**";
        case U'\u2212': return "-";
        case U'\u00B7':
        case U'\u00D7': return "*";
        case U'\u03C0': return "pi";
        case U'\u00B2': return "**2";
        case U'\u00B3': return "**3";
        case U'\u03B8': return "theta";
        case U'{':
        case U'[': return "(";
        case U'}':
        case U']': return ")";
        default: return {};
    }
}

// Carets, Unicode signs, π and θ, superscripts and brackets in their ASCII forms. No
// replacement contains a character that another replaces, so one pass does them all.
std::string with_plain_signs(std::string_view text) {
    std::string out;
    for (const TextChar& c : text_characters(text)) {
        const std::string_view replacement = sign_replacement(c.code);
        out += replacement.empty() ? c.bytes : replacement;
    }
    return out;
}

std::string function_power_pattern() {
    std::string alternation;
    for (const SympifyFunction& f : SYMPIFY_FUNCTIONS) {
        if (!alternation.empty()) alternation += '|';
        alternation += f.name;
    }
    return "\\b(" + alternation + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
}

std::string span_text(const std::string& text, const GroupSpan& span) {
    return text.substr(span->first, span->second - span->first);
}

// sin**2(x) as (sin(x))**2, for the first few function powers of the text.
std::string with_function_powers_applied(std::string text) {
    static const std::string pattern = function_power_pattern();
    for (int rewrite = 0; rewrite < MAX_FUNCTION_POWER_REWRITES; ++rewrite) {
        const std::optional<GroupSpans> match = first_match(pattern, text);
        if (!match) break;
        const std::size_t open = (*match)[0]->second - 1;
        std::size_t close = open;
        for (int depth = 0; close < text.size(); ++close) {
            if (text[close] == '(') ++depth;
            if (text[close] == ')' && --depth == 0) break;
        }
        if (close == text.size()) break;
        text = text.substr(0, (*match)[0]->first) + "(" + span_text(text, (*match)[1]) +
               text.substr(open, close + 1 - open) + ")**" + span_text(text, (*match)[2]) + text.substr(close + 1);
    }
    return text;
}

bool is_constant_or_symbol(std::string_view word) { return word == "e" || word == "pi" || is_sympify_symbol(word); }

bool is_glued_symbols(std::string_view word) { return word.find_first_not_of("xyzte") == std::string_view::npos; }

std::string word_replacement(std::string_view word, bool before_parenthesis) {
    const std::string product_mark = before_parenthesis ? "*" : "";
    if (is_constant_or_symbol(word)) return std::string(word) + product_mark;
    if (sympify_function(word)) return std::string(word);
    if (is_glued_symbols(word)) {
        std::string split;
        for (const char c : word) {
            if (!split.empty()) split += '*';
            split += c;
        }
        return split + product_mark;
    }
    return std::string(word);
}

// xy as x*y and x(y) as x*(y); function names and unknown words stay as they are.
std::string with_words_split(const std::string& text) {
    PyValue holder;
    Expected<std::vector<GroupSpans>, PyErr> words = re_captures_all(fixed_pattern("[A-Za-z_]+", holder), text);
    if (!words) return text;
    std::string out;
    std::size_t copied = 0;
    for (const GroupSpans& spans : *words) {
        const auto [start, end] = *spans[0];
        out.append(text, copied, start - copied);
        out +=
            word_replacement(std::string_view(text).substr(start, end - start), end < text.size() && text[end] == '(');
        copied = end;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::string sympify_regex_replace(const std::string& pattern, const std::string& replacement, const std::string& text) {
    PyValue compiled;
    fixed_pattern(pattern, compiled);
    const PyValue subject = new_str_value(text);
    const PyResult replaced = re_sub(compiled, new_str_value(replacement), subject);
    if (!replaced || !replaced->is(PyTag::Str)) return text;
    return replaced->text();
}

Expected<std::string, std::string> sympify_normalise(std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    if (trimmed.empty() || character_count(text) > MAX_EXPRESSION_CHARS)
        return Unexpected{std::string(MISSING_OR_TOO_LONG)};
    std::string out = with_words_split(with_function_powers_applied(with_plain_signs(trimmed)));
    // Exponents such as 2e5, 2E-3 and 1e+7 keep their letter.
    out = sympify_regex_replace("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", out);
    return sympify_regex_replace("\\)\\s*([A-Za-z0-9(])", ")*\\1", out);
}

}  // namespace ov

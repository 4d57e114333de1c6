#pragma once

// The names the expression reader knows: its functions, symbols and constants, and the
// reserved words of the expression language.

#include <array>
#include <optional>
#include <string_view>

#include "symbolic/sym/canonical.h"

namespace ov {

// A function name of expression text and the kind it builds; sqrt has none, being a power.
struct SympifyFunction {
    std::string_view name;
    std::optional<FuncKind> kind;
};

// Longest names first, so an alternation built in this order prefers arcsin to asin to sin.
inline constexpr std::array<SympifyFunction, 19> SYMPIFY_FUNCTIONS{{
    {"arcsin", FuncKind::Asin}, {"arccos", FuncKind::Acos}, {"arctan", FuncKind::Atan}, {"sinh", FuncKind::Sinh},
    {"cosh", FuncKind::Cosh},   {"tanh", FuncKind::Tanh},   {"asin", FuncKind::Asin},   {"acos", FuncKind::Acos},
    {"atan", FuncKind::Atan},   {"sqrt", std::nullopt},     {"sin", FuncKind::Sin},     {"cos", FuncKind::Cos},
    {"tan", FuncKind::Tan},     {"sec", FuncKind::Sec},     {"csc", FuncKind::Csc},     {"cot", FuncKind::Cot},
    {"exp", FuncKind::Exp},     {"log", FuncKind::Log},     {"ln", FuncKind::Log},
}};

inline constexpr std::array<std::string_view, 4> SYMPIFY_SYMBOLS{"x", "y", "z", "t"};

inline constexpr std::array<std::string_view, 35> SYMPIFY_KEYWORDS{
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield"};

// The function of that exact name, or null.
inline const SympifyFunction* sympify_function(std::string_view name) {
    for (const SympifyFunction& f : SYMPIFY_FUNCTIONS)
        if (f.name == name) return &f;
    return nullptr;
}

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

inline bool is_sympify_symbol(std::string_view name) { return is_one_of(SYMPIFY_SYMBOLS, name); }
inline bool is_keyword(std::string_view name) { return is_one_of(SYMPIFY_KEYWORDS, name); }

}  // namespace ov

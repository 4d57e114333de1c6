#pragma once

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/regex_box.h"

namespace ov {

// The flags a pattern may be compiled with.
inline constexpr std::uint32_t RE_IGNORECASE = 2;
inline constexpr std::uint32_t RE_MULTILINE = 8;
inline constexpr std::uint32_t RE_DOTALL = 16;
inline constexpr std::uint32_t RE_VERBOSE = 64;

struct RegexCodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using RegexCode = std::unique_ptr<pcre2_code, RegexCodeFree>;

// The payload of a re.Pattern value: the translated pattern compiled four ways, for
// search, match, full match from the start and full match from a later position.
struct CompiledPattern final : PatternBox {
    CompiledPattern(std::string source, std::uint32_t flag_set) : PatternBox(std::move(source)), flags(flag_set) {}
    const std::uint32_t flags;
    RegexCode search_regex;
    RegexCode match_regex;
    RegexCode fullmatch_regex;
    RegexCode fullmatch_from_regex;
    std::size_t group_count = 0;
    // (name, group number) in group order.
    std::vector<std::pair<std::string, std::size_t>> group_names;
};

// A re.Pattern value compiled from `pattern` with `flags`, from this thread's cache when the
// same text and flags were compiled before. Failures are not cached.
PyResult re_compile(const std::string& pattern, std::uint32_t flags);

// The compiled payload of a re.Pattern value.
const CompiledPattern& compiled_pattern(const PyValue& pattern);

}  // namespace ov

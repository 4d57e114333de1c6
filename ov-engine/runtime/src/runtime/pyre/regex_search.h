#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/pyre/compiled_pattern.h"

namespace ov {

// The byte span of every group of one match, group 0 first.
using GroupSpans = std::vector<GroupSpan>;

// Searches one engine expression over one subject, repeatedly. The subject's UTF-8 is
// checked on the first search only, so successive searches cost no rescans. Each search
// backtracks and nests at most a bounded number of times: a pattern that would backtrack
// for minutes ends with the engine's "match limit exceeded" in a fraction of a second.
class RegexSearcher {
public:
    RegexSearcher(const pcre2_code* code, std::size_t group_count, std::string_view subject);
    RegexSearcher(const RegexSearcher&) = delete;
    RegexSearcher& operator=(const RegexSearcher&) = delete;
    ~RegexSearcher() {
        pcre2_match_data_free(data_);
        pcre2_match_context_free(limits_);
    }

    // The first match at or after byte `offset` (engine options such as PCRE2_ANCHORED),
    // nothing when there is none.
    Expected<std::optional<GroupSpans>, PyErr> find(std::size_t offset, std::uint32_t options);

private:
    const pcre2_code* code_;
    std::size_t group_count_;
    std::string_view subject_;
    pcre2_match_data* data_;
    pcre2_match_context* limits_;
    bool checked_ = false;
};

// Every successive non-overlapping match of the pattern's search expression over the
// subject; an empty match may follow a non-empty one at the same place, as in Python.
Expected<std::vector<GroupSpans>, PyErr> re_captures_all(const CompiledPattern& pattern, std::string_view subject);

}  // namespace ov

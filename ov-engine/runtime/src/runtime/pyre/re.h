#pragma once

#include <cstdint>
#include <string>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"
#include "runtime/pyre/compiled_pattern.h"
#include "runtime/pyre/regex_search.h"

namespace ov {

// The operations of the `re` module on re.Pattern values (made by `re_compile`) and
// re.Match values. Positions they take and give count characters, not bytes.

// `mode` is "match", "search" or "fullmatch". A re.Match value, None, or the error.
PyResult re_match(const PyValue& pattern, std::string_view mode, const PyValue& subject, std::int64_t pos);
// A list of the pieces between matches, each followed by the pattern's groups (None for a
// group that did not take part). A maxsplit of 0 or below splits at every match.
PyResult re_split(const PyValue& pattern, const std::string& subject, std::int64_t maxsplit);
// Every match replaced by the expanded template (a str) or by the text of what the
// function (called with the match) returns.
PyResult re_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject);

// A re.Match value over `subject` (a str value, shared) with the given byte spans.
PyValue make_match(const PyValue& pattern, const PyValue& subject, GroupSpans spans);
// The text of a group as a new str value, or None when it did not take part.
PyValue group_value(const std::string& subject, const GroupSpan& span);
// group, groups, start, end and span of a re.Match value.
PyResult match_method(const PyValue& match, std::string_view name, MethodArgs args);
// One group by number or name: its text, or None when it did not take part.
PyResult match_group(const PyValue& match, const PyValue& key);

}  // namespace ov

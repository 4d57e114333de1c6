#pragma once

// Where method calls and subscription hand over to the regular-expression module. The
// argument checks stay with the callers; these take checked arguments. Until the module
// is linked in here, every route answers that the operation is unsupported.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "py/error.h"
#include "py/value.h"

namespace ov {

// pattern.match(s, pos) or pattern.search(s, pos); `mode` is the method name.
PyResult route_re_match(const PyValue& pattern, std::string_view mode, const PyValue& subject, std::int64_t pos);
PyResult route_re_split(const PyValue& pattern, const std::string& subject, std::int64_t maxsplit);
PyResult route_re_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject);
// Any method of a match object, whatever its name.
PyResult route_match_method(const PyValue& match, std::string_view name, std::span<const PyValue> args);
// match[key].
PyResult route_match_group(const PyValue& match, const PyValue& key);

}  // namespace ov

#pragma once

// What an answer of the question reader holds, read as text for a test's checks.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/json_value.h"

namespace ov::test {

// The answer's field at a path of keys ({"inputs", "V"}): a string as it is, any other value as
// JSON, empty when the path leads nowhere.
std::string text_at(const JsonValue& answer, std::initializer_list<std::string_view> path);

// The answer's notes, in order.
std::vector<std::string> notes_of(const JsonValue& answer);

}  // namespace ov::test

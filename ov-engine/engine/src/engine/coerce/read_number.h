#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/expected.h"
#include "base/lib/input_value.h"

namespace ov {

// One numeric entry of an input as a finite double, or the message that names `name`.
// Texts may use "−" for the minus sign and "," or white space between thousands; a JSON
// number beyond the range of doubles is "not a finite number", shown as written.
Expected<double, std::string> read_number(const InputValue& value, std::string_view name);

// The entries of a vector text: one pair of enclosing brackets dropped, split at every
// space, ",", ";" and white-space character, empty pieces dropped.
std::vector<std::string> split_vector_text(std::string_view text);

// Whether a vector text leaves an entry out: nothing but white space before a "," or ";"
// since the previous one or the start ("1, , 2", ", 3"). A separator at the end leaves
// nothing out.
bool has_empty_entry(std::string_view text);

// The items of a value as the procedures' language lists it: a JSON array's elements read
// as request values (a number beyond the range of doubles kept as JSON, which read_number
// refuses as written), a JSON object's keys as texts; none for a value that has no items.
std::optional<std::vector<InputValue>> input_items(const InputValue& value);

}  // namespace ov

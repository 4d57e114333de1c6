#pragma once

#include <string>

namespace ov {

// A text as the debug lines show it between double quotes: quotes and backslashes escaped,
// \n \r \t \0 named, other control characters (C0, DEL and the C1 controls) and the marks and
// overrides of the writing direction (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069) written as \u{hex}.
std::string debug_escaped(const std::string& text);

}  // namespace ov

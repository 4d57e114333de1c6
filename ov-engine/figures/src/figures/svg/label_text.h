#pragma once

#include <string>
#include <string_view>

namespace ov {

// A sentence's first letter upper-cased (ß becomes SS) when its first word is a lower-case word of
// two or more letters; a leading symbol (the Fanno f, p/p*, a) is never re-cased.
std::string capitalize_first(std::string_view text);
// Lower-cases a leading capitalised word (Speed becomes speed) but not ISA, A, Cd0 or a name
// such as Mach or Reynolds, which keeps its capital in the middle of a sentence.
std::string lower_first_letter(std::string_view text);
// The text without a trailing " (...)" explanation.
std::string strip_parenthetical(std::string_view text);

}  // namespace ov

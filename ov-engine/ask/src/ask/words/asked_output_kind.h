#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ov {

// The output a question asks for: its symbol, or none, and then whether the question names a
// quantity all the same (its words fit two outputs equally, or it writes a ratio that no output
// is) or names none.
struct AskedOutput {
    std::optional<std::string> symbol;
    bool named = false;
    bool by_symbol = false;  // the question writes the output's symbol after its words ("..., Fi?")
    // The main result chosen among outputs the asked words fit alike: the asked words none of
    // them holds (words_beyond_tied).
    std::vector<std::string> beyond_tied{};
};

}  // namespace ov

#include "ask/words/keyword_symbol.h"

#include <algorithm>

#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t LONGEST_SUBSCRIPT = 3;

bool lower_letters(std::string_view text) {
    return !text.empty() && text.size() <= LONGEST_SUBSCRIPT &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Whether the keyword in lower case is the word, compared in place when it is ASCII.
bool lowers_to(std::string_view keyword, std::string_view word) {
    if (!is_ascii(keyword)) return lower_case(keyword) == word;
    return std::equal(keyword.begin(), keyword.end(), word.begin(), word.end(),
                      [](char k, char w) { return ascii_lower(k) == w; });
}

}  // namespace

const OutputSpec* output_of_keyword_symbol(const ProcedureSpec& procedure, const std::string& word) {
    const auto written = std::find_if(procedure.keywords.begin(), procedure.keywords.end(),
                                      [&](const std::string& keyword) { return lowers_to(keyword, word); });
    if (written == procedure.keywords.end()) return nullptr;
    const std::string& keyword = *written;
    const OutputSpec* named = nullptr;
    for (const OutputSpec& output : procedure.outputs) {
        const std::string& symbol = output.symbol;
        if (symbol.find('_') != std::string::npos || !keyword.starts_with(symbol) ||
            !lower_letters(std::string_view(keyword).substr(symbol.size())))
            continue;
        if (named != nullptr) return nullptr;
        named = &output;
    }
    return named;
}

}  // namespace ov

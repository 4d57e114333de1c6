#include "ask/readers/reader_state.h"

#include <algorithm>
#include <cctype>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Whether the label is written as the symbol: as written for one letter ("a" is also a word),
// in either case for longer ones ("cas" for CAS).
bool writes_symbol(const Token& label, const std::string& symbol) {
    if (symbol.size() == 1) return label.text == symbol;
    return label.lower.size() == symbol.size() &&
           std::equal(symbol.begin(), symbol.end(), label.lower.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Whether the acronym stands for words the input does not hold, in any form the model writes them.
bool acronym_of_other(const ReaderState& state, const Token& label, const QuantityWords& input) {
    const std::vector<std::string>* words = acronym_words(state.reader.vocabulary, label.lower);
    return words != nullptr && std::any_of(words->begin(), words->end(), [&](const std::string& word) {
               return !holds_any(input.words, forms_in_full(state.reader.vocabulary, normalize_word(word)));
           });
}

// Whether the label is letters and a number written as a subscript ("V2", "p1") where the symbol
// is the same letters with another subscript ("VLO", "p0"): a quantity at another station or of
// another kind than the input.
bool other_subscript(const Token& label, const std::string& symbol) {
    const std::string& text = label.lower;
    const size_t digits = text.find_first_of("0123456789");
    if (digits == 0 || digits == std::string::npos ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    const std::string lower = lower_case(symbol);
    return lower.size() > digits && lower.starts_with(text.substr(0, digits)) && lower != text;
}

}  // namespace

bool labelled_by_other_symbol(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    size_t k = number.position;
    const bool said = k > 0 && (state.tokens[k - 1].text == "=" || state.tokens[k - 1].text == ":");
    if (said) --k;
    if (k == 0 || state.tokens[k - 1].kind != TokenKind::Word) return false;
    const Token& label = state.tokens[k - 1];
    if (is_stop_word(label.lower) || writes_symbol(label, input.symbol)) return false;
    // A label after a "/" is the lower part of a ratio ("p2/p1 = 5"), not a symbol of its own.
    const bool alone = k < 2 || state.tokens[k - 2].text != "/";
    if (acronym_of_other(state, label, state.words.of(input)) ||
        (said && alone && other_subscript(label, input.symbol)))
        return true;
    const auto written = [&](const auto& quantity) { return writes_symbol(label, quantity.symbol); };
    return std::any_of(state.procedure.inputs.begin(), state.procedure.inputs.end(), written) ||
           std::any_of(state.procedure.outputs.begin(), state.procedure.outputs.end(), written);
}

}  // namespace ov

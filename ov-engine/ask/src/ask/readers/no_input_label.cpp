/*
 * Compares the words on either side of a number with each label in the vocabulary that names no
 * input; one match on one side is enough.
 */
#include "ask/readers/reader_state.h"

#include <algorithm>

#include "ask/search/token.h"

namespace ov {
namespace {

// Whether the label's words are written from `first` on.
bool written_from(std::span<const Token> tokens, size_t first, const std::vector<std::string>& label) {
    // A label running past the last token is no match, which also covers a start beyond the end.
    if (first + label.size() > tokens.size()) return false;
    for (size_t k = 0; k < label.size(); ++k)
        if (tokens[first + k].kind != TokenKind::Word || tokens[first + k].lower != label[k]) return false;
    return true;
}

}  // namespace

bool labelled_as_no_input(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    size_t before = number.position;
    // A word joining the label to its value ("setting of 1020", "setting = 1020").
    if (before > 0 && (tokens[before - 1].lower == "of" || tokens[before - 1].lower == "is" ||
                       tokens[before - 1].text == "=" || tokens[before - 1].text == ":"))
        --before;
    // In "1020 hPa dial setting", position 0 and span 1 give 2, the index of "dial".
    const size_t after = number.position + number.span + 1;
    return std::any_of(state.reader.vocabulary.labels_of_no_input.begin(),
                       state.reader.vocabulary.labels_of_no_input.end(), [&](const std::vector<std::string>& label) {
                           // The size test comes first because the unsigned subtraction would
                           // wrap. In "dial setting = 1020", before drops from 3 to 2, so the
                           // two-word label is compared from 0.
                           return (before >= label.size() && written_from(tokens, before - label.size(), label)) ||
                                  written_from(tokens, after, label);
                       });
}

}  // namespace ov

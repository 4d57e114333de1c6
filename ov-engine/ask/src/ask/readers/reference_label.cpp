#include "ask/readers/reference_label.h"

namespace ov {
namespace {

// The last word of a meaning before its explanation in brackets ("from" of "where it blows from (true)").
const Token* last_meaning_word(const QuantityWords& input) {
    const Token* last = nullptr;
    for (const Token& token : input.meaning) {
        if (token.text == "(") break;
        if (token.kind == TokenKind::Word) last = &token;
    }
    return last;
}

}  // namespace

bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    if (number.position == 0) return false;
    const std::string& before = state.tokens[number.position - 1].lower;
    if (before != "towards" && before != "toward" && before != "to") return false;
    const Token* last = last_meaning_word(state.words.of(input));
    return last != nullptr && last->lower == "from";
}

}  // namespace ov

#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "base/lib/json_value.h"

namespace ov {

// Words that carry no meaning for the search, compared byte for byte.
extern const std::array<std::string_view, 120> STOP_WORDS;

bool is_stop_word(std::string_view word);
bool numbers_or_dates(std::string_view word);  // an English word of no quantity: "page 42", "12 March", "9 am"

// Whether `word` is one of `list`.
template <typename List, typename Word>
bool listed(const List& list, const Word& word) {
    return std::ranges::find(list, word) != std::end(list);
}
// The one item of `list` that `holds` is true of (the pointer itself, of a list of pointers); null
// when none or several are.
template <typename List, typename Holds>
auto sole(const List& list, Holds holds) {
    const auto end = std::ranges::end(list);
    auto found = std::ranges::find_if(list, holds);
    if (found != end && std::ranges::find_if(std::next(found), end, holds) != end) found = end;
    using Item = std::ranges::range_value_t<List>;
    if constexpr (std::is_pointer_v<Item>)
        return found == end ? Item{nullptr} : *found;
    else
        return found == end ? nullptr : &*found;
}
// The first item of `list` that `holds` is true of; null when none is.
template <typename List, typename Holds>
auto first_of(const List& list, Holds holds) {
    const auto found = std::ranges::find_if(list, holds);
    return found == std::ranges::end(list) ? nullptr : &*found;
}
// "a", "an" or "the".
bool is_article(const Token& token);

// The form in which words are compared: Greek letters by name, simple plurals singular (no subscript).
std::string normalize_word(std::string_view word);

// The pieces of a word between its hyphens, empty ones included.
std::vector<std::string_view> hyphen_parts(std::string_view word);

// The text without apostrophes: "what's" is "whats".
std::string without_apostrophes(std::string_view text);
// The text without the marks a symbol is written with: "C_D,0" is "CD0".
std::string without_marks(std::string_view text);
// A key's words apart: "wind_speed" is "wind speed".
std::string spaced(std::string key);

// The pieces of a word between its hyphens as `form` writes them, empty ones left out.
template <class Form>
std::vector<std::string> hyphen_pieces(std::string_view word, Form form) {
    std::vector<std::string> pieces;
    for (const std::string_view part : hyphen_parts(word))
        if (std::string piece = form(part); !piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

// The pieces of a word between its hyphens without apostrophes, empty ones left out.
std::vector<std::string> plain_pieces(std::string_view word);

// The pieces of a word between its hyphens in normal form, empty ones left out.
std::vector<std::string> normal_pieces(std::string_view word);

// Every word of a text in order, lower case without apostrophes and normalised, stop words
// kept: the form in which keyword phrases and queries are compared word by word.
std::vector<std::string> phrase_words(std::string_view text);

// The normalised words of a text without stop words; hyphenated words add their parts.
std::vector<std::string> content_words(std::string_view text);
std::vector<std::string> content_words(std::span<const Token> tokens);

// A wording of the field that the model says in its own words ("best mix ratio": "maximum grit-to-sand ratio").
struct ModelPhrase {
    std::vector<std::string> written;      // the question's words, lower case
    std::string model;                     // the model's phrase
    std::vector<std::string> model_words;  // its content words (content_words), read once
};

// The phrases of a pack's "terms" object; none when the member is absent or of another type.
std::vector<ModelPhrase> read_written_phrases(const JsonValue& terms);

}  // namespace ov

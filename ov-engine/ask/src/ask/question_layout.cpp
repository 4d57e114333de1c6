#include "ask/question_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/framing.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

// How long a marker is, its tokens and its number.
struct Marker {
    size_t at;
    size_t length;
    double number;
};

// Whether the token at `k` is one of the one-character `marks`.
bool mark_at(std::span<const Token> tokens, size_t k, std::string_view marks) {
    return k < tokens.size() && is_mark_of(tokens[k], marks);
}

// Whether a lettered part's marker stands at `k`: "(a)", "(b)".
bool letters_a_part(std::span<const Token> tokens, size_t k) {
    return mark_at(tokens, k, "(") && mark_at(tokens, k + 2, ")") && tokens[k + 1].lower.size() == 1;
}

bool plain_number_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::Number && std::isdigit(tokens[k].text.front()) != 0;
}

// A count as a list numbers its items: digits only, no sign, no point.
bool counts(std::span<const Token> tokens, size_t k) {
    return plain_number_at(tokens, k) && tokens[k].text.size() <= 2 && all_digits(tokens[k].text);
}

// Whether the token before `k` makes a number there a value: "= 2.", "x 2)".
bool after_operator(std::span<const Token> tokens, size_t k) {
    constexpr std::string_view operators[] = {"=", "<", ">", "~", "+", "-", "*", "/", "^", "≈", "(", "["};
    return k > 0 && tokens[k - 1].kind == TokenKind::Symbol && listed(operators, tokens[k - 1].text);
}

// Whether a token may open a listed item: a label or a value, standing apart from the marker.
bool starts_item(const Token& token) {
    return token.space_before && (token.kind == TokenKind::Word || token.kind == TokenKind::Number);
}

// The marker of the given shape at `k`: "(" the count ")" when `bracketed`, else the count and
// `closing`; each stands apart from the item it numbers.
std::optional<Marker> marker_at(std::span<const Token> tokens, size_t k, bool bracketed, std::string_view closing) {
    const size_t count = bracketed ? k + 1 : k;
    if (!tokens[k].space_before || (bracketed && (!mark_at(tokens, k, "(") || !glued(tokens, count))))
        return std::nullopt;
    if (!counts(tokens, count) || after_operator(tokens, k) || !mark_at(tokens, count + 1, closing) ||
        !glued(tokens, count + 1) || count + 2 >= tokens.size() || !starts_item(tokens[count + 2]))
        return std::nullopt;
    return Marker{k, count + 2 - k, tokens[count].value};
}

// The markers of one shape that number items 1, 2, 3 ... in order.
std::vector<Marker> numbered_items(std::span<const Token> tokens, bool bracketed, std::string_view closing) {
    std::vector<Marker> markers;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::optional<Marker> marker = marker_at(tokens, k, bracketed, closing);
        if (marker && marker->number == static_cast<double>(markers.size() + 1)) markers.push_back(*marker);
    }
    return markers;
}

// The dashes that bullet items: alone between spaces before a word, the first after a colon.
std::vector<Marker> bulleted_items(std::span<const Token> tokens) {
    std::vector<Marker> markers;
    for (size_t k = 1; k + 1 < tokens.size(); ++k)
        if (is_symbol(tokens[k], "-") && tokens[k].space_before && starts_item(tokens[k + 1]) &&
            tokens[k + 1].kind == TokenKind::Word && (!markers.empty() || is_symbol(tokens[k - 1], ":")))
            markers.push_back({k, 1, NAN});
    return markers;
}

// The marker's tokens replaced by a comma that parts its item from the one before; a first item
// after a colon needs none.
void replace_markers(std::vector<Token>& tokens, std::vector<Marker> markers) {
    std::sort(markers.begin(), markers.end(), [](const Marker& a, const Marker& b) { return a.at > b.at; });
    for (const Marker& marker : markers) {
        const auto first = tokens.begin() + static_cast<std::ptrdiff_t>(marker.at);
        const bool parted = marker.at == 0 || is_mark_of(tokens[marker.at - 1], ":,;");
        if (!parted) *first = symbol_token(",");
        tokens.erase(parted ? first : first + 1, first + static_cast<std::ptrdiff_t>(marker.length));
    }
}

// The question without the markers of a pasted list of data, each item's place taken by a comma: items numbered 1, 2, 3
// ... in order ("1) ... 2) ...", "(1) ... (2) ...", "1. ... 2. ..."), or bulleted with a dash standing alone, the first
// one right after a colon ("Given: - m = 3 kg - v = 4 m/s"). A marker's number is never a value; a number after "=" or
// another operator is a value and no marker, and a single numbered item, or one bullet, is read as written.
std::vector<Token> without_list_markers(std::vector<Token> tokens) {
    std::vector<Marker> markers;
    for (const std::vector<Marker>& shape : {bulleted_items(tokens), numbered_items(tokens, false, ")"),
                                             numbered_items(tokens, true, ")"), numbered_items(tokens, false, ".")})
        if (shape.size() >= 2) markers.insert(markers.end(), shape.begin(), shape.end());
    replace_markers(tokens, std::move(markers));
    return tokens;
}

// "Determine (a) the zorp, (b) the zib and (c) the glim. Only part (b) is required here.", "... Answer
// (b).", "... Do part (a).": a sentence after the parts choosing one of them asks that part alone. The
// other parts go from there to the end with the comma or "and" before each, unless a value goes with
// them that the part may need.
std::vector<Token> named_part_alone(std::vector<Token> tokens) {
    std::vector<size_t> parts;  // where the markers of (a), (b) ... stand
    size_t named = 0, start = 0;
    for (size_t k = 0; k + 2 < tokens.size() && start == 0; ++k) {
        if (!letters_a_part(tokens, k)) continue;
        const auto index = static_cast<size_t>(tokens[k + 1].lower[0] - 'a');
        if (index == parts.size()) parts.push_back(k);
        if (index < parts.size() && parts[index] != k) {
            named = index;
            start = k;
        }
    }
    while (start > 0 && !mark_at(tokens, start - 1, ".")) --start;  // the naming sentence's
    constexpr std::string_view choosing[] = {"only", "just", "answer", "do", "solve", "required", "need", "want"};
    const auto chooses = [&](const Token& token) { return listed(choosing, token.lower); };
    if (parts.size() < 2 || start <= parts.back() || std::none_of(tokens.begin() + start, tokens.end(), chooses))
        return tokens;
    std::vector<bool> drop(tokens.size(), false);
    std::fill(drop.begin() + start, drop.end(), true);
    std::fill_n(drop.begin() + parts[named], 3, true);
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t at = parts[part], to = part + 1 < parts.size() ? parts[part + 1] : start;
        const bool joined = at > 0 && (is_symbol(tokens[at - 1], ",") || tokens[at - 1].lower == "and");
        if (part != named) std::fill(drop.begin() + at - (joined ? 1 : 0), drop.begin() + to, true);
    }
    std::vector<Token> kept;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (!drop[k])
            kept.push_back(tokens[k]);
        else if (tokens[k].kind == TokenKind::Number)
            return tokens;
    return kept;
}

// Past the pieces that go on numbering after the first number: "4.7.2", "2-14", "2(b)", "2 (b)", "2b".
size_t past_numbering(std::span<const Token> tokens, size_t k) {
    for (;;) {
        if (glued(tokens, k) && tokens[k].kind == TokenKind::Number && tokens[k].text.front() == '.')
            k += 1;
        else if (mark_at(tokens, k, "-.") && glued(tokens, k) && plain_number_at(tokens, k + 1) && glued(tokens, k + 1))
            k += 2;
        else if (mark_at(tokens, k, "(") && k + 2 < tokens.size() && tokens[k + 1].kind == TokenKind::Word &&
                 tokens[k + 1].text.size() <= 2 && mark_at(tokens, k + 2, ")"))
            k += 3;
        else if (glued(tokens, k) && tokens[k].kind == TokenKind::Word && tokens[k].text.size() == 1)
            k += 1;
        else
            return k;
    }
}

// Whether a word may name a heading: no quantity of the model, no unit.
bool labels_no_quantity(const ReaderModel& reader, std::string_view lower) {
    const std::string normal = normalize_word(without_apostrophes(lower));
    return !reader.quantity_words.contains(normal) && !reader.symbols.contains(normal) &&
           !unit_symbol_for_name(lower) && !reader.vocabulary.scene_words.contains(normal);
}

// Whether the model writes a unit with the word ("kzorp" for a zorp speed in knots).
bool writes_qualified_unit(const ReaderModel& reader, const Token& word) {
    return listed(reader.vocabulary.qualified_units | std::views::transform(&QualifiedUnit::written), word.lower);
}

// Whether the word labels a number again later in the question, as a list of parts does.
bool labels_again(std::span<const Token> tokens, const std::string& word) {
    for (size_t k = 1; k + 1 < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::Word && tokens[k].lower == word && tokens[k + 1].kind == TokenKind::Number)
            return true;
    return false;
}

// Whether the word at `k`, after a number, opens a sentence or a name: a capital then small letters ("Given", not
// "KZORP"), or the article "A" before another word ("Item 6.18 Given:", "3.4 A load ...", "the 1976 Zorp Tables"),
// that names no unit and no quantity, which would name the number ("1.5 Mach").
bool opens_sentence_after_number(std::span<const Token> tokens, size_t k, const ReaderModel& reader) {
    if (k + 1 < tokens.size() && tokens[k].text == "A") return starts_item(tokens[k + 1]);
    const std::string_view text = k < tokens.size() ? std::string_view(tokens[k].text) : "";
    const auto small = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    return text.size() > 1 && tokens[k].kind == TokenKind::Word && tokens[k].space_before &&
           std::isupper(static_cast<unsigned char>(text.front())) != 0 &&
           std::all_of(text.begin() + 1, text.end(), small) && !unit_symbol_for_name(tokens[k].lower) &&
           !read_unit_after_number(tokens, k - 1) && !writes_qualified_unit(reader, tokens[k]) &&
           !reader.noun_dimensions.contains(normalize_word(tokens[k].lower));
}

// The end of the heading after its numbering: a colon, a closing bracket, a full stop or a dash, a comma before
// another word of no quantity and a number ("Page 4, item 6:"), or the first word of a sentence ("Item 6.18 Given:").
std::optional<size_t> heading_end(std::span<const Token> tokens, size_t k, const ReaderModel& reader) {
    if (mark_at(tokens, k, ":).-") ||
        (mark_at(tokens, k, ",") && plain_number_at(tokens, k + 2) && labels_no_quantity(reader, tokens[k + 1].lower)))
        return k + 1;
    return opens_sentence_after_number(tokens, k, reader) ? std::optional(k) : std::nullopt;
}

// Whether the number at `k` is written as a section's is: digits, a point and digits, no leading zero ("12.7"), or
// a whole number a full stop or bracket closes ("4.", "4)").
bool numbers_a_section(std::span<const Token> tokens, size_t k) {
    return plain_number_at(tokens, k) && tokens[k].text.front() != '0' &&
           (!all_digits(tokens[k].text) || (mark_at(tokens, k + 1, ".)") && glued(tokens, k + 1))) &&
           tokens[k].text.find_first_not_of("0123456789.") == std::string::npos;
}

// How many tokens a numbered heading opening the question takes: a word and a number ("Exercise
// 4.7:", "Ex. 2-14"), a word written with its number ("Q3)", "Q3.2 Find"), or a textbook's section number alone
// before a sentence's first word or a lettered part ("3.2 Using ...", "12.7) A load ...", "4. (a) Find ..."); 0 when it
// opens with none.
size_t numbered_word_length(std::span<const Token> tokens, const ReaderModel& reader) {
    if (numbers_a_section(tokens, 0)) {
        const std::optional<size_t> end = heading_end(tokens, past_numbering(tokens, 1), reader);
        return end && (opens_sentence_after_number(tokens, *end, reader) || letters_a_part(tokens, *end)) ? *end : 0;
    }
    if (tokens.size() < 3 || tokens[0].kind != TokenKind::Word) return 0;
    const Token& word = tokens[0];
    const size_t letters = std::min(word.lower.find_first_of("0123456789"), word.lower.size());
    // "Q3)", "Q3.2 Find": a word the numbering is written onto names nothing where it is no symbol in its written case
    // ("M2:", "M2.5" label values).
    const bool written_onto = letters < word.lower.size() || (plain_number_at(tokens, 1) && glued(tokens, 1));
    const bool names_nothing = labels_no_quantity(reader, std::string_view(word.lower).substr(0, letters)) ||
                               (written_onto && !reader.quantities_with_symbol.contains(word.text.substr(0, letters)));
    if (letters < word.lower.size()) {  // "Q3)", "Q3:", "Q3.", "Q3 -"
        if (letters == 0 || word.lower.find_first_not_of("0123456789", letters) != std::string::npos) return 0;
        return mark_at(tokens, 1, ")") || (mark_at(tokens, 1, ":.-") && names_nothing) ? 2 : 0;
    }
    // "NACA 2412:" writes values in a code of the model, not a heading's number.
    if (!names_nothing || labels_again(tokens, word.lower) ||
        listed(reader.vocabulary.number_codes | std::views::transform(&NumberCode::word), word.lower))
        return 0;
    size_t k = mark_at(tokens, 1, ".") && glued(tokens, 1) ? 2 : 1;
    // A number with a unit is a value, whatever its word: "Zorp 5 N downwards" ("Item 3.4 A load" writes an article).
    if (!plain_number_at(tokens, k) ||
        (read_unit_after_number(tokens, k) && !opens_sentence_after_number(tokens, k + 1, reader)))
        return 0;
    const size_t after = past_numbering(tokens, k + 1);
    std::optional<size_t> end = heading_end(tokens, after, reader);
    // Or it ends where another numbered heading follows, after a comma or none: "Zorp 2019, Q4.", "Unit 7 Q2:".
    const size_t next = mark_at(tokens, after, ",") ? after + 1 : after;
    if (!end && next < tokens.size() && numbered_word_length(tokens.subspan(next), reader) > 0) end = next;
    return end && *end < tokens.size() ? *end : 0;
}

constexpr size_t MOST_WORDS_BEFORE_HEADING = 2;

// How many tokens a heading opening the question takes: a numbered one, which a colon closing it
// lets say in a few words before its word what it numbers ("Wind tunnel run 14:").
size_t heading_length(std::span<const Token> tokens, const ReaderModel& reader) {
    for (size_t first = 1; first <= MOST_WORDS_BEFORE_HEADING && first < tokens.size(); ++first) {
        if (tokens[first - 1].kind != TokenKind::Word || unit_symbol_for_name(tokens[first - 1].lower)) break;
        const size_t length = numbered_word_length(tokens.subspan(first), reader);
        if (length > 0 && mark_at(tokens, first + length - 1, ":")) return first + length;
    }
    return numbered_word_length(tokens, reader);
}

// Whether the number at `k` is a year that names an edition or a date ("the 1976 Zorp Tables", "1962 U.S. tables",
// "in 2019", "my 2019 exam"): a whole number from 1900 to 2099 with no unit, not stated with "=", after "in", a bracket
// or a possessive, or before a name written as a sentence's first word is, or abbreviated, that is no unit or symbol.
bool names_a_year(std::span<const Token> tokens, size_t k, const ReaderModel& reader) {
    const Token& year = tokens[k];
    const bool dated =
        k > 0 && (tokens[k - 1].lower == "in" || is_symbol(tokens[k - 1], "(") ||
                  (is_determiner(tokens[k - 1].lower) && tokens[k - 1].lower != "a" && tokens[k - 1].lower != "an"));
    if (!plain_number_at(tokens, k) || year.text.size() != 4 || year.value < 1900 || year.value > 2099 ||
        !(year.space_before || dated) || k + 1 >= tokens.size() || (k > 0 && is_symbol(tokens[k - 1], "=")))
        return false;
    const Token& name = tokens[k + 1];
    if (read_unit_after_number(tokens, k)) return false;
    const bool abbreviated = name.kind == TokenKind::Word && name.space_before && name.text.size() == 1 &&
                             std::isupper(static_cast<unsigned char>(name.text.front())) != 0 &&
                             mark_at(tokens, k + 2, ".") && glued(tokens, k + 2) && glued(tokens, k + 3) &&
                             tokens[k + 3].kind == TokenKind::Word;
    return dated || abbreviated ||
           (opens_sentence_after_number(tokens, k + 1, reader) && labels_no_quantity(reader, name.lower));
}

}  // namespace

std::vector<Token> without_layout(std::vector<Token> tokens, const ReaderModel& reader) {
    while (const size_t heading = heading_length(tokens, reader))
        tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(heading));
    tokens = named_part_alone(without_list_markers(std::move(tokens)));
    // "(c) zib height in feet: ...": the letter of a later part opening the question numbers it, no value.
    if (letters_a_part(tokens, 0) && tokens[1].lower != "a") tokens.erase(tokens.begin(), tokens.begin() + 3);
    // A ">" standing apart ends a sentence, as a reply's quote mark or arrow does ("Re: zib > > 3 kg > zorp?"), and a
    // "|" parts a pasted form's items ("m: 3 kg | v: 4 m/s"); a year naming an edition goes, as does an asking colon.
    for (size_t k = tokens.size(); k-- > 0;) {
        const bool quote = is_symbol(tokens[k], ">") && tokens[k].space_before;
        const bool bar = is_symbol(tokens[k], "|") && tokens[k].space_before && !glued(tokens, k + 1);
        const bool after_mark = k == 0 || is_mark_of(tokens[k - 1], ".?!:;,>");
        const bool colon_after_asking = k > 0 && is_symbol(tokens[k], ":") && asks_at(tokens, k - 1);
        if (names_a_year(tokens, k, reader) || ((quote || bar) && after_mark) || colon_after_asking)
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k));
        else if (quote || bar)
            tokens[k] = symbol_token(quote ? "." : ";");
    }
    if (!tokens.empty()) tokens.front().space_before = true;
    return tokens;
}

}  // namespace ov

#include "ask/list_markers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace ov {
namespace {

// How long a marker is, its tokens and its number.
struct Marker {
    size_t at;
    size_t length;
    double number;
};

bool glued(std::span<const Token> tokens, size_t k) { return k < tokens.size() && !tokens[k].space_before; }

bool symbol_at(std::span<const Token> tokens, size_t k, std::string_view text) {
    return k < tokens.size() && is_symbol(tokens[k], text);
}

// A count as a list numbers its items: digits only, no sign, no point.
bool counts(std::span<const Token> tokens, size_t k) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::Number) return false;
    const std::string& text = tokens[k].text;
    return text.size() <= 2 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the token before `k` makes a number there a value: "= 2.", "x 2)".
bool after_operator(std::span<const Token> tokens, size_t k) {
    if (k == 0 || tokens[k - 1].kind != TokenKind::Symbol) return false;
    constexpr std::string_view operators[] = {"=", "<", ">", "~", "+", "-", "*", "/", "^", "≈", "(", "["};
    return std::find(std::begin(operators), std::end(operators), tokens[k - 1].text) != std::end(operators);
}

// Whether a token may open a listed item: a label or a value, standing apart from the marker.
bool starts_item(const Token& token) {
    return token.space_before && (token.kind == TokenKind::Word || token.kind == TokenKind::Number);
}

// The marker of the given shape at `k`: "(" the count ")" when `bracketed`, else the count and
// `closing`; each stands apart from the item it numbers.
std::optional<Marker> marker_at(std::span<const Token> tokens, size_t k, bool bracketed, std::string_view closing) {
    const size_t count = bracketed ? k + 1 : k;
    if (bracketed && (!symbol_at(tokens, k, "(") || !tokens[k].space_before || !glued(tokens, count)))
        return std::nullopt;
    if (!bracketed && !tokens[k].space_before) return std::nullopt;
    if (!counts(tokens, count) || after_operator(tokens, k) || !symbol_at(tokens, count + 1, closing) ||
        !glued(tokens, count + 1) || count + 2 >= tokens.size() || !starts_item(tokens[count + 2]))
        return std::nullopt;
    return Marker{k, count + 2 - k, tokens[count].value};
}

// The markers of one shape that number items 1, 2, 3 ... in order; none when fewer than two.
std::vector<Marker> numbered_items(std::span<const Token> tokens, bool bracketed, std::string_view closing) {
    std::vector<Marker> markers;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::optional<Marker> marker = marker_at(tokens, k, bracketed, closing);
        if (marker && marker->number == static_cast<double>(markers.size() + 1)) markers.push_back(*marker);
    }
    if (markers.size() < 2) markers.clear();
    return markers;
}

// The dashes that bullet items: alone between spaces before a word, the first after a colon.
std::vector<Marker> bulleted_items(std::span<const Token> tokens) {
    std::vector<Marker> markers;
    for (size_t k = 1; k + 1 < tokens.size(); ++k)
        if (is_symbol(tokens[k], "-") && tokens[k].space_before && starts_item(tokens[k + 1]) &&
            tokens[k + 1].kind == TokenKind::Word && (!markers.empty() || is_symbol(tokens[k - 1], ":")))
            markers.push_back({k, 1, NAN});
    if (markers.size() < 2) markers.clear();
    return markers;
}

// The marker's tokens replaced by a comma that parts its item from the one before; a first item
// after a colon needs none.
void replace_markers(std::vector<Token>& tokens, std::vector<Marker> markers) {
    std::sort(markers.begin(), markers.end(), [](const Marker& a, const Marker& b) { return a.at > b.at; });
    for (const Marker& marker : markers) {
        const auto first = tokens.begin() + static_cast<std::ptrdiff_t>(marker.at);
        const bool parted = marker.at == 0 || is_symbol(tokens[marker.at - 1], ":") ||
                            is_symbol(tokens[marker.at - 1], ",") || is_symbol(tokens[marker.at - 1], ";");
        if (parted) {
            tokens.erase(first, first + static_cast<std::ptrdiff_t>(marker.length));
            continue;
        }
        Token comma{",", ",", NAN, false, TokenKind::Symbol};
        tokens.erase(first + 1, first + static_cast<std::ptrdiff_t>(marker.length));
        tokens[marker.at] = std::move(comma);
    }
}

}  // namespace

std::vector<Token> without_list_markers(std::vector<Token> tokens) {
    std::vector<Marker> markers = bulleted_items(tokens);
    for (const auto& [bracketed, closing] : {std::pair{false, ")"}, std::pair{true, ")"}, std::pair{false, "."}}) {
        const std::vector<Marker> numbered = numbered_items(tokens, bracketed, closing);
        markers.insert(markers.end(), numbered.begin(), numbered.end());
    }
    replace_markers(tokens, std::move(markers));
    return tokens;
}

}  // namespace ov

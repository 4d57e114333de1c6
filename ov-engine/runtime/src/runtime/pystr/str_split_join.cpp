/*
 * Splits a str into a list of pieces and joins the strs of an iterable into one. Splitting has
 * three paths: runs of white space when no separator is given, single characters for an empty
 * separator, and exact matches for other separators. Joining puts the receiver between the items
 * and fails at the first item that is not a str.
 */
#include "base/text/unicode_text.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pystr/str_method_parts.h"
#include "runtime/pystr/substring_search.h"

namespace ov {
namespace {

std::vector<PyValue> split_white_space(const std::string& text) {
    std::vector<PyValue> pieces;
    std::size_t piece_start = 0;
    bool in_piece = false;
    for (const TextChar& c : text_characters(text)) {
        const bool space = is_white_space(c.code);
        const auto at = static_cast<std::size_t>(c.bytes.data() - text.data());
        // A piece is stored only when a space ends it, so runs of spaces and spaces at the ends
        // give no empty pieces: " a  b " gives "a" and "b".
        if (in_piece && space) pieces.push_back(new_str_value(text.substr(piece_start, at - piece_start)));
        if (!in_piece && !space) piece_start = at;
        in_piece = !space;
    }
    if (in_piece) pieces.push_back(new_str_value(text.substr(piece_start)));
    return pieces;
}

std::vector<PyValue> split_characters(const std::string& text) {
    // An empty piece stands at both ends: "ab" gives "", "a", "b", "", and an empty text gives two
    // empty pieces.
    std::vector<PyValue> pieces{new_str_value("")};
    for (const TextChar& c : text_characters(text)) pieces.push_back(new_str_value(std::string(c.bytes)));
    pieces.push_back(new_str_value(""));
    return pieces;
}

std::vector<PyValue> split_at(const std::string& text, std::string_view sep) {
    std::vector<PyValue> pieces;
    const SubstringFinder finder(sep);
    std::size_t piece_start = 0;
    for (std::size_t at = finder.find(text, 0); at != std::string::npos; at = finder.find(text, piece_start)) {
        pieces.push_back(new_str_value(text.substr(piece_start, at - piece_start)));
        piece_start = at + sep.size();
    }
    // The rest is kept even when it is empty: "a,b," at "," gives "a", "b" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(new_str_value(text.substr(piece_start)));
    return pieces;
}

}  // namespace

PyResult str_split(const std::string& text, MethodArgs args) {
    if (args.empty()) return new_list_value(split_white_space(text));
    Expected<std::string_view, PyErr> sep = str_argument(args[0]);
    if (!sep) return fail(sep.error());
    return new_list_value(sep->empty() ? split_characters(text) : split_at(text, *sep));
}

PyResult str_join(const std::string& text, MethodArgs args) {
    if (args.empty()) return fail(PyErrKind::Type, "join");
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(args[0]);
    if (!items) return fail(items.error());
    std::string out;
    for (std::size_t k = 0; k < items->size(); ++k) {
        Expected<std::string_view, PyErr> item = str_argument((*items)[k]);
        if (!item) return fail(item.error());
        if (k > 0) out += text;
        out += *item;
    }
    return new_str_value(std::move(out));
}

}  // namespace ov

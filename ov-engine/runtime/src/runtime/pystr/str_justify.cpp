/*
 * Pads a str to a width counted in characters, with zeros after a sign or with a fill character on
 * one or both sides. Both entry points read their arguments first, then ask one shared helper how
 * many characters are missing. That helper also applies the size limit, and a count of 0 returns
 * the text as it is.
 */
#include "base/text/unicode_text.h"
#include "runtime/py/limits.h"
#include "runtime/pyfmt/padding.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pystr/str_method_parts.h"

namespace ov {
namespace {

// Padding is refused before it is allocated when the result would pass the str size limit,
// so a huge width fails instead of exhausting memory.
Expected<std::size_t, PyErr> padding(const std::string& text, std::int64_t width, std::size_t fill_bytes) {
    const std::size_t n = character_count(text);
    if (width <= 0 || static_cast<std::uint64_t>(width) <= n) return std::size_t{0};
    const std::size_t p = static_cast<std::size_t>(width) - n;
    // The padding alone is checked before p * fill_bytes is multiplied out below, where a huge
    // width could wrap around.
    if (std::optional<PyErr> err = size_error(PyTag::Str, fill_bytes, p)) return fail(std::move(*err));
    if (std::optional<PyErr> err = size_error(PyTag::Str, 1, text.size() + p * fill_bytes))
        return fail(std::move(*err));
    return p;
}

}  // namespace

PyResult str_zfill(const std::string& text, MethodArgs args) {
    if (args.empty()) return fail(PyErrKind::Type, "zfill");
    Expected<std::int64_t, PyErr> width = value_to_i64(args[0]);
    if (!width) return fail(width.error());
    Expected<std::size_t, PyErr> p = padding(text, *width, 1);
    if (!p) return fail(p.error());
    if (*p == 0) return new_str_value(text);
    const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The zeros go between sign and digits: "-5" to width 4 has p = 2 and gives "-005".
    return new_str_value(text.substr(0, sign) + std::string(*p, '0') + text.substr(sign));
}

PyResult str_justify(const std::string& text, std::string_view name, MethodArgs args) {
    if (args.empty()) return fail(PyErrKind::Type, "width");
    Expected<std::int64_t, PyErr> width = value_to_i64(args[0]);
    if (!width) return fail(width.error());
    std::string_view fill = " ";
    if (args.size() > 1) {
        Expected<std::string_view, PyErr> given = str_argument(args[1]);
        if (!given) return fail(given.error());
        // Only the first character of the argument is used, and UTF-8 needs at most four bytes for
        // it.
        if (!given->empty()) fill = text_characters(given->substr(0, 4)).front().bytes;
    }
    Expected<std::size_t, PyErr> p = padding(text, *width, fill.size());
    if (!p) return fail(p.error());
    if (*p == 0) return new_str_value(text);

    std::size_t left = 0;
    if (name == "rjust") left = *p;
    // With an odd p the spare fill goes left only if the width is odd too: "ab" to 5 has p = 3 and
    // left = 2, "abc" to 6 has p = 3 and left = 1.
    if (name == "center") left = *p / 2 + (*p & static_cast<std::uint64_t>(*width) & 1);
    return new_str_value(fill_run(left, fill) + text + fill_run(*p - left, fill));
}

}  // namespace ov

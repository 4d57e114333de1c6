/*
 * Answers find, index and count for a str with an optional start position. The start is first
 * normalised in characters, then the text is cut there by byte offset, and the search runs over
 * the bytes of that tail. A hit becomes a character position again by adding the start to the
 * characters before the hit in the tail.
 */
#include <algorithm>

#include "base/text/unicode_text.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pystr/str_method_parts.h"
#include "runtime/pystr/substring_search.h"

namespace ov {
namespace {

// The character position where the search starts; n + 1 when it lies beyond the end.
Expected<std::size_t, PyErr> start_position(MethodArgs args, std::size_t n) {
    if (args.size() < 2 || args[1].is(PyTag::None)) return std::size_t{0};
    Expected<std::int64_t, PyErr> start = value_to_i64(args[1]);
    if (!start) return fail(start.error());
    const std::int64_t length = static_cast<std::int64_t>(n);
    if (*start >= 0) return static_cast<std::size_t>(std::min(*start, length + 1));
    // A negative start counts from the end and stops at 0: with 5 characters, -2 gives 3 and -9
    // gives 0.
    return static_cast<std::size_t>(std::max(length + *start, std::int64_t{0}));
}

std::int64_t count_in(std::string_view part, std::string_view sub) {
    // An empty needle fits before each character and once at the end, so "abc" gives 4. The loop
    // below would never advance past it.
    if (sub.empty()) return static_cast<std::int64_t>(character_count(part)) + 1;
    const SubstringFinder finder(sub);
    std::int64_t count = 0;
    for (std::size_t at = finder.find(part, 0); at != std::string_view::npos; at = finder.find(part, at + sub.size()))
        ++count;
    return count;
}

std::size_t first_in(std::string_view part, std::string_view sub) {
    if (sub.empty()) return 0;
    return SubstringFinder(sub).find(part, 0);
}

}  // namespace

PyResult str_find(const std::string& text, std::string_view name, MethodArgs args) {
    if (args.empty()) return fail(PyErrKind::Type, "missing argument");
    Expected<std::string_view, PyErr> sub = str_argument(args[0]);
    if (!sub) return fail(sub.error());
    const std::size_t n = character_count(text);
    Expected<std::size_t, PyErr> start = start_position(args, n);
    if (!start) return fail(start.error());

    // Start n still leaves an empty tail in which an empty needle is found, while n + 1 finds
    // nothing at all.
    const bool beyond_end = *start == n + 1;
    const std::string_view part =
        beyond_end ? std::string_view() : std::string_view(text).substr(byte_offset_of(text, *start));
    if (name == "count") return PyValue::from_int(beyond_end ? 0 : count_in(part, *sub));

    const std::size_t at = beyond_end ? std::string_view::npos : first_in(part, *sub);
    if (at != std::string_view::npos)
        return PyValue::from_int(static_cast<std::int64_t>(*start + characters_before(part, at)));
    if (name == "index") return fail(PyErrKind::Value, "substring not found");
    return PyValue::from_int(-1);
}

}  // namespace ov

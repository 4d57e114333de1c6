#include "py/iteration.h"
#include "pyre/re.h"

namespace ov {
namespace {

Unexpected<PyErr> missing_text(std::string_view name) { return fail(PyErrKind::Type, std::string(name) + "()"); }

// The optional integer argument at `index`, 0 when absent.
Expected<std::int64_t, PyErr> optional_integer(std::span<const PyValue> args, std::size_t index) {
    if (args.size() <= index) return std::int64_t{0};
    return value_to_i64(args[index]);
}

}  // namespace

PyResult pattern_method(const PyValue& pattern, std::string_view name, std::span<const PyValue> args) {
    const bool is_search = name == "match" || name == "search";
    if (!is_search && name != "split" && name != "sub") return fail(PyErrKind::Unsupported, "re." + std::string(name));
    const std::size_t needed = name == "sub" ? 2 : 1;
    if (args.size() < needed) return missing_text(name);
    const PyValue& subject = args[needed - 1];
    if (!subject.is(PyTag::Str)) return fail(PyErrKind::Type, "a str is required");
    if (name == "sub") return re_sub(pattern, args[0], subject);

    Expected<std::int64_t, PyErr> number = optional_integer(args, 1);
    if (!number) return fail(number.error());
    if (is_search) return re_match(pattern, name, subject, *number);
    return re_split(pattern, subject.text(), *number);
}

}  // namespace ov

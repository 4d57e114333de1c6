#include "runtime/pymethods/kind_methods.h"

#include <string>

#include "runtime/pyoperators/iteration.h"
#include "runtime/pyre/re.h"

namespace ov {
namespace {

// The subject text of a pattern method: Type "{method}()" when absent.
Expected<const PyValue*, PyErr> subject_arg(MethodArgs args, std::size_t position, std::string_view method) {
    const PyValue* s = arg_at(args, position);
    if (!s) return fail(PyErrKind::Type, std::string(method) + "()");
    if (!s->is(PyTag::Str)) return fail(PyErrKind::Type, "a str is required");
    return s;
}

// An optional integer argument, 0 when absent.
Expected<std::int64_t, PyErr> integer_or_zero(MethodArgs args, std::size_t position) {
    const PyValue* v = arg_at(args, position);
    return v ? value_to_i64(*v) : Expected<std::int64_t, PyErr>(0);
}

PyResult match_or_search(const PyValue& pattern, std::string_view mode, MethodArgs args) {
    const Expected<const PyValue*, PyErr> s = subject_arg(args, 0, mode);
    if (!s) return fail(s.error());
    const Expected<std::int64_t, PyErr> pos = integer_or_zero(args, 1);
    if (!pos) return fail(pos.error());
    return re_match(pattern, mode, **s, *pos);
}

PyResult split(const PyValue& pattern, MethodArgs args) {
    const Expected<const PyValue*, PyErr> s = subject_arg(args, 0, "split");
    if (!s) return fail(s.error());
    const Expected<std::int64_t, PyErr> maxsplit = integer_or_zero(args, 1);
    if (!maxsplit) return fail(maxsplit.error());
    return re_split(pattern, (*s)->text(), *maxsplit);
}

PyResult sub(const PyValue& pattern, MethodArgs args) {
    if (args.size() < 2) return fail(PyErrKind::Type, "sub()");
    const Expected<const PyValue*, PyErr> s = subject_arg(args, 1, "sub");
    if (!s) return fail(s.error());
    return re_sub(pattern, args[0], **s);
}

}  // namespace

PyResult pattern_method(const PyValue& pattern, std::string_view name, MethodArgs args) {
    if (name == "match" || name == "search") return match_or_search(pattern, name, args);
    if (name == "split") return split(pattern, args);
    if (name == "sub") return sub(pattern, args);
    return unknown_method("re.", name);
}

}  // namespace ov

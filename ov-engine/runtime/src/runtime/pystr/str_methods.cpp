/*
 * Routes a str method call by name to the function that carries it out, and holds the argument
 * check those functions share. Related names such as find, index and count go to one function,
 * which receives the name again to tell them apart. A name that matches no branch is reported as
 * unknown.
 */
#include "runtime/pystr/str_methods.h"

#include "runtime/pystr/str_method_parts.h"

namespace ov {

Expected<std::string_view, PyErr> str_argument(const PyValue& arg) {
    if (!arg.is(PyTag::Str)) return fail(PyErrKind::Type, "a str is required");
    return std::string_view(arg.text());
}

PyResult str_method(const PyValue& receiver, std::string_view name, MethodArgs args) {
    const std::string& text = receiver.text();
    if (name == "find" || name == "index" || name == "count") return str_find(text, name, args);
    if (name == "split") return str_split(text, args);
    if (name == "join") return str_join(text, args);
    if (name == "strip" || name == "lstrip" || name == "rstrip") return str_strip(text, name, args);
    if (name == "upper") return str_upper(text);
    if (name == "lower") return str_lower(text);
    if (name == "title") return str_title(text);
    if (name == "zfill") return str_zfill(text, args);
    if (name == "ljust" || name == "rjust" || name == "center") return str_justify(text, name, args);
    return unknown_method("str.", name);
}

}  // namespace ov

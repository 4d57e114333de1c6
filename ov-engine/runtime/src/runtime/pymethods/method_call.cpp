#include "runtime/pymethods/method_call.h"

#include "runtime/py/sym_interface.h"
#include "runtime/pymethods/kind_methods.h"
#include "runtime/pymethods/set_methods.h"
#include "runtime/pyre/re.h"
#include "runtime/pystr/str_methods.h"

namespace ov {
namespace {

PyResult no_methods(const PyValue&, std::string_view name, MethodArgs) { return unknown_method("method .", name); }

KindMethods methods_of(PyTag kind) {
    switch (kind) {
        case PyTag::Str: return str_method;
        case PyTag::List: return list_method;
        case PyTag::Tuple: return tuple_method;
        case PyTag::Dict: return dict_method;
        case PyTag::Set: return set_method;
        case PyTag::Pattern: return pattern_method;
        case PyTag::Match: return match_method;
        case PyTag::Expr: return expr_method;
        case PyTag::Poly: return poly_method;
        case PyTag::None:
        case PyTag::Bool:
        case PyTag::Int:
        case PyTag::BigInt:
        case PyTag::Float:
        case PyTag::Complex:
        case PyTag::Fraction:
        case PyTag::Function:
        case PyTag::Mpf: return no_methods;
    }
    return no_methods;
}

}  // namespace

PyResult call_method(const PyValue& receiver, std::string_view name, MethodArgs args) {
    return methods_of(receiver.tag())(receiver, name, args);
}

}  // namespace ov

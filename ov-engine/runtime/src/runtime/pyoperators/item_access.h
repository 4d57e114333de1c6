#pragma once

#include <variant>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// f(x) for a function value.
PyResult call_value(const PyValue& f, const PyValue& x);
// obj[index]: a character of a str, an item of a list or tuple, a dict's value, a match group.
PyResult get_item(const PyValue& obj, const PyValue& index);
// container[key] = value for a list or a dict; the value is taken over.
Expected<std::monostate, PyErr> set_item(const PyValue& container, const PyValue& key, PyValue value);
// item in container.
Expected<bool, PyErr> contains(const PyValue& container, const PyValue& item);
// left += right: a list grows in place by a list or tuple; anything else is left + right.
PyResult inplace_add(const PyValue& left, const PyValue& right);

}  // namespace ov

#include "runtime/pymethods/kind_methods.h"

#include <algorithm>

#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/iteration.h"

namespace ov {
namespace {

ListBox& list_of(const PyValue& v) { return v.box_as<ListBox>(); }

PyResult append(const PyValue& self, MethodArgs args) {
    ListBox& list = list_of(self);
    const WriteMark mark(list.guard);
    const PyValue* x = arg_at(args, 0);
    if (!x) return missing_argument("append");
    list.items.push_back(*x);
    return PyValue();
}

PyResult extend(const PyValue& self, MethodArgs args) {
    const PyValue* it = arg_at(args, 0);
    if (!it) return missing_argument("extend");
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(*it);
    if (!items) return fail(items.error());
    if (std::optional<PyErr> err = list_append_all(list_of(self), std::move(*items))) return fail(std::move(*err));
    return PyValue();
}

PyResult insert(const PyValue& self, MethodArgs args) {
    const PyValue* index = arg_at(args, 0);
    if (!index) return missing_argument("insert");
    const Expected<std::int64_t, PyErr> i = value_to_i64(*index);
    if (!i) return fail(i.error());
    const PyValue* x = arg_at(args, 1);
    if (!x) return missing_argument("insert");
    ListBox& list = list_of(self);
    const WriteMark mark(list.guard);
    const auto n = std::ssize(list.items);
    const std::int64_t position = std::min(*i >= 0 ? *i : std::max<std::int64_t>(*i + n, 0), n);
    list.items.insert(list.items.begin() + position, *x);
    return PyValue();
}

PyResult pop(const PyValue& self, MethodArgs args) {
    ListBox& list = list_of(self);
    const std::size_t n = list_length(list);
    if (n == 0) return fail(PyErrKind::Index);
    std::size_t position = n - 1;
    if (const PyValue* index = arg_at(args, 0)) {
        const Expected<std::size_t, PyErr> resolved = resolve_index(*index, n);
        if (!resolved) return fail(resolved.error());
        position = *resolved;
    }
    const WriteMark mark(list.guard);
    PyValue item = std::move(list.items[position]);
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(position));
    return item;
}

PyResult remove(const PyValue& self, MethodArgs args) {
    const PyValue* x = arg_at(args, 0);
    if (!x) return missing_argument("remove");
    ListBox& list = list_of(self);
    const std::optional<std::size_t> position = list_find(list, *x);
    if (!position) return fail(PyErrKind::Value, "list.remove(x): x not in list");
    PyValue removed;  // released after the writer mark is given up
    const WriteMark mark(list.guard);
    removed = std::move(list.items[*position]);
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(*position));
    return PyValue();
}

// `index` and `count` of lists and tuples work on a copy of the items.
PyResult index(const PyValue& self, MethodArgs args) {
    const PyValue* x = arg_at(args, 0);
    if (!x) return missing_argument("index");
    const Expected<std::vector<PyValue>, PyErr> items = iterate_value(self);
    const std::optional<std::size_t> position = find_equal(*items, *x);
    if (!position) return fail(PyErrKind::Value, repr_value(*x) + " is not in list");
    return PyValue::from_int(static_cast<std::int64_t>(*position));
}

PyResult count(const PyValue& self, MethodArgs args) {
    const PyValue* x = arg_at(args, 0);
    if (!x) return missing_argument("count");
    const Expected<std::vector<PyValue>, PyErr> items = iterate_value(self);
    const auto equal = [x](const PyValue& item) { return values_equal(item, *x); };
    return PyValue::from_int(static_cast<std::int64_t>(std::count_if(items->begin(), items->end(), equal)));
}

PyResult copy(const PyValue& self, MethodArgs) { return new_list_value(*iterate_value(self)); }

PyResult clear(const PyValue& self, MethodArgs) {
    clear_items(list_of(self).items, list_of(self).guard);
    return PyValue();
}

// Appends x unless an equal item is already present.
void add_new(ListBox& list, const PyValue& x) {
    if (list_find(list, x)) return;
    const WriteMark mark(list.guard);
    list.items.push_back(x);
}

PyResult add(const PyValue& self, MethodArgs args) {
    const PyValue* x = arg_at(args, 0);
    if (!x) return missing_argument("add");
    add_new(list_of(self), *x);
    return PyValue();
}

PyResult update(const PyValue& self, MethodArgs args) {
    const PyValue* it = arg_at(args, 0);
    if (!it) return missing_argument("update");
    const Expected<std::vector<PyValue>, PyErr> items = iterate_value(*it);
    if (!items) return fail(items.error());
    for (const PyValue& item : *items) add_new(list_of(self), item);
    return PyValue();
}

constexpr NamedMethod LIST_METHODS[] = {
    {"append", append}, {"extend", extend}, {"insert", insert}, {"pop", pop}, {"remove", remove}, {"index", index},
    {"count", count},   {"copy", copy},     {"clear", clear},   {"add", add}, {"update", update},
};

constexpr NamedMethod TUPLE_METHODS[] = {{"index", index}, {"count", count}};

}  // namespace

PyResult list_method(const PyValue& list, std::string_view name, MethodArgs args) {
    if (MethodFn method = find_method(LIST_METHODS, name)) return method(list, args);
    return unknown_method("method .", name);
}

PyResult tuple_method(const PyValue& tuple, std::string_view name, MethodArgs args) {
    if (MethodFn method = find_method(TUPLE_METHODS, name)) return method(tuple, args);
    return unknown_method("method .", name);
}

}  // namespace ov

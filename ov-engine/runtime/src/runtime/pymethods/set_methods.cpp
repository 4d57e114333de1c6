#include "runtime/pymethods/set_methods.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/py/method_args.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/iteration.h"

namespace ov {
namespace {

using Items = std::vector<PyValue>;

bool holds(const Items& items, const PyValue& x) { return find_equal(items, x).has_value(); }

// Appends every item of `more` that `items` does not hold yet.
void append_distinct(Items& items, const Items& more) {
    for (const PyValue& x : more)
        if (!holds(items, x)) items.push_back(x);
}

Items snapshot(SetBox& set) {
    const ReadMark mark(set.guard);
    return set.items;
}

// The old items leave with `items`, released after the writer mark is given up.
void replace_items(SetBox& set, Items items) {
    const WriteMark mark(set.guard);
    set.items.swap(items);
}

// The item at `at`, taken out of the set; the caller releases it after the writer mark.
PyValue take_item(SetBox& set, std::size_t at) {
    const WriteMark mark(set.guard);
    PyValue item = std::move(set.items[at]);
    set.items.erase(set.items.begin() + static_cast<std::ptrdiff_t>(at));
    return item;
}

PyResult add_or_remove(SetBox& set, std::string_view name, MethodArgs args) {
    if (args.empty()) return missing_argument(name);
    const PyValue& x = args[0];
    const Items items = snapshot(set);
    const std::optional<std::size_t> at = find_equal(items, x);
    if (name == "add") {
        if (!at) {
            const WriteMark mark(set.guard);
            set.items.push_back(x);
        }
        return PyValue();
    }
    if (!at) {
        if (name == "remove") return fail(PyErrKind::Key, repr_value(x));
        return PyValue();
    }
    take_item(set, *at);
    return PyValue();
}

// The items of `items` that are (or are not) held by every (any) of `others`.
Items intersection_of(const Items& items, const std::vector<Items>& others) {
    Items kept;
    for (const PyValue& x : items)
        if (std::all_of(others.begin(), others.end(), [&](const Items& o) { return holds(o, x); })) kept.push_back(x);
    return kept;
}

Items difference_of(const Items& items, const std::vector<Items>& others) {
    Items kept;
    for (const PyValue& x : items)
        if (std::none_of(others.begin(), others.end(), [&](const Items& o) { return holds(o, x); })) kept.push_back(x);
    return kept;
}

// The methods that take iterables, on the snapshot `p` and the expanded arguments.
PyResult with_iterables(SetBox& set, std::string_view name, Items p, const std::vector<Items>& others) {
    if (name == "pop") {
        if (p.empty()) return fail(PyErrKind::Key, "'pop from an empty set'");
        return take_item(set, 0);
    }
    if (name == "clear") {
        clear_items(set.items, set.guard);
        return PyValue();
    }
    if (name == "copy") return new_set_value(std::move(p));
    if (name == "union" || name == "update") {
        for (const Items& o : others) append_distinct(p, o);
        if (name == "union") return new_set_value(std::move(p));
        replace_items(set, std::move(p));
        return PyValue();
    }
    if (name == "intersection" || name == "difference") {
        return new_set_value(name == "intersection" ? intersection_of(p, others) : difference_of(p, others));
    }
    if (name == "intersection_update" || name == "difference_update") {
        replace_items(set, name == "intersection_update" ? intersection_of(p, others) : difference_of(p, others));
        return PyValue();
    }
    const bool takes_one =
        name == "symmetric_difference" || name == "issubset" || name == "issuperset" || name == "isdisjoint";
    if (!takes_one) return unknown_method("method set.", name);
    if (others.empty()) return missing_argument(name);
    const Items& t = others[0];
    if (name == "symmetric_difference") {
        const Items distinct_t = dedup_values(t);
        Items result = difference_of(p, {distinct_t});
        for (const PyValue& x : distinct_t)
            if (!holds(p, x)) result.push_back(x);
        return new_set_value(std::move(result));
    }
    if (name == "issubset")
        return PyValue::from_bool(std::all_of(p.begin(), p.end(), [&](const PyValue& x) { return holds(t, x); }));
    if (name == "issuperset")
        return PyValue::from_bool(std::all_of(t.begin(), t.end(), [&](const PyValue& x) { return holds(p, x); }));
    return PyValue::from_bool(std::none_of(p.begin(), p.end(), [&](const PyValue& x) { return holds(t, x); }));
}

}  // namespace

PyResult set_method(const PyValue& receiver, std::string_view name, MethodArgs args) {
    SetBox& set = receiver.box_as<SetBox>();
    if (name == "add" || name == "discard" || name == "remove") return add_or_remove(set, name, args);
    std::vector<Items> others;
    for (const PyValue& arg : args) {
        Expected<Items, PyErr> items = iterate_value(arg);
        if (!items) return fail(items.error());
        others.push_back(std::move(*items));
    }
    return with_iterables(set, name, snapshot(set), others);
}

}  // namespace ov

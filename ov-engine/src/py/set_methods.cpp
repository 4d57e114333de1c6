#include "py/set_methods.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/iteration.h"
#include "py/method_args.h"
#include "py/text_form.h"

namespace ov {
namespace {

using Items = std::vector<PyValue>;

// The position of the first item equal to x (the stored item on the left), if any.
std::optional<std::size_t> position_of(const Items& items, const PyValue& x) {
    for (std::size_t k = 0; k < items.size(); ++k)
        if (values_equal(items[k], x)) return k;
    return std::nullopt;
}

bool holds(const Items& items, const PyValue& x) { return position_of(items, x).has_value(); }

// Appends every item of `more` that `items` does not hold yet.
void append_distinct(Items& items, const Items& more) {
    for (const PyValue& x : more)
        if (!holds(items, x)) items.push_back(x);
}

Items snapshot(SetBox& set) {
    const ReadMark mark(set.guard);
    return set.items;
}

void replace_items(SetBox& set, Items items) {
    const WriteMark mark(set.guard);
    set.items = std::move(items);
}

PyResult add_or_remove(SetBox& set, std::string_view name, MethodArgs args) {
    if (args.empty()) return missing_argument(name);
    const PyValue& x = args[0];
    const Items items = snapshot(set);
    const std::optional<std::size_t> at = position_of(items, x);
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
    const WriteMark mark(set.guard);
    set.items.erase(set.items.begin() + static_cast<std::ptrdiff_t>(*at));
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
        const WriteMark mark(set.guard);
        PyValue first = std::move(set.items.front());
        set.items.erase(set.items.begin());
        return first;
    }
    if (name == "clear") {
        replace_items(set, {});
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
    const bool takes_one = name == "symmetric_difference" || name == "issubset" || name == "issuperset" || name == "isdisjoint";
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
    if (name == "issubset") return PyValue::from_bool(std::all_of(p.begin(), p.end(), [&](const PyValue& x) { return holds(t, x); }));
    if (name == "issuperset") return PyValue::from_bool(std::all_of(t.begin(), t.end(), [&](const PyValue& x) { return holds(p, x); }));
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

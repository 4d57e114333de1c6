/*
 * Reading, assigning, membership and list growth choose their route by the tag of the container,
 * and get_item and set_item answer a tag without a route with a Type error. Positions in a str,
 * list or tuple go through resolve_index and dict keys through dict_find, so the element is
 * touched only once its place is known. Failures travel back as PyErr values in the result.
 */
#include "runtime/pyoperators/item_access.h"

#include "base/text/unicode_text.h"
#include "runtime/py/function.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyre/re.h"

namespace ov {
namespace {

PyResult str_item(const std::string& text, const PyValue& index) {
    const Expected<std::size_t, PyErr> position = resolve_index(index, character_count(text));
    if (!position) return fail(position.error());
    // The position counts characters, not bytes: in "aé", three bytes long, index -1 resolves to 1
    // and yields the whole two-byte "é".
    return new_str_value(std::string(character_at(text, *position)));
}

PyResult sequence_item(const std::vector<PyValue>& items, const PyValue& index) {
    const Expected<std::size_t, PyErr> position = resolve_index(index, items.size());
    if (!position) return fail(position.error());
    return items[*position];
}

PyResult dict_item(DictBox& dict, const PyValue& key) {
    // The mark covers both the search and the read of the pair, because the position found holds
    // only while the pairs stay unchanged.
    const ReadMark mark(dict.guard);
    const std::optional<std::size_t> position = dict_find(dict, key);
    if (!position) return fail(PyErrKind::Key, repr_value(key));
    return dict.pairs[*position].second;
}

Expected<std::monostate, PyErr> set_list_item(ListBox& list, const PyValue& index, PyValue value) {
    const Expected<std::size_t, PyErr> position = resolve_index(index, list_length(list));
    if (!position) return fail(position.error());
    // Taken after list_length has finished reading. The parameter `value` outlives this local
    // mark, so the old item swapped into it is released once the list is free again.
    const WriteMark mark(list.guard);
    std::swap(list.items[*position], value);  // the old item leaves with `value`
    return std::monostate{};
}

}  // namespace

PyResult call_value(const PyValue& f, const PyValue& x) {
    if (!f.is(PyTag::Function)) return fail(PyErrKind::Type, "object is not callable");
    return f.box_as<FunctionBox>().callable(std::span<const PyValue>(&x, 1));
}

PyResult get_item(const PyValue& obj, const PyValue& index) {
    switch (obj.tag()) {
        case PyTag::Str: return str_item(obj.text(), index);
        case PyTag::List: {
            ListBox& list = obj.box_as<ListBox>();
            const ReadMark mark(list.guard);
            return sequence_item(list.items, index);
        }
        case PyTag::Tuple: return sequence_item(obj.box_as<TupleBox>().items, index);
        case PyTag::Dict: return dict_item(obj.box_as<DictBox>(), index);
        case PyTag::Match: return match_group(obj, index);
        default: return fail(PyErrKind::Type, "object is not subscriptable");
    }
}

Expected<std::monostate, PyErr> set_item(const PyValue& container, const PyValue& key, PyValue value) {
    if (container.is(PyTag::List)) return set_list_item(container.box_as<ListBox>(), key, std::move(value));
    if (container.is(PyTag::Dict)) {
        dict_store(container.box_as<DictBox>(), key, std::move(value));
        return std::monostate{};
    }
    return fail(PyErrKind::Type, "object does not support item assignment");
}

Expected<bool, PyErr> contains(const PyValue& container, const PyValue& item) {
    if (container.is(PyTag::Str)) {
        if (!item.is(PyTag::Str)) return fail(PyErrKind::Type, "a str is required");
        // Membership in a str is a substring test, so "bc" is in "abcd".
        return container.text().find(item.text()) != std::string::npos;
    }
    // A dict is searched in place by key; the general route below would first copy all the keys.
    if (container.is(PyTag::Dict)) return dict_find(container.box_as<DictBox>(), item).has_value();
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(container);
    if (!items) return fail(items.error());
    return find_equal(*items, item).has_value();
}

PyResult inplace_add(const PyValue& left, const PyValue& right) {
    if (!left.is(PyTag::List) || !(right.is(PyTag::List) || right.is(PyTag::Tuple))) return binary_add(left, right);
    // The right side is copied out before the list is written, so L += L with [1, 2] appends
    // exactly two items and ends as [1, 2, 1, 2].
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(right);
    if (!items) return fail(items.error());
    if (std::optional<PyErr> err = list_append_all(left.box_as<ListBox>(), std::move(*items)))
        return fail(std::move(*err));
    return left;
}

}  // namespace ov

#include "runtime/pyoperators/container_ops.h"

#include "runtime/py/limits.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"

namespace ov {

Expected<std::size_t, PyErr> resolve_index(const PyValue& index, std::size_t length) {
    const Expected<std::int64_t, PyErr> i = value_to_i64(index);
    if (!i) return fail(i.error());
    const auto n = static_cast<std::int64_t>(length);
    const std::int64_t position = *i < 0 ? *i + n : *i;
    if (position < 0 || position >= n) return fail(PyErrKind::Index);
    return static_cast<std::size_t>(position);
}

std::optional<std::size_t> find_equal(const std::vector<PyValue>& items, const PyValue& x) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (values_equal(items[i], x)) return i;
    return std::nullopt;
}

std::size_t list_length(ListBox& list) {
    const ReadMark mark(list.guard);
    return list.items.size();
}

std::optional<std::size_t> list_find(ListBox& list, const PyValue& x) {
    const ReadMark mark(list.guard);
    return find_equal(list.items, x);
}

std::optional<PyErr> list_append_all(ListBox& list, std::vector<PyValue> items) {
    const WriteMark mark(list.guard);
    if (std::optional<PyErr> err = size_error(PyTag::List, 1, list.items.size() + items.size())) return err;
    list.items.insert(list.items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return std::nullopt;
}

std::optional<std::size_t> dict_find(DictBox& dict, const PyValue& key) {
    const ReadMark mark(dict.guard);
    for (std::size_t i = 0; i < dict.pairs.size(); ++i)
        if (values_equal(dict.pairs[i].first, key)) return i;
    return std::nullopt;
}

std::vector<PyPair> dict_pairs(DictBox& dict) {
    const ReadMark mark(dict.guard);
    return dict.pairs;
}

void dict_store(DictBox& dict, const PyValue& key, PyValue value) {
    const std::optional<std::size_t> position = dict_find(dict, key);
    const WriteMark mark(dict.guard);
    if (position)
        std::swap(dict.pairs[*position].second, value);  // the old value leaves with `value`
    else
        dict.pairs.emplace_back(key, std::move(value));
}

void clear_items(std::vector<PyValue>& items, ContainerGuard& guard) {
    std::vector<PyValue> removed;
    {
        const WriteMark mark(guard);
        removed.swap(items);
    }
    release_nested(removed);
}

void clear_pairs(std::vector<PyPair>& pairs, ContainerGuard& guard) {
    std::vector<PyPair> removed;
    {
        const WriteMark mark(guard);
        removed.swap(pairs);
    }
    std::vector<PyValue> flat;
    flat.reserve(removed.size() * 2);
    for (PyPair& pair : removed) {
        flat.push_back(std::move(pair.first));
        flat.push_back(std::move(pair.second));
    }
    release_nested(flat);
}

}  // namespace ov

#include "runtime/pybuiltins/builtins.h"

#include <algorithm>

#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/iteration.h"

namespace ov {

PyResult builtin_zip(std::span<const PyValue> iterables) {
    std::vector<std::vector<PyValue>> columns;
    columns.reserve(iterables.size());
    for (const PyValue& iterable : iterables) {
        Expected<std::vector<PyValue>, PyErr> items = iterate_value(iterable);
        if (!items) return fail(items.error());
        columns.push_back(std::move(*items));
    }
    std::size_t rows = columns.empty() ? 0 : columns.front().size();
    for (const std::vector<PyValue>& column : columns) rows = std::min(rows, column.size());
    std::vector<PyValue> tuples;
    tuples.reserve(rows);
    for (std::size_t j = 0; j < rows; ++j) {
        std::vector<PyValue> row;
        row.reserve(columns.size());
        for (std::vector<PyValue>& column : columns) row.push_back(std::move(column[j]));
        tuples.push_back(new_tuple_value(std::move(row)));
    }
    return new_list_value(std::move(tuples));
}

PyResult builtin_enumerate(const PyValue& iterable) {
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(iterable);
    if (!items) return fail(items.error());
    std::vector<PyValue> pairs;
    pairs.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i)
        pairs.push_back(new_tuple_value({PyValue::from_int(static_cast<std::int64_t>(i)), std::move((*items)[i])}));
    return new_list_value(std::move(pairs));
}

PyResult builtin_reversed(const PyValue& iterable) {
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(iterable);
    if (!items) return fail(items.error());
    std::reverse(items->begin(), items->end());
    return new_list_value(std::move(*items));
}

PyResult builtin_dict(const PyValue& source, std::vector<PyPair> keywords) {
    PyValue result = new_dict_value({});
    DictBox& dict = result.box_as<DictBox>();
    if (source.is(PyTag::Dict)) {
        for (PyPair& pair : dict_pairs(source.box_as<DictBox>())) dict_store(dict, pair.first, std::move(pair.second));
    } else {
        Expected<std::vector<PyValue>, PyErr> items = iterate_value(source);
        if (!items) return fail(items.error());
        for (const PyValue& item : *items) {
            Expected<std::vector<PyValue>, PyErr> pair = iterate_value(item);
            if (!pair) return fail(pair.error());
            if (pair->size() != 2)
                return fail(PyErrKind::Value, "dictionary update sequence element has the wrong length");
            dict_store(dict, (*pair)[0], std::move((*pair)[1]));
        }
    }
    for (PyPair& pair : keywords) dict_store(dict, pair.first, std::move(pair.second));
    return result;
}

std::vector<PyValue> dedup_values(std::vector<PyValue> items) {
    std::vector<PyValue> out;
    for (PyValue& item : items)
        if (!find_equal(out, item)) out.push_back(std::move(item));
    return out;
}

}  // namespace ov

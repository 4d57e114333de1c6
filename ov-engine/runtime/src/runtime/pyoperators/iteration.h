#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

bool is_truthy(const PyValue& v);

// The items of an iterable: characters of a str, items of a list, tuple or set, keys of
// a dict.
Expected<std::vector<PyValue>, PyErr> iterate_value(const PyValue& v);

// The state of a for loop. A list is read afresh at every step, so items appended during
// the loop are visited; every other iterable is collected once at the start.
class ValueIter {
public:
    static ValueIter over_list(PyValue list) { return ValueIter(std::move(list), {}); }
    static ValueIter over_items(std::vector<PyValue> items) { return ValueIter(PyValue(), std::move(items)); }

    std::optional<PyValue> next();

private:
    ValueIter(PyValue list, std::vector<PyValue> items) : list_(std::move(list)), items_(std::move(items)) {}

    PyValue list_;
    std::vector<PyValue> items_;
    std::size_t index_ = 0;
};

Expected<ValueIter, PyErr> value_iter(const PyValue& v);
inline std::optional<PyValue> value_iter_next(ValueIter& it) { return it.next(); }

// An integer argument: a bool or an int.
Expected<std::int64_t, PyErr> value_to_i64(const PyValue& v);

}  // namespace ov

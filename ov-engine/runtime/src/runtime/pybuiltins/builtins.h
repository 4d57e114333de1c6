#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

PyResult builtin_len(const PyValue& v);
PyResult builtin_abs(const PyValue& v);
// sum(iterable) or sum(iterable, start): exact while the items are integers, then floats
// with Neumaier compensation, else the rules of +.
PyResult builtin_sum(const PyValue& iterable, const std::optional<PyValue>& start = std::nullopt);
// min or max of one iterable's items, or of the first two arguments; ties keep the earlier.
PyResult builtin_min_max(std::span<const PyValue> arguments, bool is_max);

// The sequence builtins give new lists, never lazy iterators.
PyResult builtin_zip(std::span<const PyValue> iterables);
PyResult builtin_enumerate(const PyValue& iterable);
PyResult builtin_reversed(const PyValue& iterable);
// dict(source, **keywords); pass an empty list as the source of dict(**keywords).
PyResult builtin_dict(const PyValue& source, std::vector<PyPair> keywords = {});

// The first of every group of equal items, in order.
std::vector<PyValue> dedup_values(std::vector<PyValue> items);

}  // namespace ov

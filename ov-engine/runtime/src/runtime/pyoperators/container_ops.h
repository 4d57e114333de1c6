#pragma once

// Shared steps of subscription, builtins and methods on containers. Every search runs
// under a reader mark that is given up before a writer mark is taken, so an operation
// whose argument reaches the container it changes (D.update(D), L.remove(L)) reads a
// settled container and then changes it.

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// The integer index rule: a bool or an int, wrapped once when negative, then inside
// 0..length-1; otherwise an Index error.
Expected<std::size_t, PyErr> resolve_index(const PyValue& index, std::size_t length);

// Position of the first item equal to x, the stored item on the left of ==.
std::optional<std::size_t> find_equal(const std::vector<PyValue>& items, const PyValue& x);

std::size_t list_length(ListBox& list);
std::optional<std::size_t> list_find(ListBox& list, const PyValue& x);
// Appends the items, refused as a whole when the list would pass the sequence bound.
std::optional<PyErr> list_append_all(ListBox& list, std::vector<PyValue> items);

// Position of the pair whose key equals `key`.
std::optional<std::size_t> dict_find(DictBox& dict, const PyValue& key);
// A copy of the pairs, so that they can be stored into any dict, the same one included.
std::vector<PyPair> dict_pairs(DictBox& dict);
// dict[key] = value: an equal key keeps its position and takes the value, a new key goes
// to the end.
void dict_store(DictBox& dict, const PyValue& key, PyValue value);

// Remove every item or pair; what was removed is released after the writer mark is given up.
void clear_items(std::vector<PyValue>& items, ContainerGuard& guard);
void clear_pairs(std::vector<PyPair>& pairs, ContainerGuard& guard);

}  // namespace ov

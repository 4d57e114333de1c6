#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/json_value.h"
#include "engine/expr/formula_tree.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Lenient readers of pack fields: a value of the wrong type reads as the field's
// default, and a lookup in a value that is not an object finds nothing.

// The string elements of the member when it is an array (others skipped), else empty.
std::vector<std::string> read_string_list(const JsonValue& object, std::string_view key);

// The member's value when it is true or false, else the default.
bool read_flag(const JsonValue& object, std::string_view key, bool default_value);

inline Unexpected<std::string> pack_failure(std::string text) { return Unexpected{std::move(text)}; }

// Moves a successful result into `field`; otherwise gives the error text.
template <class T>
std::optional<std::string> take_or_error(Expected<T, std::string> result, T& field) {
    if (!result) return std::move(result).error();
    field = std::move(*result);
    return std::nullopt;
}

// The elements of an array member; nothing for any other value or an absent member.
const std::vector<JsonValue>& array_items(const JsonValue& object, std::string_view key);

// Reads every element of an array member into `specs` with `read`; the first error ends the list.
template <class Spec, class Read>
std::optional<std::string> read_each(const JsonValue& object, std::string_view key, std::vector<Spec>& specs,
                                     Read read) {
    for (const JsonValue& element : array_items(object, key)) {
        if (auto error = take_or_error(read(element), specs.emplace_back())) return error;
    }
    return std::nullopt;
}

// A required formula: an absent member is built as null and fails in the builder.
FormulaResult<FormulaTree> read_formula(const JsonValue& object, std::string_view key);

// The formulas of an array, the first failing element failing the call; "expected a list" otherwise.
FormulaResult<std::vector<FormulaTree>> read_formula_list(const JsonValue* value);

// An input's "min" or "max": only a finite JSON number gives a bound.
std::optional<InputBound> read_bound(const JsonValue& object, std::string_view key);

// An input's "min_length" or "max_length": only a JSON number written as an unsigned 64-bit integer counts.
std::optional<uint64_t> read_length(const JsonValue& object, std::string_view key);

}  // namespace ov

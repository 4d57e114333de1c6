#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The items of a tuple that a helper returned, unpacked as a procedure does with a, b = t;
// a tuple of another size is a broken invariant.
ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple, std::size_t count);

// The same for a helper's result, its error passed on, as an array for a structured binding:
//   AERO_TRY(atmosphere, unpack<3>(isa_at_altitude(h)));
//   const auto& [T, p, rho] = atmosphere;
template <std::size_t N>
ov::Expected<std::array<ov::PyValue, N>, ov::PyErr> unpack(const ov::PyResult& tuple) {
    if (!tuple) return ov::fail(tuple.error());
    auto items = unpack(*tuple, N);
    if (!items) return ov::fail(std::move(items.error()));
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ov::PyValue, N>{std::move((*items)[I])...};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace aero

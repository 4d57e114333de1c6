#pragma once

#include <cstdint>

namespace ov {

// A three-way comparison; Unordered stands for a comparison that met a NaN.
enum class Order : std::uint8_t { Less, Equal, Greater, Unordered };

template <class T>
Order order_of(const T& a, const T& b) {
    if (a < b) return Order::Less;
    if (b < a) return Order::Greater;
    if (a == b) return Order::Equal;
    return Order::Unordered;
}

}  // namespace ov

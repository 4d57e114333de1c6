#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The default of an absent optional input, made anew for every run.
using DefaultFn = ov::PyResult (*)();

// One parameter of a compute function: the declared input it reads and, for an optional
// input, its default (null for a required one).
struct Param {
    std::string_view name;
    DefaultFn fallback = nullptr;
    bool required() const { return fallback == nullptr; }
};

// A compute function called with its arguments in parameter order; it takes them over.
using ComputeCall = ov::PyResult (*)(std::vector<ov::PyValue>& args);

// One capability of the dispatcher: its key, its parameters in declared order and its
// compute function (null while the capability is not built).
struct Capability {
    std::string_view key;
    std::vector<Param> params;
    ComputeCall compute = nullptr;
    std::size_t arity = 0;  // the compute function's own parameter count
};

namespace detail {
template <class R, class... A>
constexpr std::size_t arity_of(R (*)(A...)) {
    return sizeof...(A);
}
}  // namespace detail

// The uniform call of a compute function written with one parameter per input.
template <auto Fn>
ov::PyResult call_compute(std::vector<ov::PyValue>& args) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return Fn(std::move(args[I])...); }
    (std::make_index_sequence<detail::arity_of(Fn)>{});
}

template <auto Fn>
Capability capability(std::string_view key, std::vector<Param> params) {
    return Capability{key, std::move(params), &call_compute<Fn>, detail::arity_of(Fn)};
}

// A declared capability whose compute function is not built yet: it answers NotHandled.
inline Capability capability_pending(std::string_view key, std::vector<Param> params) {
    return Capability{key, std::move(params), nullptr, 0};
}

}  // namespace aero

#include "runtime/pymethods/kind_methods.h"

#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/container_ops.h"

namespace ov {
namespace {

DictBox& dict_of(const PyValue& v) { return v.box_as<DictBox>(); }

PyResult get(const PyValue& self, MethodArgs args) {
    const PyValue* key = arg_at(args, 0);
    if (!key) return missing_argument("get");
    DictBox& dict = dict_of(self);
    const ReadMark mark(dict.guard);
    if (const std::optional<std::size_t> position = dict_find(dict, *key)) return dict.pairs[*position].second;
    if (const PyValue* fallback = arg_at(args, 1)) return *fallback;
    return PyValue();
}

PyResult pop(const PyValue& self, MethodArgs args) {
    const PyValue* key = arg_at(args, 0);
    if (!key) return missing_argument("pop");
    DictBox& dict = dict_of(self);
    const std::optional<std::size_t> position = dict_find(dict, *key);
    if (!position) {
        if (const PyValue* fallback = arg_at(args, 1)) return *fallback;
        return fail(PyErrKind::Key, repr_value(*key));
    }
    PyPair removed;
    const WriteMark mark(dict.guard);
    removed = std::move(dict.pairs[*position]);
    dict.pairs.erase(dict.pairs.begin() + static_cast<std::ptrdiff_t>(*position));
    return removed.second;
}

template <class Part>
PyResult list_of_pairs(const PyValue& self, Part part) {
    DictBox& dict = dict_of(self);
    const ReadMark mark(dict.guard);
    std::vector<PyValue> out;
    out.reserve(dict.pairs.size());
    for (const PyPair& pair : dict.pairs) out.push_back(part(pair));
    return new_list_value(std::move(out));
}

PyResult keys(const PyValue& self, MethodArgs) {
    return list_of_pairs(self, [](const PyPair& pair) { return pair.first; });
}

PyResult values(const PyValue& self, MethodArgs) {
    return list_of_pairs(self, [](const PyPair& pair) { return pair.second; });
}

PyResult items(const PyValue& self, MethodArgs) {
    return list_of_pairs(self, [](const PyPair& pair) { return new_tuple_value({pair.first, pair.second}); });
}

PyResult copy(const PyValue& self, MethodArgs) { return new_dict_value(dict_pairs(dict_of(self))); }

PyResult clear(const PyValue& self, MethodArgs) {
    clear_pairs(dict_of(self).pairs, dict_of(self).guard);
    return PyValue();
}

// The pairs of `other` are copied before any is stored, so D.update(D) reads a settled D.
PyResult update(const PyValue& self, MethodArgs args) {
    const PyValue* other = arg_at(args, 0);
    if (!other) return missing_argument("update");
    if (!other->is(PyTag::Dict)) return fail(PyErrKind::Unsupported, "dict.update with a non-dict");
    for (PyPair& pair : dict_pairs(dict_of(*other))) dict_store(dict_of(self), pair.first, std::move(pair.second));
    return PyValue();
}

constexpr NamedMethod DICT_METHODS[] = {
    {"get", get},     {"pop", pop},   {"keys", keys},   {"values", values},
    {"items", items}, {"copy", copy}, {"clear", clear}, {"update", update},
};

}  // namespace

PyResult dict_method(const PyValue& dict, std::string_view name, MethodArgs args) {
    if (MethodFn method = find_method(DICT_METHODS, name)) return method(dict, args);
    return unknown_method("method .", name);
}

}  // namespace ov

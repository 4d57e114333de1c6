#include "runtime/py/value.h"

#include <limits>

#include "base/lib/fatal.h"

namespace ov {

void PyBox::retain() {
    if (uses_ == std::numeric_limits<std::uint32_t>::max()) fatal_stop("value use count overflow");
    ++uses_;
}

ReadMark::ReadMark(ContainerGuard& guard) : guard_(guard) {
    if (guard_.writing_) fatal_stop("container read while it is being changed");
    ++guard_.readers_;
}

WriteMark::WriteMark(ContainerGuard& guard) : guard_(guard) {
    if (guard_.writing_ || guard_.readers_ != 0) fatal_stop("container changed while it is being read");
    guard_.writing_ = true;
}

PyValue PyValue::from_complex(double re, double im) {
    PyValue v;
    v.tag_ = PyTag::Complex;
    v.c_ = Complex{re, im};
    return v;
}

PyValue PyValue::adopt(PyTag tag, PyBox* box) {
    PyValue v;
    v.tag_ = tag;
    v.box_ = box;
    return v;
}

void PyValue::release_box() noexcept {
    if (box_->release()) delete box_;
}

namespace {

// Moves the items of a container that is about to be freed into `pending`.
void move_children(const PyValue& v, std::vector<PyValue>& pending) {
    std::vector<PyValue>* items = nullptr;
    switch (v.tag()) {
        case PyTag::List: items = &v.box_as<ListBox>().items; break;
        case PyTag::Tuple: items = &v.box_as<TupleBox>().items; break;
        case PyTag::Set: items = &v.box_as<SetBox>().items; break;
        case PyTag::Dict:
            for (PyPair& pair : v.box_as<DictBox>().pairs) {
                pending.push_back(std::move(pair.first));
                pending.push_back(std::move(pair.second));
            }
            v.box_as<DictBox>().pairs.clear();
            return;
        default: return;
    }
    for (PyValue& item : *items) pending.push_back(std::move(item));
    items->clear();
}

}  // namespace

void release_nested(std::vector<PyValue>& items) noexcept {
    std::vector<PyValue> pending = std::move(items);
    items.clear();
    while (!pending.empty()) {
        PyValue v = std::move(pending.back());
        pending.pop_back();
        if (v.is_sole_owner()) move_children(v, pending);
    }
}

DictBox::~DictBox() {
    std::vector<PyValue> items;
    items.reserve(pairs.size() * 2);
    for (PyPair& pair : pairs) {
        items.push_back(std::move(pair.first));
        items.push_back(std::move(pair.second));
    }
    release_nested(items);
}

PyValue new_str_value(std::string text) { return PyValue::adopt(PyTag::Str, new StrBox(std::move(text))); }

PyValue new_list_value(std::vector<PyValue> items) {
    return PyValue::adopt(PyTag::List, new ListBox(std::move(items)));
}

PyValue new_tuple_value(std::vector<PyValue> items) {
    return PyValue::adopt(PyTag::Tuple, new TupleBox(std::move(items)));
}

PyValue new_dict_value(std::vector<PyPair> pairs) { return PyValue::adopt(PyTag::Dict, new DictBox(std::move(pairs))); }

PyValue new_set_value(std::vector<PyValue> items) { return PyValue::adopt(PyTag::Set, new SetBox(std::move(items))); }

PyValue new_float_list(const std::vector<double>& values) {
    std::vector<PyValue> items;
    items.reserve(values.size());
    for (double x : values) items.push_back(PyValue::from_float(x));
    return new_list_value(std::move(items));
}

const char* type_name(PyTag tag) {
    switch (tag) {
        case PyTag::None: return "NoneType";
        case PyTag::Bool: return "bool";
        case PyTag::Int:
        case PyTag::BigInt: return "int";
        case PyTag::Float: return "float";
        case PyTag::Complex: return "complex";
        case PyTag::Fraction: return "Fraction";
        case PyTag::Str: return "str";
        case PyTag::List: return "list";
        case PyTag::Tuple: return "tuple";
        case PyTag::Dict: return "dict";
        case PyTag::Set: return "set";
        case PyTag::Function: return "function";
        case PyTag::Pattern: return "re.Pattern";
        case PyTag::Match: return "re.Match";
        case PyTag::Expr: return "Expr";
        case PyTag::Poly: return "Poly";
        case PyTag::Mpf: return "mpf";
    }
    return "object";
}

}  // namespace ov

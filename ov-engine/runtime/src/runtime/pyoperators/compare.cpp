#include "runtime/pyoperators/compare.h"

#include <cmath>

#include "runtime/py/limits.h"
#include "runtime/py/work_budget.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

Unexpected<PyErr> nesting_error() {
    return fail(PyErrKind::Unsupported, "a nesting beyond " + std::to_string(MAX_NESTING_DEPTH) + " levels");
}

bool is_float_like(const PyValue& v) { return v.is(PyTag::Float) || v.is(PyTag::Mpf); }

Expected<Order, PyErr> compare_as_floats(const PyValue& a, const PyValue& b) {
    const Expected<std::pair<double, double>, PyErr> xy = floats_of(a, b);
    if (!xy) return fail(xy.error());
    const Order order = order_of(xy->first, xy->second);
    if (order == Order::Unordered) return fail(PyErrKind::Unsupported, "nan");
    return order;
}

// A float's exact value, or Unordered for a NaN, or a Type error for a non-number.
struct ExactSide {
    std::optional<mpq_class> value;  // empty for a NaN
};

Expected<ExactSide, PyErr> exact_side(const PyValue& v) {
    if (v.is(PyTag::Float)) {
        if (std::isnan(v.as_float())) return ExactSide{};
        Expected<mpq_class, PyErr> q = float_to_fraction(v.as_float());
        if (!q) return fail(q.error());
        return ExactSide{std::move(*q)};
    }
    if (std::optional<mpq_class> q = value_to_rational(v)) return ExactSide{std::move(*q)};
    return unsupported_operand("<");
}

bool items_equal(const std::vector<PyValue>& a, const std::vector<PyValue>& b, unsigned depth);

bool equal_at(const PyValue& a, const PyValue& b, unsigned depth);

bool contains_equal(const std::vector<PyValue>& items, const PyValue& v, unsigned depth) {
    for (const PyValue& item : items)
        if (equal_at(item, v, depth)) return true;
    return false;
}

bool subset_at(const PyValue& a, const PyValue& b, unsigned depth) {
    SetBox& left = a.box_as<SetBox>();
    SetBox& right = b.box_as<SetBox>();
    const ReadMark left_mark(left.guard);
    const ReadMark right_mark(right.guard);
    for (const PyValue& item : left.items)
        if (!contains_equal(right.items, item, depth)) return false;
    return true;
}

bool poly_equal(const Poly& p, const Poly& q) {
    if (*p.generator != *q.generator || p.coefficients != q.coefficients) return false;
    if (!p.expr_coefficients || !q.expr_coefficients) return !p.expr_coefficients && !q.expr_coefficients;
    const std::vector<Expr>& x = *p.expr_coefficients;
    const std::vector<Expr>& y = *q.expr_coefficients;
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!expr_equal(x[i], y[i])) return false;
    return true;
}

bool dicts_equal(const PyValue& a, const PyValue& b, unsigned depth) {
    DictBox& left = a.box_as<DictBox>();
    DictBox& right = b.box_as<DictBox>();
    const ReadMark left_mark(left.guard);
    const ReadMark right_mark(right.guard);
    if (left.pairs.size() != right.pairs.size()) return false;
    for (const PyPair& pair : left.pairs) {
        bool found = false;
        for (const PyPair& other : right.pairs) {
            if (equal_at(pair.first, other.first, depth) && equal_at(pair.second, other.second, depth)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// The mixed and numeric cases of ==, in their order.
bool equal_mixed(const PyValue& a, const PyValue& b, unsigned depth) {
    if (b.is(PyTag::Mpf)) return mpf_compare(a, b) == Order::Equal;
    if (a.is(PyTag::Poly) || b.is(PyTag::Poly)) return false;
    if (a.is(PyTag::Expr) || b.is(PyTag::Expr)) {
        const std::optional<Expr> x = expr_from_value(a);
        const std::optional<Expr> y = expr_from_value(b);
        return x && y && expr_equal(*x, *y);
    }
    if (a.is(PyTag::Dict) && b.is(PyTag::Dict)) return dicts_equal(a, b, depth);
    if (a.is(PyTag::Complex) || b.is(PyTag::Complex)) {
        const std::optional<Complex> x = value_to_complex(a);
        const std::optional<Complex> y = value_to_complex(b);
        if (x && y) return x->re == y->re && x->im == y->im;
    }
    if (is_exact_kind(a) || is_exact_kind(b)) {
        const Expected<Order, PyErr> order = compare_exact(a, b);
        return order && *order == Order::Equal;
    }
    const auto simple = [](const PyValue& v) { return is_small_int(v) || v.is(PyTag::Float); };
    if (simple(a) && simple(b)) {
        if (is_small_int(a) && is_small_int(b)) return a.as_int() == b.as_int();
        return *value_to_float(a) == *value_to_float(b);
    }
    return false;
}

bool equal_at(const PyValue& a, const PyValue& b, unsigned depth) {
    if (depth > MAX_NESTING_DEPTH) return false;
    switch (a.tag()) {
        case PyTag::None: return b.is(PyTag::None) || equal_mixed(a, b, depth);
        case PyTag::Str:
            if (b.is(PyTag::Str)) return a.text() == b.text();
            break;
        case PyTag::List:
            if (b.is(PyTag::List)) {
                ListBox& left = a.box_as<ListBox>();
                ListBox& right = b.box_as<ListBox>();
                const ReadMark left_mark(left.guard);
                const ReadMark right_mark(right.guard);
                return items_equal(left.items, right.items, depth + 1);
            }
            break;
        case PyTag::Tuple:
            if (b.is(PyTag::Tuple))
                return items_equal(a.box_as<TupleBox>().items, b.box_as<TupleBox>().items, depth + 1);
            break;
        case PyTag::Set:
            if (b.is(PyTag::Set)) {
                if (a.box_as<SetBox>().items.size() != b.box_as<SetBox>().items.size()) return false;
                return subset_at(a, b, depth + 1);
            }
            break;
        case PyTag::Poly:
            if (b.is(PyTag::Poly)) return poly_equal(value_poly(a), value_poly(b));
            break;
        case PyTag::Mpf: return mpf_compare(a, b) == Order::Equal;
        default: break;
    }
    return equal_mixed(a, b, depth + 1);
}

bool items_equal(const std::vector<PyValue>& a, const std::vector<PyValue>& b, unsigned depth) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!equal_at(a[i], b[i], depth)) return false;
    return true;
}

Expected<Order, PyErr> compare_at(const PyValue& a, const PyValue& b, unsigned depth);

Expected<Order, PyErr> compare_sequences(const std::vector<PyValue>& a, const std::vector<PyValue>& b, unsigned depth) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (!equal_at(a[i], b[i], depth)) return compare_at(a[i], b[i], depth);
    return order_of(a.size(), b.size());
}

Expected<Order, PyErr> compare_at(const PyValue& a, const PyValue& b, unsigned depth) {
    if (depth > MAX_NESTING_DEPTH) return nesting_error();
    if (is_small_int(a) && is_small_int(b)) return order_of(a.as_int(), b.as_int());
    if (a.is(PyTag::Mpf) || b.is(PyTag::Mpf)) {
        const Order order = mpf_compare(a, b);
        if (order == Order::Unordered) return fail(PyErrKind::Unsupported, "nan or not a number");
        return order;
    }
    if (a.is(PyTag::Expr) || b.is(PyTag::Expr)) return compare_as_floats(a, b);
    if (is_exact_kind(a) || is_exact_kind(b)) {
        Expected<Order, PyErr> order = compare_exact(a, b);
        if (order && *order == Order::Unordered) return fail(PyErrKind::Unsupported, "nan");
        return order;
    }
    if (is_plain_number(a) && is_plain_number(b)) return compare_as_floats(a, b);
    if (a.is(PyTag::Str) && b.is(PyTag::Str)) {
        const int c = a.text().compare(b.text());
        return c < 0 ? Order::Less : c > 0 ? Order::Greater : Order::Equal;
    }
    if ((a.is(PyTag::List) && b.is(PyTag::List)) || (a.is(PyTag::Tuple) && b.is(PyTag::Tuple))) {
        Expected<std::vector<PyValue>, PyErr> left = iterate_value(a);
        Expected<std::vector<PyValue>, PyErr> right = iterate_value(b);
        return compare_sequences(*left, *right, depth + 1);
    }
    return fail(PyErrKind::Type, "'<' not supported");
}

// The set rules shared by < and <=; empty when neither operand is a set.
std::optional<Expected<bool, PyErr>> set_order(const PyValue& a, const PyValue& b, bool proper, const char* op) {
    const bool left = a.is(PyTag::Set);
    const bool right = b.is(PyTag::Set);
    if (!left && !right) return std::nullopt;
    if (!left || !right) return Expected<bool, PyErr>(unsupported_operand(op));
    return Expected<bool, PyErr>(set_is_subset(a, b) && !(proper && set_is_subset(b, a)));
}

Expected<bool, PyErr> float_order(const PyValue& a, const PyValue& b, bool or_equal) {
    const Expected<std::pair<double, double>, PyErr> xy = floats_of(a, b);
    if (!xy) return fail(xy.error());
    return or_equal ? xy->first <= xy->second : xy->first < xy->second;
}

}  // namespace

Expected<bool, PyErr> less_than(const PyValue& a, const PyValue& b) {
    if (std::optional<PyErr> err = work_step()) return fail(std::move(*err));
    if (auto sets = set_order(a, b, true, "<")) return std::move(*sets);
    if (a.is(PyTag::Mpf) || b.is(PyTag::Mpf)) return mpf_compare(a, b) == Order::Less;
    if (is_plain_number(a) && is_plain_number(b) && (a.is(PyTag::Float) || b.is(PyTag::Float)) &&
        !a.is(PyTag::BigInt) && !b.is(PyTag::BigInt))
        return float_order(a, b, false);
    Expected<Order, PyErr> order = compare_values(a, b);
    if (!order) return fail(order.error());
    return *order == Order::Less;
}

Expected<bool, PyErr> less_equal(const PyValue& a, const PyValue& b) {
    if (std::optional<PyErr> err = work_step()) return fail(std::move(*err));
    if (auto sets = set_order(a, b, false, "<=")) return std::move(*sets);
    if (is_real_kind(a) && is_real_kind(b) && (is_float_like(a) || is_float_like(b)) && !a.is(PyTag::BigInt) &&
        !b.is(PyTag::BigInt))
        return float_order(a, b, true);
    Expected<Order, PyErr> order = compare_values(a, b);
    if (!order) return fail(order.error());
    return *order != Order::Greater;
}

Expected<Order, PyErr> compare_values(const PyValue& a, const PyValue& b) { return compare_at(a, b, 0); }

Expected<Order, PyErr> compare_exact(const PyValue& a, const PyValue& b) {
    const auto infinity = [](const PyValue& v) { return v.is(PyTag::Float) && std::isinf(v.as_float()); };
    if (infinity(b)) return b.as_float() > 0 ? Order::Less : Order::Greater;
    if (infinity(a)) return a.as_float() > 0 ? Order::Greater : Order::Less;
    const Expected<ExactSide, PyErr> x = exact_side(a);
    if (!x) return fail(x.error());
    const Expected<ExactSide, PyErr> y = exact_side(b);
    if (!y) return fail(y.error());
    if (!x->value || !y->value) return Order::Unordered;
    return order_of(*x->value, *y->value);
}

bool values_equal(const PyValue& a, const PyValue& b) { return equal_at(a, b, 0); }

bool expr_equal(const Expr& x, const Expr& y) { return expr_order(x, y) == 0; }

bool set_is_subset(const PyValue& a, const PyValue& b) { return subset_at(a, b, 0); }

bool is_same(const PyValue& a, const PyValue& b) {
    if (a.tag() != b.tag()) return false;
    switch (a.tag()) {
        case PyTag::None: return true;
        case PyTag::Bool: return a.as_bool() == b.as_bool();
        case PyTag::Int: return a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
        case PyTag::Str:
        case PyTag::List:
        case PyTag::Tuple:
        case PyTag::Dict:
        case PyTag::Set: return a.box_identity() == b.box_identity();
        default: return false;
    }
}

std::optional<Expr> expr_from_value(const PyValue& v) {
    if (v.is(PyTag::Expr)) return expr_clone(value_expr(v));
    if (v.is(PyTag::Float)) {
        Expected<mpq_class, PyErr> q = float_to_fraction(v.as_float());
        if (!q) return std::nullopt;
        return expr_number(std::move(*q));
    }
    if (std::optional<mpq_class> q = value_to_rational(v)) return expr_number(std::move(*q));
    return std::nullopt;
}

}  // namespace ov

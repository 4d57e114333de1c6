#include "runtime/pyoperators/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/py/work_budget.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

enum class Op { Add, Sub, Mul };

const char* op_text(Op op) {
    switch (op) {
        case Op::Add: return "+";
        case Op::Sub: return "-";
        case Op::Mul: return "*";
    }
    return "";
}

// The operands of the commonest arithmetic, a float with a float or a small int, as
// doubles: their only rule is the real row, so they go there ahead of the others.
std::optional<std::pair<double, double>> float_operands(const PyValue& a, const PyValue& b) {
    const auto as_double = [](const PyValue& v) -> std::optional<double> {
        if (v.is(PyTag::Float)) return v.as_float();
        if (is_small_int(v)) return static_cast<double>(v.as_int());
        return std::nullopt;
    };
    if (!a.is(PyTag::Float) && !b.is(PyTag::Float)) return std::nullopt;
    const std::optional<double> x = as_double(a);
    const std::optional<double> y = as_double(b);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<PyResult> operand_hooks(const PyValue& a, const PyValue& b, const char* text) {
    if (std::optional<PyResult> r = mpf_binary_op(a, b, text)) return r;
    return sym_binary_op(a, b, text);
}

template <class T>
T apply(Op op, const T& x, const T& y) {
    switch (op) {
        case Op::Add: return x + y;
        case Op::Sub: return x - y;
        case Op::Mul: return x * y;
    }
    return x;
}

PyValue int_pair(Op op, std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    bool overflow = false;
    switch (op) {
        case Op::Add: overflow = __builtin_add_overflow(x, y, &r); break;
        case Op::Sub: overflow = __builtin_sub_overflow(x, y, &r); break;
        case Op::Mul: overflow = __builtin_mul_overflow(x, y, &r); break;
    }
    if (!overflow) return PyValue::from_int(r);
    return bigint_to_value(apply(op, mpz_class(static_cast<long>(x)), mpz_class(static_cast<long>(y))));
}

PyResult big_pair(Op op, const mpz_class& x, const mpz_class& y) {
    if (op != Op::Mul) return bigint_to_value(apply(op, x, y));
    // A product has the summed bit lengths or one fewer: refuse the hopeless ones unmade.
    if (bit_length(x) + bit_length(y) > MAX_INT_BITS + 1) return integer_too_large();
    const mpz_class product = x * y;
    if (bit_length(product) > MAX_INT_BITS) return integer_too_large();
    return bigint_to_value(product);
}

PyValue complex_pair(Op op, Complex x, Complex y) {
    switch (op) {
        case Op::Add: return PyValue::from_complex(x.re + y.re, x.im + y.im);
        case Op::Sub: return PyValue::from_complex(x.re - y.re, x.im - y.im);
        case Op::Mul: {
            const Complex product = complex_product(x, y);
            return PyValue::from_complex(product.re, product.im);
        }
    }
    return PyValue();
}

PyResult binary_op(Op op, const PyValue& a, const PyValue& b);

// The number rows shared by +, - and *: int pair, big pair, complex pair, Fraction pair,
// Fraction with float, real pair. Empty when none applies.
std::optional<PyResult> number_rows(Op op, const PyValue& a, const PyValue& b) {
    if (is_small_int(a) && is_small_int(b)) return int_pair(op, a.as_int(), b.as_int());
    if (a.is(PyTag::BigInt) || b.is(PyTag::BigInt)) {
        const std::optional<mpz_class> x = value_to_bigint(a);
        const std::optional<mpz_class> y = value_to_bigint(b);
        if (x && y) return big_pair(op, *x, *y);
    }
    if (a.is(PyTag::Complex) || b.is(PyTag::Complex)) {
        const std::optional<Complex> x = value_to_complex(a);
        const std::optional<Complex> y = x ? value_to_complex(b) : std::nullopt;
        if (x && y) return complex_pair(op, *x, *y);
    }
    const auto exact = [op](const mpq_class& x, const mpq_class& y) { return apply(op, x, y); };
    if (std::optional<PyResult> r = fraction_row(a, b, Divides::No, exact)) return r;
    if (is_fraction_with_float(a, b)) {
        const auto xy = floats_of(a, b);
        if (!xy) return PyResult(fail(xy.error()));
        return binary_op(op, PyValue::from_float(xy->first), PyValue::from_float(xy->second));
    }
    if (is_real_kind(a) && is_real_kind(b)) {
        const auto xy = floats_of(a, b);
        if (!xy) return PyResult(fail(xy.error()));
        return PyValue::from_float(apply(op, xy->first, xy->second));
    }
    return std::nullopt;
}

PyResult concatenate(const PyValue& a, const PyValue& b) {
    if (a.is(PyTag::Str) && b.is(PyTag::Str)) {
        if (auto err = size_error(PyTag::Str, 1, a.text().size() + b.text().size())) return fail(std::move(*err));
        return new_str_value(a.text() + b.text());
    }
    std::vector<PyValue> items;
    if (a.is(PyTag::List) && b.is(PyTag::List)) {
        ListBox& left = a.box_as<ListBox>();
        ListBox& right = b.box_as<ListBox>();
        const ReadMark left_mark(left.guard);
        const ReadMark right_mark(right.guard);
        if (auto err = size_error(PyTag::List, 1, left.items.size() + right.items.size())) return fail(std::move(*err));
        items.reserve(left.items.size() + right.items.size());
        items.insert(items.end(), left.items.begin(), left.items.end());
        items.insert(items.end(), right.items.begin(), right.items.end());
        return new_list_value(std::move(items));
    }
    if (a.is(PyTag::Tuple) && b.is(PyTag::Tuple)) {
        const std::vector<PyValue>& left = a.box_as<TupleBox>().items;
        const std::vector<PyValue>& right = b.box_as<TupleBox>().items;
        if (auto err = size_error(PyTag::Tuple, 1, left.size() + right.size())) return fail(std::move(*err));
        items.reserve(left.size() + right.size());
        items.insert(items.end(), left.begin(), left.end());
        items.insert(items.end(), right.begin(), right.end());
        return new_tuple_value(std::move(items));
    }
    return unsupported_operand("+");
}

// A snapshot of a list's or a set's items, read under a reader mark.
std::optional<std::vector<PyValue>> list_or_set_items(const PyValue& v) {
    if (v.is(PyTag::List)) {
        ListBox& list = v.box_as<ListBox>();
        const ReadMark mark(list.guard);
        return list.items;
    }
    if (v.is(PyTag::Set)) {
        SetBox& set = v.box_as<SetBox>();
        const ReadMark mark(set.guard);
        return set.items;
    }
    return std::nullopt;
}

std::optional<PyResult> set_difference(const PyValue& a, const PyValue& b) {
    std::optional<std::vector<PyValue>> left = list_or_set_items(a);
    if (!left) return std::nullopt;
    const std::optional<std::vector<PyValue>> right = list_or_set_items(b);
    if (!right) return std::nullopt;
    const auto contains = [](const std::vector<PyValue>& items, const PyValue& v) {
        for (const PyValue& item : items)
            if (values_equal(item, v)) return true;
        return false;
    };
    std::vector<PyValue> kept;
    for (PyValue& item : *left)
        if (!contains(*right, item) && !contains(kept, item)) kept.push_back(std::move(item));
    return new_set_value(std::move(kept));
}

PyResult repeat_str(const std::string& text, std::int64_t n) {
    if (n <= 0 || text.empty()) return new_str_value("");
    if (auto err = size_error(PyTag::Str, text.size(), static_cast<std::uint64_t>(n))) return fail(std::move(*err));
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) out += text;
    return new_str_value(std::move(out));
}

PyResult repeat_list(const PyValue& list_value, std::int64_t n) {
    ListBox& list = list_value.box_as<ListBox>();
    const ReadMark mark(list.guard);
    if (n <= 0 || list.items.empty()) return new_list_value({});
    if (auto err = size_error(PyTag::List, list.items.size(), static_cast<std::uint64_t>(n)))
        return fail(std::move(*err));
    std::vector<PyValue> items;
    items.reserve(list.items.size() * static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) items.insert(items.end(), list.items.begin(), list.items.end());
    return new_list_value(std::move(items));
}

std::optional<PyResult> repetition(const PyValue& a, const PyValue& b) {
    const PyValue& sequence = b.is(PyTag::Int) ? a : b;
    const PyValue& count = b.is(PyTag::Int) ? b : a;
    if (!count.is(PyTag::Int)) return std::nullopt;
    if (sequence.is(PyTag::Str)) return repeat_str(sequence.text(), count.as_int());
    if (sequence.is(PyTag::List)) return repeat_list(sequence, count.as_int());
    return std::nullopt;
}

PyResult binary_op(Op op, const PyValue& a, const PyValue& b) {
    const char* text = op_text(op);
    if (std::optional<PyErr> err = work_step()) return fail(std::move(*err));
    if (const auto xy = float_operands(a, b)) return PyValue::from_float(apply(op, xy->first, xy->second));
    if (std::optional<PyResult> r = operand_hooks(a, b, text)) return std::move(*r);
    if (op == Op::Sub)
        if (std::optional<PyResult> r = set_difference(a, b)) return std::move(*r);
    if (op == Op::Mul)
        if (std::optional<PyResult> r = repetition(a, b)) return std::move(*r);
    if (std::optional<PyResult> r = number_rows(op, a, b)) return std::move(*r);
    if (op == Op::Add) return concatenate(a, b);
    return unsupported_operand(text);
}

PyResult divide_floats(const PyValue& a, const PyValue& b) {
    const Expected<double, PyErr> divisor = value_to_float(b);
    if (!divisor) return fail(divisor.error());
    if (*divisor == 0.0) return fail(PyErrKind::ZeroDivision);
    const Expected<double, PyErr> dividend = value_to_float(a);
    if (!dividend) return fail(dividend.error());
    return PyValue::from_float(*dividend / *divisor);
}

}  // namespace

PyResult binary_add(const PyValue& a, const PyValue& b) { return binary_op(Op::Add, a, b); }
PyResult binary_sub(const PyValue& a, const PyValue& b) { return binary_op(Op::Sub, a, b); }
PyResult binary_mul(const PyValue& a, const PyValue& b) { return binary_op(Op::Mul, a, b); }

PyResult complex_div(Complex x, Complex y) {
    const double a = x.re, b = x.im, c = y.re, d = y.im;
    if (std::fabs(c) >= std::fabs(d)) {
        if (c == 0.0) return fail(PyErrKind::ZeroDivision);
        const double r = d / c;
        const double t = c + d * r;
        return PyValue::from_complex((a + b * r) / t, (b - a * r) / t);
    }
    if (std::fabs(d) > std::fabs(c)) {
        const double r = c / d;
        const double t = c * r + d;
        return PyValue::from_complex((a * r + b) / t, (b * r - a) / t);
    }
    return PyValue::from_complex(NAN, NAN);
}

PyResult binary_div(const PyValue& a, const PyValue& b) {
    if (std::optional<PyErr> err = work_step()) return fail(std::move(*err));
    if (const auto xy = float_operands(a, b)) {
        if (xy->second == 0.0) return fail(PyErrKind::ZeroDivision);
        return PyValue::from_float(xy->first / xy->second);
    }
    if (std::optional<PyResult> r = operand_hooks(a, b, "/")) return std::move(*r);
    if (a.is(PyTag::Complex) || b.is(PyTag::Complex)) {
        const std::optional<Complex> x = value_to_complex(a);
        const std::optional<Complex> y = x ? value_to_complex(b) : std::nullopt;
        if (x && y) return complex_div(*x, *y);
    }
    const auto quotient = [](const mpq_class& x, const mpq_class& y) -> mpq_class { return x / y; };
    if (std::optional<PyResult> r = fraction_row(a, b, Divides::Yes, quotient)) return std::move(*r);
    if (is_fraction_with_float(a, b)) {
        const auto xy = floats_of(a, b);
        if (!xy) return fail(xy.error());
        return binary_div(PyValue::from_float(xy->first), PyValue::from_float(xy->second));
    }
    if (a.is(PyTag::BigInt) || b.is(PyTag::BigInt)) {
        const std::optional<mpz_class> x = value_to_bigint(a);
        const std::optional<mpz_class> y = value_to_bigint(b);
        if (x && y) {
            if (sgn(*y) == 0) return fail(PyErrKind::ZeroDivision);
            const double q = nearest_double(*x, *y);
            if (std::isinf(q)) return fail(PyErrKind::Overflow);
            return PyValue::from_float(q);
        }
    }
    if (is_real_kind(a) && is_real_kind(b)) return divide_floats(a, b);
    return unsupported_operand("/");
}

PyResult unary_neg(const PyValue& a) {
    switch (a.tag()) {
        case PyTag::Bool:
        case PyTag::Int: return int_pair(Op::Sub, 0, a.as_int());
        case PyTag::BigInt: return bigint_to_value(-a.bigint());
        case PyTag::Float: return PyValue::from_float(-a.as_float());
        case PyTag::Complex: return PyValue::from_complex(-a.as_complex().re, -a.as_complex().im);
        case PyTag::Fraction: return new_fraction_value(-a.fraction());
        case PyTag::Expr: return new_expr_value(expr_neg(expr_clone(value_expr(a))));
        case PyTag::Poly: return new_poly_value(poly_neg(value_poly(a)));
        case PyTag::Mpf: {
            MpfNumber negated(value_mpf(a));
            mpfr_neg(negated.get(), negated.get(), MPFR_RNDN);
            return PyValue::from_float(mpf_to_f64(negated));
        }
        default: return unsupported_operand("unary -");
    }
}

}  // namespace ov

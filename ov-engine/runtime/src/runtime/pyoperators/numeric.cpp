/*
 * Conversions between the numeric kinds of values and doubles, GMP integers and GMP rationals,
 * which the operators use to bring two operands to a common form. value_to_float reports why a
 * number has no double, whereas the conversions to big int, rational and complex return empty so
 * that an operator can try another route. Integers going back to values pass through
 * bigint_to_value, which keeps one form for each size.
 */
#include "runtime/pyoperators/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/num/parse_float_text.h"
#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pympf/mpf.h"

namespace ov {

// The casts to long and the mpz_fits_slong_p tests below stand for the 64-bit range. Where long
// has 32 bits they would cut values, so the build stops there.
static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's long must hold every int");

namespace {

// An exact number past the float range has no float: an infinity would pass for a result.
Expected<double, PyErr> finite_or_overflow(double nearest) {
    if (std::isinf(nearest)) return fail(PyErrKind::Overflow);
    return nearest;
}

}  // namespace

Expected<double, PyErr> value_to_float(const PyValue& v) {
    switch (v.tag()) {
        case PyTag::Bool:
        // Beyond 2**53 the cast rounds: 9007199254740993 becomes 9007199254740992.0.
        case PyTag::Int: return static_cast<double>(v.as_int());
        case PyTag::BigInt: return finite_or_overflow(nearest_double(v.bigint()));
        case PyTag::Float: return v.as_float();
        case PyTag::Fraction: return finite_or_overflow(nearest_double(v.fraction()));
        case PyTag::Expr: {
            // The callback supplies no value for any name, so an expression that depends on one
            // ends in the Type error.
            const std::optional<double> x =
                expr_to_f64(value_expr(v), [](const std::string&) { return std::optional<double>(); });
            if (!x) return fail(PyErrKind::Type, "Cannot convert expression to float");
            return *x;
        }
        case PyTag::Mpf: return mpf_to_f64(value_mpf(v));
        default: return fail(PyErrKind::Type, "a number is required");
    }
}

PyResult builtin_float(const PyValue& v) {
    if (v.is(PyTag::Str)) {
        const std::optional<double> x = parse_float_text(v.text());
        if (!x) return fail(PyErrKind::Value, "could not convert string to float: " + str_repr(v.text()));
        return PyValue::from_float(*x);
    }
    Expected<double, PyErr> x = value_to_float(v);
    if (!x) return fail(x.error());
    return PyValue::from_float(*x);
}

// Takes the double apart into an integer m times a power of two. For 0.5 the biased exponent is
// 1022 and the stored bits are 0, so m is 2**52, the exponent is -53 and 2**52 / 2**53 reduces to
// 1/2.
Expected<mpq_class, PyErr> float_to_fraction(double x) {
    if (std::isnan(x)) return fail(PyErrKind::Value, "cannot convert NaN to integer ratio");
    if (std::isinf(x)) return fail(PyErrKind::Overflow);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const long biased = static_cast<long>((bits >> 52) & 0x7ff);
    const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
    // A normal number has an implied leading bit, which is put back. A subnormal has none and its
    // exponent is one higher than the formula below gives, hence the doubling.
    const std::uint64_t m = biased == 0 ? stored * 2 : stored | (std::uint64_t{1} << 52);
    // 1075 is the exponent bias 1023 plus the 52 fraction bits that make m an integer.
    const long exponent = biased - 1075;
    mpq_class q(mpz_class(static_cast<unsigned long>(m)));
    if (exponent >= 0)
        mpz_mul_2exp(q.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<unsigned long>(exponent));
    else
        mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<unsigned long>(-exponent));
    // GMP rational arithmetic and comparison expect lowest terms, which the shifts above do not
    // ensure.
    q.canonicalize();
    if (std::signbit(x)) q = -q;
    return q;
}

std::optional<mpz_class> value_to_bigint(const PyValue& v) {
    if (is_small_int(v)) return mpz_class(static_cast<long>(v.as_int()));
    if (v.is(PyTag::BigInt)) return v.bigint();
    return std::nullopt;
}

std::optional<mpq_class> value_to_rational(const PyValue& v) {
    if (v.is(PyTag::Fraction)) return v.fraction();
    if (std::optional<mpz_class> n = value_to_bigint(v)) return mpq_class(*n);
    return std::nullopt;
}

std::optional<Complex> value_to_complex(const PyValue& v) {
    if (v.is(PyTag::Complex)) return v.as_complex();
    switch (v.tag()) {
        case PyTag::Bool:
        case PyTag::Int:
        case PyTag::BigInt:
        case PyTag::Float:
        case PyTag::Fraction:
        case PyTag::Expr:
        case PyTag::Mpf: {
            const Expected<double, PyErr> x = value_to_float(v);
            // The reason is dropped: a big int past the float range simply yields empty.
            if (!x) return std::nullopt;
            return Complex{*x, 0.0};
        }
        default: return std::nullopt;
    }
}

PyValue bigint_to_value(const mpz_class& n) {
    // A number that fits is always an Int: 2**63 - 1 is one, 2**63 is a BigInt. Tag tests
    // elsewhere rely on this.
    if (mpz_fits_slong_p(n.get_mpz_t())) return PyValue::from_int(n.get_si());
    return PyValue::adopt(PyTag::BigInt, new BigIntBox(n));
}

PyValue new_fraction_value(mpq_class q) { return PyValue::adopt(PyTag::Fraction, new FractionBox(std::move(q))); }

Expected<std::int64_t, PyErr> bigint_to_i64(const mpz_class& n) {
    if (!mpz_fits_slong_p(n.get_mpz_t())) return integer_too_large();
    return static_cast<std::int64_t>(n.get_si());
}

Expected<std::pair<double, double>, PyErr> floats_of(const PyValue& a, const PyValue& b) {
    const Expected<double, PyErr> x = value_to_float(a);
    if (!x) return fail(x.error());
    const Expected<double, PyErr> y = value_to_float(b);
    if (!y) return fail(y.error());
    return std::pair{*x, *y};
}

bool exact_result_too_large(const mpq_class& x, const mpq_class& y) {
    const auto size = [](const mpq_class& q) { return std::max(bit_length(q.get_num()), bit_length(q.get_den())); };
    // Works on lengths alone, without building the result. For 3/4 and 5/8 the longer parts have 3
    // and 4 bits, giving 7, and the product 15/32 needs 6.
    return size(x) + size(y) > MAX_INT_BITS;
}

Unexpected<PyErr> integer_too_large() { return fail(PyErrKind::Unsupported, "an integer beyond 64 bits"); }

bool is_plain_number(const PyValue& v) { return is_small_int(v) || v.is(PyTag::BigInt) || v.is(PyTag::Float); }

}  // namespace ov

#pragma once

#include <mpfr.h>

#include <optional>
#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/order.h"
#include "runtime/py/value.h"

namespace ov {

// Precision of operands converted to mpf and of the operators' results.
inline constexpr mpfr_prec_t MPF_OPERAND_BITS = 64;
inline constexpr mpfr_prec_t MPF_RESULT_BITS = 117;

// An arbitrary-precision binary float that owns its MPFR number.
class MpfNumber {
public:
    explicit MpfNumber(mpfr_prec_t bits) { mpfr_init2(number_, bits); }
    MpfNumber(const MpfNumber& other);
    MpfNumber& operator=(const MpfNumber&) = delete;
    ~MpfNumber() { mpfr_clear(number_); }

    mpfr_ptr get() { return number_; }
    mpfr_srcptr get() const { return number_; }

private:
    mpfr_t number_;
};

struct MpfBox final : PyBox {
    explicit MpfBox(const MpfNumber& n) : number(n) {}
    const MpfNumber number;
};

inline const MpfNumber& value_mpf(const PyValue& v) { return v.box_as<MpfBox>().number; }
inline PyValue new_mpf_value(const MpfNumber& n) { return PyValue::adopt(PyTag::Mpf, new MpfBox(n)); }

// The operand as an mpf number at 64 bits; none for kinds without one.
std::optional<MpfNumber> value_to_mpf(const PyValue& v);

// Rounded to a double, half to even; a zero gives +0.0.
double mpf_to_f64(const MpfNumber& x);

// The operator hook: empty (not handled) unless an operand is an mpf and neither is a
// complex. The results are floats.
std::optional<PyResult> mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);

// Comparison as mpf numbers; Unordered for a NaN or an operand without an mpf form.
Order mpf_compare(const PyValue& a, const PyValue& b);

}  // namespace ov

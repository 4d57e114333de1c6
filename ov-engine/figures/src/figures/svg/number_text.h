#pragma once

#include <string>

namespace ov {

// "⁻¹²" for -12: an exponent written as superscript digits.
std::string superscript(int number);
// x to `digits` significant digits as an engineer writes it: plain digits (13490, 0.0025) where
// they stay short, else a mantissa and a power of ten ("1.256×10¹⁰"), never "1.256e+10".
std::string readable_number(double x, unsigned digits);
// "10⁴": a power of ten on a logarithmic axis.
std::string power_of_ten(int exponent);

}  // namespace ov

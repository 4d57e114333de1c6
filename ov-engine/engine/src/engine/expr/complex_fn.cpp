#include "engine/expr/complex_fn.h"

#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double HALF_PI = 1.5707963267948966;

// exp of (re, im), with m = exp(re) already known; a zero im stays real.
ComplexValue polar(double m, double angle) {
    if (angle == 0.0) return cx_real(m);
    return {m * std::cos(angle), m * std::sin(angle)};
}

// The common part of asin and acos: ln(i·z + sqrt(1 − z²)).
ComplexValue asin_log_term(ComplexValue z) {
    const ComplexValue square =
        z.im == 0.0 ? ComplexValue{z.re * z.re, 0.0} : ComplexValue{z.re * z.re - z.im * z.im, 2.0 * z.re * z.im};
    const ComplexValue rest = cx_add(cx_real(1.0), cx_mul(cx_real(-1.0), square));
    const ComplexValue root = cx_pow(rest, cx_real(0.5));
    return cx_ln({root.re - z.im, root.im + z.re});
}

}  // namespace

ComplexValue cx_mul(ComplexValue left, ComplexValue right) {
    if (left.im == 0.0 && right.im == 0.0) return cx_real(left.re * right.re);
    return {left.re * right.re - left.im * right.im, left.re * right.im + left.im * right.re};
}

ComplexValue cx_add(ComplexValue left, ComplexValue right) { return {left.re + right.re, left.im + right.im}; }

double cx_abs(ComplexValue z) { return std::hypot(z.re, z.im); }

ComplexValue cx_ln(ComplexValue z) {
    if (z.re > 0.0 && z.im == 0.0) return cx_real(std::log(z.re));
    return {std::log(std::hypot(z.re, z.im)), std::atan2(z.im, z.re)};
}

ComplexValue cx_exp(ComplexValue z) { return polar(std::exp(z.re), z.im); }

ComplexValue cx_sin(ComplexValue z) {
    if (z.im == 0.0) return cx_real(std::sin(z.re));
    return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

ComplexValue cx_cos(ComplexValue z) {
    if (z.im == 0.0) return cx_real(std::cos(z.re));
    return {std::cos(z.re) * std::cosh(z.im), -(std::sin(z.re) * std::sinh(z.im))};
}

ComplexValue cx_pow(ComplexValue z, ComplexValue w) {
    const double a = z.re;
    const double c = w.re;
    if (z.im == 0.0 && w.im == 0.0) {
        if (a > 0.0 || std::trunc(c) == c) return cx_real(std::pow(a, c));
        if (a == 0.0) return cx_real(c > 0.0 ? 0.0 : INF);
    } else if (z.im == 0.0 && a == 0.0) {
        return cx_real(c > 0.0 ? 0.0 : NAN_VALUE);
    }
    const ComplexValue log_z = cx_ln(z);
    if (w.im == 0.0 && log_z.im == 0.0) return cx_real(std::exp(c * log_z.re));
    const double t_re = c * log_z.re - w.im * log_z.im;
    const double t_im = c * log_z.im + w.im * log_z.re;
    return polar(std::exp(t_re), t_im);
}

ComplexValue cx_asin(ComplexValue z) {
    if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return cx_real(std::asin(z.re));
    const ComplexValue g = asin_log_term(z);
    return {g.im, -g.re};
}

ComplexValue cx_acos(ComplexValue z) {
    if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return cx_real(std::acos(z.re));
    const ComplexValue g = asin_log_term(z);
    return {HALF_PI - g.im, g.re};
}

}  // namespace ov
